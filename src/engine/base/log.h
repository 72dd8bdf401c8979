#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace qm {

// An error is something that should never happen in a sound build; it fails a test.
enum class LogLevel { info, error };

using LogFunction = std::function<void(LogLevel, std::string_view line)>;

// Replaces the function that every line passes through, at first one that writes to standard
// error, and gives back the one before. It is given each line with its control characters
// escaped, a newline as \n and ESC as \x1b, and so any byte that is no part of valid UTF-8, 0xff as
// \xff. Like all logging, for the main thread only.
LogFunction set_log_function(LogFunction function);

void write_log(LogLevel level, std::string_view line);
void log_call_stack();

template <typename... Args>
void cclog(fmt::format_string<Args...> format, Args&&... args) {
  write_log(LogLevel::info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void log_error(fmt::format_string<Args...> format, Args&&... args) {
  write_log(LogLevel::error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace qm
