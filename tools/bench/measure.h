#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace qm {

// One figure for tools/bench/bench.py, which also notes when the line arrives.
inline void report(std::string_view name, double value) {
  std::cout << name << '\t' << value << std::endl;
}

double milliseconds(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// The median of some hundred runs.
double typical_milliseconds(const auto& work) {
  std::vector<double> times(301);
  for (double& time : times) time = milliseconds(work);
  std::ranges::sort(times);
  return times[times.size() / 2];
}

// A line of the process's status: "VmRSS" for its memory now, "VmHWM" for the most so far.
inline double mebibytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  double kibibytes = 0;
  for (std::string word; status >> word;) {
    if (word == field + ':') status >> kibibytes;
  }
  return kibibytes / 1024;
}

}  // namespace qm
