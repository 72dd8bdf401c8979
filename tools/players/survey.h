#pragma once

#include <span>

#include "players/Player.h"
#include "progress/MapManager.h"

namespace qm::players {

struct SurveyOptions {
  std::vector<int> levels;  // none: all
  int steady_seeds = 10;
  int casual_seeds = 20;
  int first_seed = 1;
  int jobs = 1;
};

// Reads quillmarsh-players' command line. Throws std::runtime_error for one that it cannot take.
SurveyOptions read_survey_options(std::span<const std::string> arguments);

// Has both players play the levels, and gives the tables by level and by chapter in Markdown. The
// games are shared out among child processes, since the log and the font library are one to a
// process. Throws std::runtime_error if any of them fails.
std::string survey(const SurveyOptions& options);

}  // namespace qm::players
