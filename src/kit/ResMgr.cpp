/*
 * Looks up a key in a set's JSON table and pairs the entry's rectangle and offset with the texture
 * of its sheet. Any standard exception on the way, such as from a malformed entry, is logged and
 * gives nothing.
 */
#include "kit/ResMgr.h"

#include <nlohmann/json.hpp>

#include "core/ModelFrame.h"
#include "engine/base/log.h"

namespace qm::ResMgr {

std::optional<Frame> GetUIFrame(Engine& engine, std::string_view set, int key) try {
  const std::string file = fmt::format("{}{}.json", UI_PATH, set);
  // Asking for the file first keeps an absent table a quiet miss instead of a logged error.
  const auto table = engine.files.find(file) ? engine.assets.json(file) : nullptr;
  if (!table || !table->contains(std::to_string(key))) return std::nullopt;

  const ModelFrame entry = ModelFrame::read(table->at(std::to_string(key)));
  const std::string sheet = fmt::format("{}{}_{}.png", UI_PATH, set, entry.sheet);
  const auto texture = engine.assets.texture(sheet);
  cclog("{::<32} {} {}", "", sheet, static_cast<const void*>(texture.get()));
  return Frame{texture, entry.rect, entry.offset};
} catch (const std::exception& error) {
  log_error("{}{}.json: {}", UI_PATH, set, error.what());
  return std::nullopt;
}

}  // namespace qm::ResMgr
