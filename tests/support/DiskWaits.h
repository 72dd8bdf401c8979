#pragma once

#include <map>
#include <string>
#include <string_view>

namespace qm {

// Counts, for every file that SQLite opens while it lives, how often SQLite waits for the file to
// reach the disk: only what it has waited for survives a power cut. One may live at a time.
class DiskWaits {
 public:
  DiskWaits();
  ~DiskWaits();
  DiskWaits(const DiskWaits&) = delete;
  DiskWaits& operator=(const DiskWaits&) = delete;

  // For the files whose names end so, such as "-wal".
  int of(std::string_view ending) const;

 private:
  std::map<std::string, int> waits_;
};

}  // namespace qm
