#include "engine/base/log.h"

#include <iostream>
#include <utility>

namespace qm {
namespace {

LogFunction& log_function() {
  static LogFunction function = [](LogLevel level, std::string_view line) {
    std::cerr << fmt::format("{}{}\n", level == LogLevel::error ? "quillmarsh: " : "", line);
  };
  return function;
}

}  // namespace

LogFunction set_log_function(LogFunction function) {
  return std::exchange(log_function(), std::move(function));
}

void write_log(LogLevel level, std::string_view line) { log_function()(level, line); }

}  // namespace qm
