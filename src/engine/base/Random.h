#pragma once

#include <cstdint>
#include <iterator>

namespace qm {

// The game's source of chance (SplitMix64). Unlike the standard distributions it gives the same
// numbers with every library, so a seed names one game everywhere.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
  }

  // Both ends included.
  int between(int low, int high) {
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
  }
  double real(double low = 0, double high = 1) {
    return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53;
  }
  bool coin() { return between(0, 1) == 1; }

  // One entry of a list that is not empty.
  const auto& pick(const auto& list) { return list[next() % std::size(list)]; }

 private:
  std::uint64_t state_;
};

}  // namespace qm
