#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/gfx/Texture.h"

// Times are in seconds, angles in clockwise degrees. An action reads where it starts from at its
// first step.
namespace qm {

// The base of the others: `start` gives the function that is told how far along it is, 0 to 1.
Action tween(double seconds, std::function<std::function<void(double)>(Node&)> start);

Action move_to(double seconds, Vec2 target);
Action move_by(double seconds, Vec2 offset);
Action jump_to(double seconds, Vec2 target, double height, int jumps = 1);
// A cubic curve whose three further points are offsets from where it starts.
Action bezier_by(double seconds, Vec2 control1, Vec2 control2, Vec2 end);
Action scale_to(double seconds, Vec2 scale);
Action scale_to(double seconds, double scale);
// Goes the whole way, through as many turns as lie between.
Action rotate_to(double seconds, double angle);
Action rotate_by(double seconds, double angle);
Action fade_to(double seconds, int opacity);
Action fade_in(double seconds);
Action fade_out(double seconds);
Action delay(double seconds);
// For a Sprite.
Action animate(std::vector<Frame> frames, double seconds_per_frame);

// These take no time.
Action call(std::function<void()> function);
Action set_shown(bool is_visible);
Action remove_self();

Action sequence(std::vector<Action> actions);
Action together(std::vector<Action> actions);
Action repeat_forever(Action action);
// Overshoots and swings in; `period` is the length of a swing as a share of the whole.
Action ease_elastic_out(Action action, double period);

template <std::same_as<Action>... More>
Action sequence(Action first, More... more) {
  return sequence(std::vector{std::move(first), std::move(more)...});
}

template <std::same_as<Action>... More>
Action together(Action first, More... more) {
  return together(std::vector{std::move(first), std::move(more)...});
}

}  // namespace qm
