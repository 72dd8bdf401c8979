#pragma once

#include <filesystem>

namespace qm {

// The cooked files: beside the executable in a build, under share/ once installed. Throws
// std::runtime_error when they are in neither place.
std::filesystem::path assets_folder();

// Where the user's save belongs. Throws std::runtime_error when the user has no home.
std::filesystem::path user_data_folder();

}  // namespace qm
