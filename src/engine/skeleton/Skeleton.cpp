/*
 * Reads bones and keyed animations from JSON and plays them on a tree of nodes. Each animation has
 * one track per bone, and bones, tracks and a Skeleton's bones_ all share the same index. start()
 * resets the playhead and runs an endless action on rig_, which calls step() to advance the frame,
 * tell the events passed and pose the bones. animation_ points into data_, so the skeleton must
 * hold that data for as long as it plays.
 */
#include "engine/skeleton/Skeleton.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/Assets.h"
#include "engine/actions/actions.h"
#include "engine/base/json_values.h"
#include "engine/base/log.h"

namespace qm {
namespace {

using Json = nlohmann::json;
using Pose = SkeletonData::Pose;
using Bones = std::vector<SkeletonData::Bone>;
using Track = std::vector<SkeletonData::Key>;

// Whatever the description leaves out is taken from `before`, so a key that gives only a rotation
// keeps the place, scale and opacity of the key before it.
Pose read_pose(const Json& description, const Pose& before) {
  return {.at = pair_at(description, "at", before.at),
          .scale = pair_at(description, "scale", before.scale),
          .rotation = description.value("rotation", before.rotation),
          .opacity = std::clamp(description.value("opacity", before.opacity), 0.0, 255.0)};
}

std::size_t index_of(const Bones& bones, const std::string& name) {
  const auto bone = std::ranges::find(bones, name, &SkeletonData::Bone::name);
  if (bone == bones.end()) throw std::runtime_error("no bone \"" + name + '"');
  return bone - bones.begin();
}

// A frame equal to `earliest` is accepted, so two keys or events may share one.
int read_frame(const Json& entry, int earliest, int latest) {
  const int frame = whole_number<int>(entry.at("frame"), "frame");
  if (frame < earliest || frame > latest) {
    throw std::runtime_error(fmt::format("frame {} is out of order or past the end", frame));
  }
  return frame;
}

SkeletonData::Animation read_animation(const Json& description, const Bones& bones) {
  const int frames = whole_number<int>(description.at("frames"), "frames");
  if (frames < 1) throw std::runtime_error("an animation has no frames");

  std::vector<Track> tracks;
  // Every track opens with the rest pose at frame 0. pose_at() relies on that first key, and a
  // bone without a written track simply stays at rest.
  for (const auto& bone : bones) tracks.push_back({{0, bone.rest}});
  const Json written = description.value("tracks", Json::object());
  for (const auto& [bone, keys] : written.items()) {
    Track& track = tracks[index_of(bones, bone)];
    for (const Json& key : keys) {
      track.push_back(
          {read_frame(key, track.back().frame, frames), read_pose(key, track.back().pose)});
    }
  }

  std::vector<SkeletonData::Event> events;
  for (const Json& event : description.value("events", Json::array())) {
    const int frame = read_frame(event, events.empty() ? 0 : events.back().frame, frames);
    events.push_back({frame, event.at("name")});
  }
  std::string name = description.at("name");
  const bool loops = description.value("loop", false);
  return {std::move(name), frames, loops, std::move(tracks), std::move(events)};
}

// Needs a frame of at least 0, so that a key lies before `next`. With keys at 0 and 10, frame 4
// gives t = 0.4. Where keys share a frame the last one wins, which makes a jump, and `until` is
// always greater than `since`. Past the last key its pose holds.
Pose pose_at(const Track& track, double frame) {
  const auto next = std::ranges::upper_bound(track, frame, {}, &SkeletonData::Key::frame);
  const auto& [since, from] = *std::prev(next);
  if (next == track.end()) return from;
  const auto& [until, to] = *next;
  const double t = (frame - since) / (until - since);
  return {lerp(from.at, to.at, t), lerp(from.scale, to.scale, t),
          std::lerp(from.rotation, to.rotation, t), std::lerp(from.opacity, to.opacity, t)};
}

void strike(Node& bone, const Pose& pose) {
  bone.set_position(pose.at);
  bone.set_scale(pose.scale);
  bone.set_rotation(pose.rotation);
  bone.set_opacity(static_cast<int>(std::lround(pose.opacity)));
}

}  // namespace

SkeletonData::SkeletonData(Assets& assets, const Json& description)
    : size(size_at(description, "size", {})) {
  for (const Json& written : description.at("bones")) {
    Bone bone{};
    bone.name = written.at("name");
    // Only the bones read so far are searched, so a parent must be written before its children.
    // The constructor of Skeleton depends on that order.
    if (written.contains("parent")) bone.parent = index_of(bones, written["parent"]);
    bone.rest = read_pose(written, {});
    if (written.contains("image")) bone.picture = assets.frame(written["image"].get<std::string>());
    bone.anchor = pair_at(written, "anchor", {0.5, 0.5});
    bone.depth = whole_at(written, "depth", 0);
    bones.push_back(std::move(bone));
  }
  // Read after the bones, since tracks are matched to them by name.
  for (const Json& animation : description.value("animations", Json::array())) {
    animations.push_back(read_animation(animation, bones));
  }
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), rig_(add_child(std::make_shared<Node>())) {
  if (!data_) return;
  set_size(data_->size);
  // Bones without a parent are placed from the centre of the skeleton's box.
  rig_->set_position(size().centre());
  for (const auto& bone : data_->bones) {
    Node& parent = bone.parent ? *bones_[*bone.parent] : *rig_;
    const auto joint = parent.add_child(std::make_shared<Node>(), bone.depth);
    joint->set_name(bone.name);
    // The picture hangs on a joint that has no size, so its anchor does not move the child bones.
    // Being added first, it lies under child bones of depth 0 and over those of negative depth.
    joint->add_child(std::make_shared<Sprite>(bone.picture))->set_anchor(bone.anchor);
    strike(*joint, bone.rest);
    bones_.push_back(joint);
  }
}

void Skeleton::play(std::string_view animation) {
  if (!data_) return;
  const auto found =
      std::ranges::find(data_->animations, animation, &SkeletonData::Animation::name);
  if (found == data_->animations.end()) {
    return log_error("the skeleton has no animation \"{}\"", animation);
  }
  start(*found);
}

void Skeleton::play(int number) {
  if (!data_) return;
  // Numbers start at 1, so number 1 plays the first animation.
  if (number < 1 || number > std::ssize(data_->animations)) {
    return log_error("the skeleton has no animation number {}", number);
  }
  start(data_->animations[number - 1]);
}

std::string_view Skeleton::animation() const {
  return animation_ ? animation_->name : std::string_view();
}

void Skeleton::start(const SkeletonData::Animation& animation) {
  animation_ = &animation;
  frame_ = 0;
  next_event_ = 0;
  // Lets a tell_events() still under way notice that its handler began another run.
  ++starts_;
  show_frame();
  // Stops only the playback; actions run on the skeleton itself go on. Events at frame 0 are told
  // by the first step, not here.
  rig_->stop_all_actions();
  rig_->run(repeat_forever(call([this] { step(); })));
}

void Skeleton::step() {
  // An event handler may let go of the last other share of the skeleton.
  const auto alive = shared_from_this();
  // Goes round once for each time the end is passed. In a loop of 10 frames at frame 9 and speed
  // 2, frame_ becomes 11 and the events up to 10 are told; then it becomes 1 and those from 0 to 1
  // are told. Without looping it stays at 11, which shows the last pose and stops.
  for (frame_ += speed_;; frame_ -= animation_->frames, next_event_ = 0) {
    if (!tell_events()) return;
    if (frame_ < animation_->frames || !animation_->loops) break;
  }
  show_frame();
  if (frame_ >= animation_->frames) rig_->stop_all_actions();
}

// False once the handler has ended this run of the animation.
bool Skeleton::tell_events() {
  const unsigned run = starts_;
  const auto& events = animation_->events;
  // Capped at the animation's length, so a step beyond the end still reports a frame within it.
  const int reached = static_cast<int>(std::min<double>(frame_, animation_->frames));
  while (next_event_ < events.size() && events[next_event_].frame <= reached) {
    // Moved on before the handler is called, because a start() inside it sets next_event_ back to
    // 0 and a later increment would skip the new run's first event.
    const auto& [frame, name] = events[next_event_++];
    if (const auto handler = on_frame_event_) handler({name, frame, reached});
    // The handler may have started another run or stopped this one; going on would then work with
    // the wrong animation or pose a skeleton that was told to stop.
    if (starts_ != run || !rig_->has_actions()) return false;
  }
  return true;
}

void Skeleton::show_frame() {
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    strike(*bones_[i], pose_at(animation_->tracks[i], frame_));
  }
}

}  // namespace qm
