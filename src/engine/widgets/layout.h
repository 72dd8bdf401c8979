#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/base/log.h"
#include "engine/scene/Node.h"

// Layout files; docs/content.md gives their form. Assets::layout loads one.
namespace qm {

class Assets;

// Throws std::exception for a malformed description.
std::shared_ptr<Node> build_layout(Assets& assets, const nlohmann::json& description);

// Starts a named animation of a layout file on a tree made from it, in place of whatever its
// widgets were doing. A name that the file lacks is logged.
void play_layout_animation(Assets& assets, const std::string& file, Node& root,
                           const std::string& animation);

// A widget that the code relies on. When a damaged layout lacks it, that is logged and a blank one
// stands in, off the screen, so that the game goes on.
template <std::derived_from<Node> T = Node>
std::shared_ptr<T> widget(const Node& root, std::string_view name) {
  if (auto found = root.find<T>(name)) return found;
  log_error("the layout has no fitting widget \"{}\"", name);
  return std::make_shared<T>();
}

}  // namespace qm
