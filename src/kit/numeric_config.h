/*
 * Names two blend factors and turns degrees into radians, so that 180 gives about 3.14159.
 */
#pragma once

#include "engine/scene/RenderTexture.h"

namespace qm::numeric_config {

constexpr BlendFactor GL_SRC_ALPHA = BlendFactor::source_alpha;
constexpr BlendFactor GL_ONE = BlendFactor::one;

constexpr double degrees_to_radians(double degrees) { return degrees * 0.01745329252; }

}  // namespace qm::numeric_config
