#pragma once

#include <cstdint>

namespace qm {

// Lets the monkey of that seed play in a child process, kills it at a moment of chance, and checks
// that the save opens and holds every write that was finished. Throws std::runtime_error if not.
void kill_in_mid_play(std::uint64_t seed);

}  // namespace qm
