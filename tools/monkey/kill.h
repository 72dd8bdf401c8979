#pragma once

#include <cstdint>
#include <vector>

#include "engine/store/LocalStore.h"

namespace qm {

// Lets the monkey of that seed play in a child process, kills it at a moment of chance, and checks
// that the save opens and holds every write that was finished. Throws std::runtime_error if not.
void kill_in_mid_play(std::uint64_t seed);
// The same in that folder, which may hold a save already.
void kill_in_mid_play(std::uint64_t seed, const std::filesystem::path& data);

// What the monkey of one seed, undisturbed, had stored before one of its steps (counted from 0),
// and every value that each key took during that step, in order.
struct StepWrites {
  LocalStore::Values before;
  std::map<std::string, std::vector<LocalStore::Value>, std::less<>> during;
};
StepWrites replay_step(std::uint64_t seed, std::int64_t step);

// `saved` is what a run of that seed left when it was killed after `steps` steps. A kill may fall
// between any two writes of the next step, so a key may hold any value that it held before or
// during that step. Throws std::runtime_error when a key is missing that the save held before the
// step, or holds a value that it never held then.
void check_killed_save(std::uint64_t seed, std::int64_t steps, const LocalStore::Values& saved);

}  // namespace qm
