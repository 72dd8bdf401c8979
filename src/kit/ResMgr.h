#pragma once

#include "engine/Engine.h"

// Cuts the older kit's interface frames from their sheets.
namespace qm::ResMgr {

constexpr std::string_view UI_PATH = "ui/";

// There is nothing to prepare: a table is read when it is first needed.
inline void init() {}

// A frame of the table "ui/SET.json", which is {"KEY": [sheet, x, y, width, height, offset x,
// offset y], ...}, from the picture "ui/SET_SHEET.png". The game ships no such table, so a set or a
// key that is not there is no error, and gives nothing.
std::optional<Frame> GetUIFrame(Engine& engine, std::string_view set, int key);

}  // namespace qm::ResMgr
