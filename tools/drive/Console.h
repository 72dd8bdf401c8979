#pragma once

#include <span>

#include "drive/Harness.h"
#include "drive/LogCapture.h"

namespace qm {

// Reads quillmarsh-drive's command line. Throws std::runtime_error for one that it cannot take.
HeadlessOptions read_options(std::span<const std::string> arguments);

// Carries out the commands of docs/drive.md on a game.
class Console {
 public:
  Console(Harness& game, LogCapture& log) : game_(game), log_(log) {}

  // Gives one line of JSON for one line of command.
  std::string answer(const std::string& line);

 private:
  Harness& game_;
  LogCapture& log_;
};

}  // namespace qm
