#include "engine/base/log.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "engine/base/Handle.h"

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

void log_call_stack() {
  std::array<void*, 32> frames{};
  const int count = backtrace(frames.data(), frames.size());
  const Handle<char*, std::free> names(backtrace_symbols(frames.data(), count));
  for (int i = 0; names && i < count; ++i) cclog("  {}", names.get()[i]);
}

}  // namespace qm
