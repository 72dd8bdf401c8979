#pragma once

#include <map>
#include <string>
#include <string_view>

namespace qm {

// While it lives, every save opened counts how often SQLite waits for one of its files to reach the
// disk: only what it has waited for survives a power cut. One at a time.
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
