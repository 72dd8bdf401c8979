#include "engine/base/log.h"

#include <execinfo.h>

#include <algorithm>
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

// The length of the well-formed UTF-8 character that the text begins with, or 0: a byte that begins
// none, a sequence cut short, one written longer than it need be, a surrogate or a code past
// U+10FFFF.
std::size_t character_length(std::string_view text) {
  const auto byte = [&](std::size_t i) {
    return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
  };
  const unsigned lead = byte(0);
  if (lead < 0x80) return 1;
  // Where the second byte may fall, which rules out the overlong, the surrogates and the too large.
  unsigned lowest = 0x80;
  unsigned highest = 0xbf;
  std::size_t length = 0;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) lowest = 0xa0;
    if (lead == 0xed) highest = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) lowest = 0x90;
    if (lead == 0xf4) highest = 0x8f;
  } else {
    return 0;
  }
  if (byte(1) < lowest || byte(1) > highest) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xbf) return 0;
  }
  return length;
}

// A control character from outside could end a line and forge the next, or drive the terminal
// that shows the log, and so could a byte that is no part of a character (0x9b begins a command on
// a terminal of eight bits); so each is written as an escape, and the rest of the line as it came.
std::string escaped(std::string_view line) {
  std::string safe;
  for (std::size_t i = 0; i < line.size();) {
    const auto byte = static_cast<unsigned char>(line[i]);
    const std::size_t length = character_length(line.substr(i));
    const auto next = static_cast<unsigned char>(length > 1 ? line[i + 1] : 0);
    if (length == 0) {
      safe += fmt::format("\\x{:02x}", byte);
    } else if (byte < 0x20 || byte == 0x7f) {
      safe += escape_of(byte);
    } else if (byte == 0xc2 && next < 0xa0) {  // U+0080 to U+009F
      safe += escape_of(next);
    } else {
      safe += line.substr(i, length);
    }
    i += std::max<std::size_t>(length, 1);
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
