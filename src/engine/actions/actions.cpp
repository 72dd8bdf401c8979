/*
 * Builds recipes that pair a length in steps with a function that starts a run on a node. Starting
 * a run reads what it needs from the node, such as its position, and gives back a function that
 * sets the node's state from the steps elapsed. The simple timed recipes go through tween, which
 * turns steps into a share from 0 to 1, while the combining ones start and drive the runs of
 * others. A run refers to its node without owning it, so the node must outlive the run.
 */
#include "engine/actions/actions.h"

#include "engine/base/Scheduler.h"
#include "engine/scene/Sprite.h"

namespace qm {
namespace {

// Shared, so that starting a run does not copy the recipes.
using Actions = std::shared_ptr<const std::vector<Action>>;

Action instant(std::function<void(Node&)> effect) {
  return {0, [effect = std::move(effect)](Node& node) {
            return [effect, &node](double) { effect(node); };
          }};
}

// `offset_at` gives the way from the start, by the share of the time that has passed.
Action move_along(double seconds, std::function<Vec2(double)> offset_at) {
  return tween(seconds, [offset_at = std::move(offset_at)](Node& node) {
    return [offset_at, &node, from = node.position()](double t) {
      node.set_position(from + offset_at(t));
    };
  });
}

}  // namespace

Action tween(double seconds, std::function<std::function<void(double)>(Node&)> start) {
  const double steps = steps_in(seconds);
  return {steps, [steps, start = std::move(start)](Node& node) {
            return [steps, show = start(node)](double elapsed) {
              // With no steps the division would be 0 / 0, so such a tween goes straight to its
              // end state.
              show(steps == 0 ? 1 : elapsed / steps);
            };
          }};
}

Action move_to(double seconds, Vec2 target) { return jump_to(seconds, target, 0); }

Action move_by(double seconds, Vec2 offset) {
  return move_along(seconds, [offset](double t) { return offset * t; });
}

Action jump_to(double seconds, Vec2 target, double height, int jumps) {
  return tween(seconds, [=](Node& node) {
    return [=, &node, from = node.position()](double t) {
      // hop is the share of the current jump that is done, and 4 * hop * (1 - hop) is a parabola
      // from 0 up to 1 and back. With 2 jumps, t = 0.25 gives hop 0.5 and the full height, and t =
      // 1 gives hop 0, so the node ends on the target.
      const double hop = t * jumps - std::floor(t * jumps);
      node.set_position(lerp(from, target, t) + Vec2{0, 4 * height * hop * (1 - hop)});
    };
  });
}

Action bezier_by(double seconds, Vec2 control1, Vec2 control2, Vec2 end) {
  return move_along(seconds, [=](double t) {
    const double rest = 1 - t;
    // The start has offset zero, so its term of the cubic drops out. At t = 1 only `end` is left.
    return control1 * (3 * t * rest * rest) + control2 * (3 * t * t * rest) + end * (t * t * t);
  });
}

Action scale_to(double seconds, Vec2 scale) {
  return tween(seconds, [=](Node& node) {
    return [=, &node, from = node.scale()](double t) { node.set_scale(lerp(from, scale, t)); };
  });
}

Action scale_to(double seconds, double scale) { return scale_to(seconds, Vec2{scale, scale}); }

Action rotate_to(double seconds, double angle) {
  return tween(seconds, [=](Node& node) {
    return [=, &node, from = node.rotation()](double t) {
      node.set_rotation(std::lerp(from, angle, t));
    };
  });
}

Action rotate_by(double seconds, double angle) {
  return tween(seconds, [=](Node& node) {
    return [=, &node, from = node.rotation()](double t) { node.set_rotation(from + angle * t); };
  });
}

Action fade_to(double seconds, int opacity) {
  return tween(seconds, [=](Node& node) {
    return [=, &node, from = node.opacity()](double t) {
      node.set_opacity(static_cast<int>(std::lround(std::lerp(from, opacity, t))));
    };
  });
}

Action fade_in(double seconds) { return fade_to(seconds, 255); }
Action fade_out(double seconds) { return fade_to(seconds, 0); }

Action delay(double seconds) {
  return tween(seconds, [](Node&) { return [](double) {}; });
}

Action animate(std::vector<Frame> frames, double seconds_per_frame) {
  // Without frames the upper bound of the clamp below would be -1, under its lower one.
  if (frames.empty()) return delay(0);
  const double count = static_cast<double>(frames.size());
  const auto shared = std::make_shared<const std::vector<Frame>>(std::move(frames));
  return tween(count * seconds_per_frame, [=](Node& node) {
    // The cast to a reference throws std::bad_cast at the start of the run if the node is no
    // Sprite.
    return [=, &sprite = dynamic_cast<Sprite&>(node)](double t) {
      // A frame shows up to and including the step at which its time is over.
      const double index = std::clamp(std::ceil(t * count - 1e-6) - 1, 0.0, count - 1);
      // With 3 frames, t = 1/3 still gives index 0 and t = 0.4 gives ceil(1.2) - 1 = 1. At t = 0
      // the sum is -1, which the clamp lifts to 0.
      sprite.set_frame((*shared)[static_cast<std::size_t>(index)]);
    };
  });
}

Action call(std::function<void()> function) {
  return instant([function = std::move(function)](Node&) { function(); });
}

Action set_shown(bool is_visible) {
  return instant([=](Node& node) { node.set_visible(is_visible); });
}

Action remove_self() {
  return instant([](Node& node) { node.remove_from_parent(); });
}

Action sequence(std::vector<Action> actions) {
  double steps = 0;
  for (const auto& action : actions) steps += action.steps;
  const Actions parts = std::make_shared<const std::vector<Action>>(std::move(actions));
  return {steps, [parts](Node& node) {
            // `next` is the part now running and `spent` the steps of those before it. The run
            // keeps `parts` because `next` points into it.
            return [parts, &node, next = parts->begin(), spent = 0.0,
                    play = Action::Play{}](double elapsed) mutable {
              for (; next != parts->end(); spent += next->steps, ++next, play = nullptr) {
                const double own = elapsed - spent;
                // A timed part starts only once time has gone into it, an instant one at once.
                // With parts of 2, 0 and 3 steps, the call at 2 finishes the first and runs the
                // second, and the call at 3 starts the third, which then reads the node as the
                // others left it.
                if (own <= 0 && next->steps > 0) return;
                if (!play) play = next->start(node);
                play(std::min(own, next->steps));
                if (own < next->steps) return;
              }
            };
          }};
}

Action together(std::vector<Action> actions) {
  double steps = 0;
  for (const auto& action : actions) steps = std::max(steps, action.steps);
  const Actions parts = std::make_shared<const std::vector<Action>>(std::move(actions));
  return {steps, [parts](Node& node) {
            std::vector<Action::Play> plays;
            // Every part starts before any of them plays, so all read the node in the same state.
            for (const auto& part : *parts) plays.push_back(part.start(node));
            return [parts, plays = std::move(plays)](double elapsed) mutable {
              for (std::size_t i = 0; i < plays.size(); ++i) {
                if (!plays[i]) continue;
                plays[i](std::min(elapsed, (*parts)[i].steps));
                // Dropped after its last call, so that an instant part takes effect once and a
                // finished one no longer writes to the node.
                if (elapsed >= (*parts)[i].steps) plays[i] = nullptr;
              }
            };
          }};
}

Action repeat_forever(Action action) {
  return {Action::kEndless, [action = std::move(action)](Node& node) {
            return [action, &node, spent = 0.0, play = Action::Play{}](double elapsed) mutable {
              if (!play) play = action.start(node);
              play(std::min(elapsed - spent, action.steps));
              if (elapsed - spent < action.steps) return;
              // The next run starts with the next call, from where this one left the node. So a
              // recipe of 0 steps runs once per call instead of looping here without end.
              spent = elapsed;
              play = nullptr;
            };
          }};
}

Action ease_elastic_out(Action action, double period) {
  const double steps = action.steps;
  return {steps, [steps, period, start = std::move(action.start)](Node& node) {
            return [steps, period, play = start(node)](double elapsed) {
              // The last call gives exactly `steps`, as the swing has only shrunk to about a
              // thousandth by then. It also keeps 0 steps away from the division below.
              if (elapsed >= steps) return play(steps);
              const double t = elapsed / steps;
              // Halfway through the first swing the cosine is -1, so the inner run is told more
              // than `steps`: with a period of 0.3, t = 0.15 gives about 1.35 times as many. A
              // sequence or together inside cuts that off at its parts' own lengths and shows no
              // overshoot.
              play(steps * (1 - std::exp2(-10 * t) * std::cos(to_radians(360) * t / period)));
            };
          }};
}

}  // namespace qm
