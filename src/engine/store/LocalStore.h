#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace qm {

// The save: integers, booleans and texts by key, in save.db. Every write is on the disk before it
// returns, unless a Batch holds it back. A key that was never written, or holds another type, reads
// as 0, false or "".
class LocalStore {
 public:
  using Value = std::variant<std::int64_t, bool, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  using Watcher = std::function<void(const std::string& key, const Value& value)>;

  // The writes made while one lives wait for the disk together, when the last one ends. Each frame,
  // each input and the first start, which writes every default, hold one: a wait for each write
  // would hold them up.
  class Batch {
   public:
    explicit Batch(LocalStore& store) : store_(store) { ++store_.batches_; }
    ~Batch() {
      if (--store_.batches_ == 0) store_.save();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    LocalStore& store_;
  };

  // Makes the folder if need be. A damaged save is moved aside and a fresh one begun. Throws
  // std::runtime_error when the folder cannot be written or another copy of the game is using it.
  explicit LocalStore(const std::filesystem::path& folder);
  ~LocalStore();

  std::int64_t get_integer(std::string_view key) const { return get<std::int64_t>(key); }
  bool get_bool(std::string_view key) const { return get<bool>(key); }
  std::string get_text(std::string_view key) const { return get<std::string>(key); }

  void set_integer(std::string_view key, std::int64_t value) { set(key, value); }
  void set_bool(std::string_view key, bool value) { set(key, value); }
  void set_text(std::string_view key, std::string_view value) { set(key, std::string(value)); }
  // A write that fails is logged; the value then holds for this run, and is written with the next
  // write that succeeds.
  void set(std::string_view key, Value value);

  // Tells `watcher` of every write, once the write is on the disk or held by a Batch. By it the
  // monkey's kill check learns every value that a key held during one step.
  void watch(Watcher watcher) { watcher_ = std::move(watcher); }

  const Values& values() const { return values_; }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  class FolderLock;
  class Database;

  // Writes all that is unsaved, or none of it.
  void save();

  template <typename T>
  T get(std::string_view key) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
  }

  std::filesystem::path folder_;
  std::unique_ptr<FolderLock> lock_;
  std::unique_ptr<Database> database_;
  Values values_;
  Values unsaved_;
  int batches_ = 0;
  Watcher watcher_;
};

}  // namespace qm
