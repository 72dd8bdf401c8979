/*
 * Keeps the game's values in a map and mirrors them into an SQLite file. The constructor locks the
 * folder, then opens the database, which checks the file and fills the map; reads touch only the
 * map. A write enters the map and a second map of unsaved values, which goes to the database as
 * one transaction, at once or when the last batch ends. The second map is emptied only after a
 * commit, so what failed goes along with the next save.
 */
#include "engine/store/LocalStore.h"

#include <sqlite3.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "engine/base/Handle.h"
#include "engine/base/log.h"

namespace qm {

namespace fs = std::filesystem;

namespace {

// The file is no save of ours, as opposed to one that cannot be reached just now.
struct Damaged : std::runtime_error {
  using runtime_error::runtime_error;
};

// Takes the first number that is free: with save.db.damaged-1 there already, the save becomes
// save.db.damaged-2.
fs::path move_aside(const fs::path& save) {
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", save.string(), number);
  }
  // SQLite finds its log by the database's name plus "-wal", so the companions move under the same
  // new name; one left behind would lie beside the fresh save.
  for (const char* ending : {"-wal", "-shm", ""}) {
    const fs::path file = save.string() + ending;
    if (fs::exists(file)) fs::rename(file, aside.string() + ending);
  }
  return aside;
}

}  // namespace

// The system lets go of it however the process ends.
class LocalStore::FolderLock {
 public:
  explicit FolderLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // "e" closes the file when the process executes another program, which would otherwise inherit
    // the lock.
    if (!error) file_.reset(std::fopen((folder / "save.lock").c_str(), "we"));
    if (!file_) {
      throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}",
                                           folder.string(),
                                           error ? error.message() : std::strerror(errno)));
    }
    if (flock(fileno(file_.get()), LOCK_EX | LOCK_NB) != 0) {
      throw std::runtime_error(
          fmt::format("another running copy holds the save in {}", folder.string()));
    }
  }

 private:
  Handle<std::FILE, std::fclose> file_;
};

// SQLite has no booleans, so one is kept as a blob of one byte, which tells it from an integer.
class LocalStore::Database {
 public:
  Database(const fs::path& file, Values& values) : file_(file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite may hand out a connection even when opening fails. Owning it before the check gets it
    // closed, and check() reads its message.
    connection_.reset(opened);
    check(result);
    // Closing must leave a damaged save as it was found.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // SQLite falls back to reading alone when it may not write; without this test the first sign
    // would come from a later write.
    if (sqlite3_db_readonly(opened, "main")) fail("it is read-only");
    check_integrity();
    // FULL waits at every commit until the log is on the disk, so that a power cut cannot take
    // back a bought tool or a spent heart. The game writes seldom, its start in one batch.
    check(sqlite3_exec(opened,
                       "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                       "CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, value)",
                       nullptr, nullptr, nullptr));
    write_ = prepare("INSERT OR REPLACE INTO store(key, value) VALUES (?, ?)");
    values = read_all();
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  }

  // In one transaction, so that either all of them are saved or none.
  bool write(const Values& values) {
    const auto insert_entry = [this](const auto& entry) {
      return insert(entry.first, entry.second);
    };
    if (run("BEGIN") && std::ranges::all_of(values, insert_entry) && run("COMMIT")) return true;
    const std::string more =
        values.size() > 1 ? fmt::format(" and {} more", values.size() - 1) : "";
    // There must be at least one entry here, which save() sees to. The message is read before
    // ROLLBACK can replace it.
    log_error("cannot save \"{}\"{}: {}", values.begin()->first, more,
              sqlite3_errmsg(connection_.get()));
    // SQLite is back in autocommit if BEGIN failed or it rolled back by itself; then nothing is
    // left to undo.
    if (!sqlite3_get_autocommit(connection_.get())) run("ROLLBACK");
    return false;
  }

 private:
  using Statement = Handle<sqlite3_stmt, sqlite3_finalize>;

  bool run(const char* sql) {
    return sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  }

  bool insert(const std::string& key, const Value& value) {
    sqlite3_stmt* statement = write_.get();
    // SQLITE_STATIC has SQLite use the caller's bytes without a copy, so they must stay in place
    // until the step below is done.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
      sqlite3_bind_int64(statement, 2, *integer);
    } else if (const auto* flag = std::get_if<bool>(&value)) {
      sqlite3_bind_blob(statement, 2, *flag ? "\1" : "\0", 1, SQLITE_STATIC);
    } else {
      const auto& text = std::get<std::string>(value);
      sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    const bool is_written = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    return is_written;
  }

  [[noreturn]] void fail(std::string_view reason) const {
    throw std::runtime_error(fmt::format("cannot use the save {}: {}", file_.string(), reason));
  }

  // Sorts the failures: Damaged makes LocalStore start afresh, while a busy or unreachable file
  // goes to fail() and stays where it is. A good result is handed back, so that read_all() can
  // tell a row from the end.
  int check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    const char* reason = sqlite3_errmsg(connection_.get());
    // SQLITE_ERROR here means a table of another shape.
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR) {
      throw Damaged(reason);
    }
    fail(reason);
  }

  Statement prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
  }

  static std::string bytes_of(const Statement& row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
    return {bytes, bytes + sqlite3_column_bytes(row.get(), column)};
  }

  void check_integrity() const {
    const Statement verdict = prepare("PRAGMA integrity_check(1)");
    check(sqlite3_step(verdict.get()));
    if (bytes_of(verdict, 0) != "ok") throw Damaged("it fails its integrity check");
  }

  Values read_all() const {
    Values values;
    const Statement row = prepare("SELECT key, value FROM store");
    while (check(sqlite3_step(row.get())) == SQLITE_ROW) {
      const std::string key = bytes_of(row, 0);
      // A value of another type, such as a null, is left out, and its key then reads as the
      // default.
      const int type = sqlite3_column_type(row.get(), 1);
      if (type == SQLITE_INTEGER) values[key] = std::int64_t{sqlite3_column_int64(row.get(), 1)};
      if (type == SQLITE_TEXT) values[key] = bytes_of(row, 1);
      if (type == SQLITE_BLOB) values[key] = bytes_of(row, 1) == "\1";
    }
    return values;
  }

  fs::path file_;
  // Declared before the statement, so that it is closed after it: sqlite3_close refuses while a
  // statement is open.
  Handle<sqlite3, sqlite3_close> connection_;
  Statement write_;
};

LocalStore::LocalStore(const fs::path& folder)
    : folder_(fs::absolute(folder)), lock_(std::make_unique<FolderLock>(folder_)) {
  const fs::path save = folder_ / "save.db";
  try {
    database_ = std::make_unique<Database>(save, values_);
  } catch (const Damaged& damage) {
    // The move runs as an argument of this call, so the log line cannot be dropped alone. The
    // failed Database has closed its connection by now; a second failure, below, leaves the
    // constructor.
    log_error("the save is damaged ({}); it is kept as {}, and the game starts afresh",
              damage.what(), move_aside(save).string());
    database_ = std::make_unique<Database>(save, values_);
  }
}

LocalStore::~LocalStore() = default;

void LocalStore::set(std::string_view key, Value value) {
  values_[std::string(key)] = value;
  // Two writes of a key within a batch leave one entry, the later value, though the watcher hears
  // of both.
  unsaved_[std::string(key)] = value;
  if (batches_ == 0) save();
  if (watcher_) watcher_(std::string(key), value);
}

void LocalStore::save() {
  if (!unsaved_.empty() && database_->write(unsaved_)) unsaved_.clear();
}

}  // namespace qm
