/*
 * Puts a copy of SQLite's default VFS in its place, so that a file opened through it gets a method
 * table whose xSync counts before it passes the call on. The constructor links the counters and
 * registers the copy, open() swaps the file's table, and sync() finds the entry again by the
 * file's address. These functions share file-level variables, so a database must be opened after
 * the constructor has run.
 */
#include "support/DiskWaits.h"

#include <sqlite3.h>

#include <stdexcept>

namespace qm {
namespace {

// The methods of one open file, the same as the system's but for the wait, which is counted.
struct Opened {
  std::string name;
  const sqlite3_io_methods* system = nullptr;
  sqlite3_io_methods counting{};
};

std::map<std::string, int>* counts = nullptr;
std::map<const sqlite3_file*, Opened> opened;
sqlite3_vfs* system_vfs = nullptr;
sqlite3_vfs counting_vfs{};

int sync(sqlite3_file* file, int flags) {
  const Opened& methods = opened.at(file);
  // A file may still sync after the counter has gone; that wait is passed on uncounted.
  if (counts) ++(*counts)[methods.name];
  return methods.system->xSync(file, flags);
}

int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out_flags) {
  const int result = system_vfs->xOpen(system_vfs, name, file, flags, out_flags);
  if (result != SQLITE_OK || !file->pMethods) return result;
  // SQLite keeps a pointer into this entry, which std::map never moves when others are added.
  Opened& methods = opened[file] = {name ? name : "", file->pMethods, *file->pMethods};
  methods.counting.xSync = sync;
  file->pMethods = &methods.counting;
  return result;
}

}  // namespace

DiskWaits::DiskWaits() {
  if (counts) throw std::logic_error("only one DiskWaits at a time");
  counts = &waits_;
  system_vfs = sqlite3_vfs_find(nullptr);
  counting_vfs = *system_vfs;
  counting_vfs.zName = "counting";
  counting_vfs.xOpen = open;
  sqlite3_vfs_register(&counting_vfs, /*makeDflt=*/1);
}

DiskWaits::~DiskWaits() {
  // Unregistering the default would leave SQLite to pick another, so the former one returns first.
  sqlite3_vfs_register(system_vfs, /*makeDflt=*/1);
  sqlite3_vfs_unregister(&counting_vfs);
  counts = nullptr;
}

int DiskWaits::of(std::string_view ending) const {
  int found = 0;
  for (const auto& [name, count] : waits_) {
    if (name.ends_with(ending)) found += count;
  }
  return found;
}

}  // namespace qm
