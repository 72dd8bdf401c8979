#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "drive/Harness.h"
#include "engine/base/log.h"

// What every libFuzzer target here shares. Each defines fuzz().
namespace qm {

void fuzz(std::string_view input);

[[noreturn]] inline void fail(std::string_view why) {
  fmt::print(stderr, "{}\n", why);
  std::abort();
}

}  // namespace qm

// Nothing from outside may put an error in the log.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qm::set_log_function([](qm::LogLevel level, std::string_view line) {
    if (level == qm::LogLevel::error) qm::fail(line);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t count) {
  qm::fuzz({reinterpret_cast<const char*>(bytes), count});
  return 0;
}
