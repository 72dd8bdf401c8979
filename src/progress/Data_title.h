#pragma once

#include <array>
#include <string_view>

namespace qm {

// A title, reached at a total of stars.
struct Title {
  int star;
  std::string_view title_name;
  int gold_count;
  int tool_index = 0;  // 0: the reward is the gold
  int tools_count = 0;
};

constexpr std::string_view kNoTitle = "无称号";

// Ascending; the last needs every star of the game.
inline constexpr std::array<Title, 10> Data_title{{
    {29, "新手上路", 100},
    {58, "虚心的学徒", 200},
    {87, "初成者", 300},
    {116, "泡泡毕业生", 400},
    {145, "泡泡勇士", 500},
    {174, "泡泡大神", 600},
    {203, "泡泡鬼见愁", 700},
    {232, "超级泡泡王", 800},
    {261, "无敌泡泡王", 900},
    {297, "最终boss", 1000},
}};

}  // namespace qm
