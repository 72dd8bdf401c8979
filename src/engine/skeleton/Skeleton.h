#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>

#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"

namespace qm {

class Assets;

// A skeleton file; docs/content.md explains its keys.
struct SkeletonData {
  struct Pose {
    Vec2 at;
    Vec2 scale{1, 1};
    double rotation = 0;
    double opacity = 255;
  };

  struct Bone {
    std::string name;
    std::optional<std::size_t> parent;  // always an earlier bone
    Pose rest;
    Frame picture;
    Vec2 anchor;
    int depth;
  };

  struct Key {
    int frame;
    Pose pose;
  };

  struct Event {
    int frame;
    std::string name;
  };

  struct Animation {
    std::string name;
    int frames;
    bool loops;
    std::vector<std::vector<Key>> tracks;  // one for each bone, beginning with its pose at rest
    std::vector<Event> events;
  };

  // Throws std::exception for a malformed description.
  SkeletonData(Assets& assets, const nlohmann::json& description);

  Size size;
  std::vector<Bone> bones;
  std::vector<Animation> animations;
};

// A figure of jointed pictures; each bone is a node under it with the bone's name. Its animation is
// none of its own actions: stopping those leaves it playing, while removing the node ends it.
class Skeleton : public Node {
 public:
  struct FrameEvent {
    std::string name;
    int origin_frame;   // where the file has it
    int current_frame;  // where the animation has got to, which may be further at speed
  };
  using FrameHandler = std::function<void(const FrameEvent&)>;

  // Without data it shows nothing.
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  // From the first frame. An animation that the file lacks is logged, and the one before goes on.
  void play(std::string_view animation);
  void play(int number);
  // The one playing or played last; "" before the first.
  std::string_view animation() const;
  // 1 is a frame to a step, 0 holds it still.
  void set_speed(double speed) { speed_ = std::max(speed, 0.0); }
  // The handler may play another animation, or remove the node.
  void set_frame_handler(FrameHandler handler) { on_frame_event_ = std::move(handler); }

 private:
  void start(const SkeletonData::Animation& animation);
  void step();
  bool tell_events();
  void show_frame();

  std::shared_ptr<const SkeletonData> data_;
  Owned<> rig_;  // carries the bones and the action that steps them
  std::vector<std::shared_ptr<Node>> bones_;
  const SkeletonData::Animation* animation_ = nullptr;
  double frame_ = 0;
  double speed_ = 1;
  std::size_t next_event_ = 0;
  unsigned starts_ = 0;
  FrameHandler on_frame_event_;
};

}  // namespace qm
