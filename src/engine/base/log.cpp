#include "engine/base/log.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <string>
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

// How the log writes a control character, by its code.
std::string escape_of(unsigned code) {
  switch (code) {
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
  }
  return code < 0x80 ? fmt::format("\\x{:02x}", code) : fmt::format("\\u{:04x}", code);
}

// A control character from outside could end a line and forge the next, or drive the terminal
// that shows the log; so each is written as an escape, and the rest of the line as it came.
std::string escaped(std::string_view line) {
  std::string safe;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    const auto next = static_cast<unsigned char>(i + 1 < line.size() ? line[i + 1] : 0);
    if (byte < 0x20 || byte == 0x7f) {
      safe += escape_of(byte);
    } else if (byte == 0xc2 && next >= 0x80 && next < 0xa0) {  // U+0080 to U+009F in UTF-8
      safe += escape_of(next);
      ++i;
    } else {
      safe += line[i];
    }
  }
  return safe;
}

}  // namespace

LogFunction set_log_function(LogFunction function) {
  return std::exchange(log_function(), std::move(function));
}

void write_log(LogLevel level, std::string_view line) { log_function()(level, escaped(line)); }

void log_call_stack() {
  std::array<void*, 32> frames{};
  const int count = backtrace(frames.data(), frames.size());
  const Handle<char*, std::free> names(backtrace_symbols(frames.data(), count));
  for (int i = 0; names && i < count; ++i) cclog("  {}", names.get()[i]);
}

}  // namespace qm
