#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace qm {

// Collects the log for as long as it lives.
class LogCapture {
 public:
  LogCapture()
      : before_(set_log_function([this](LogLevel level, std::string_view line) {
          lines.emplace_back(line);
          if (level == LogLevel::error) errors.emplace_back(line);
        })) {}
  LogCapture(const LogCapture&) = delete;
  ~LogCapture() { set_log_function(std::move(before_)); }

  std::vector<std::string> lines;
  std::vector<std::string> errors;  // these are among the lines too

 private:
  LogFunction before_;
};

}  // namespace qm
