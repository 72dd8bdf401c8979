#pragma once

namespace qm {

// What a bubble is. 1 to 7 are the colours, and 21 to 27 their dye bubbles.
enum class BallFace {
  empty = 0,
  key = 8,
  tool = 9,
  gold = 10,
  stone = 11,
  boss = 12,
  random = 13,  // becomes a colour of the level's palette as soon as a bubble is given it
  spare = 14,   // has a picture, but nothing makes one
};

constexpr int kColourCount = 7;
constexpr int kDyeOffset = 20;

constexpr int number_of(BallFace face) { return static_cast<int>(face); }
constexpr bool is_colour(BallFace face) { return face > BallFace::empty && face < BallFace::key; }
constexpr bool is_dye(BallFace face) { return number_of(face) > kDyeOffset; }
constexpr BallFace colour_of_dye(BallFace dye) { return BallFace{number_of(dye) - kDyeOffset}; }
// Hitting it is what a level is about.
constexpr bool is_goal(BallFace face) { return face == BallFace::key || face == BallFace::boss; }
// It is collected, not burst.
constexpr bool is_reward(BallFace face) { return face == BallFace::tool || face == BallFace::gold; }

}  // namespace qm
