#pragma once

#include "engine/base/Scheduler.h"
#include "engine/gfx/Brush.h"
#include "engine/scene/Node.h"

namespace qm {

// Runs a scene: moves time on for it, hands it the input and lists what it draws.
class Stage {
 public:
  explicit Stage(Scheduler& scheduler) : scheduler_(scheduler) {}

  // The scene before it leaves; none leaves the stage empty.
  void run_scene(std::shared_ptr<Node> scene);
  const std::shared_ptr<Node>& scene() const { return scene_; }

  // One sixtieth of a second: the scheduler's functions, then the actions. Whatever either starts
  // waits for the next step, and whatever either removes stays alive until this one is over.
  void step();

  // One finger. A touch belongs to the topmost node that takes it where it begins.
  void touch(TouchPhase phase, Vec2 point);
  // The node that a touch beginning there would belong to, if any.
  std::shared_ptr<Node> node_at(Vec2 point) const;
  // Goes to the innermost node under the point that scrolls.
  void wheel(Vec2 point, double notches);
  void release_key(int code);
  void type(std::string_view text);

  void draw(DrawList& list, int density) const;

 private:
  struct Acting {
    std::shared_ptr<Node> node;
    std::shared_ptr<Node::Run> run;
  };

  void collect_actions(const std::shared_ptr<Node>& node);
  static void collect_key_handlers(const std::shared_ptr<Node>& node,
                                   std::vector<std::shared_ptr<Node>>& found);
  void offer_to_ancestors(const Node& target, const Touch& touch);
  void deliver(TouchPhase phase, Vec2 point);

  Scheduler& scheduler_;
  std::shared_ptr<Node> scene_;
  std::vector<Acting> acting_;  // kept between steps only for its memory
  std::weak_ptr<Node> touched_;
  std::weak_ptr<Node> focus_;
  Vec2 touch_start_;
};

}  // namespace qm
