#pragma once

#include <memory>

#include "engine/audio/AudioOutput.h"

namespace qm {

// The sound device or, with a line in the log, a silent output where there is none.
std::unique_ptr<AudioOutput> open_audio_output();

}  // namespace qm
