#pragma once

#include <array>

namespace qm {

// A tool. The numbers are stored, so they are fixed.
enum class ItemId {
  none = 0,  // a plain bubble
  bomb = 1,
  ice = 2,
  colour = 3,
  wave = 4,
  iron = 5,
  anger_bomb = 6,  // only the full anger meter loads it
};

// Those that the player can earn, buy and use, and those with the anger bomb.
inline constexpr std::array kTools{ItemId::bomb, ItemId::ice, ItemId::colour, ItemId::wave,
                                   ItemId::iron};
inline constexpr std::array kCountedItems{ItemId::bomb, ItemId::ice,  ItemId::colour,
                                          ItemId::wave, ItemId::iron, ItemId::anger_bomb};
constexpr int kHighestToolLevel = 6;

constexpr int number_of(ItemId item) { return static_cast<int>(item); }

// One value for each of kCountedItems.
template <typename T>
struct PerItem {
  T& operator[](ItemId item) { return values.at(number_of(item) - 1); }
  const T& operator[](ItemId item) const { return values.at(number_of(item) - 1); }

  std::array<T, kCountedItems.size()> values{};
};

}  // namespace qm
