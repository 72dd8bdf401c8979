/*
 * Lists the chapters' names in Chinese and English for the cards of the map.
 */
#pragma once

#include <array>
#include <string_view>

namespace qm {

struct ChapterName {
  std::string_view chinese;
  std::string_view english;
};

// Chapter n stands at index n - 1: chapter 4, Dragonfly Bridge, is element 3. A further chapter
// needs the size raised too.
inline constexpr std::array<ChapterName, 12> kChapterNames{{
    {"晨露浅滩", "Dewy Shallows"},
    {"芦苇小径", "Reed Path"},
    {"荷花池塘", "Lotus Pond"},
    {"蜻蜓木桥", "Dragonfly Bridge"},
    {"正午水车", "Noon Watermill"},
    {"细雨蛙塘", "Drizzle Pool"},
    {"彩虹瀑布", "Rainbow Falls"},
    {"金色柳岸", "Golden Willows"},
    {"落日渡口", "Sunset Ferry"},
    {"萤火森林", "Firefly Wood"},
    {"月光湾", "Moonlit Cove"},
    {"星河之心", "Heart of the Stars"},
}};

}  // namespace qm
