#include "engine/scene/Node.h"

#include <utility>

#include "engine/gfx/Brush.h"

namespace qm {
namespace {

constexpr Color kDisabledShade{150, 150, 150, 190};

}  // namespace

Node::~Node() {
  for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::attach(std::shared_ptr<Node> child, int depth) {
  if (child->parent_) child->remove_from_parent();
  child->parent_ = this;
  child->depth_ = depth;
  insert_by_depth(child);
  if (is_in_scene_) child->set_in_scene(true);
}

void Node::insert_by_depth(std::shared_ptr<Node> child) {
  const auto place = std::ranges::upper_bound(children_, child->depth_, {}, &Node::depth_);
  children_.insert(place, std::move(child));
}

void Node::remove_from_parent() {
  const auto self = shared_from_this();
  stop_actions_below();
  if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, self);
  set_in_scene(false);
}

void Node::remove_all_children() {
  while (!children_.empty()) children_.back()->remove_from_parent();
}

void Node::set_depth(int depth) {
  depth_ = depth;
  if (!parent_) return;
  auto self = shared_from_this();
  std::erase(parent_->children_, self);
  parent_->insert_by_depth(std::move(self));
}

void Node::set_in_scene(bool is_in_scene) {
  if (is_in_scene_ == is_in_scene) return;
  is_in_scene_ = is_in_scene;
  // Over a copy, since a handler may change the tree.
  for (const auto& child : std::vector(children_)) {
    if (child->parent_ == this) child->set_in_scene(is_in_scene_);
  }
  if (const auto handler = on_event_) handler(is_in_scene ? NodeEvent::enter : NodeEvent::exit);
}

std::shared_ptr<Node> Node::find_node(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name() == name) return child;
    if (auto found = child->find_node(name)) return found;
  }
  return nullptr;
}

std::shared_ptr<Node> Node::copy() const {
  auto twin = std::make_shared<Node>();
  twin->state_ = state_;
  return twin;
}

std::shared_ptr<Node> Node::clone() const {
  auto twin = copy();
  for (const auto& child : children_) twin->attach(child->clone(), child->depth_);
  return twin;
}

Transform Node::local_transform() const {
  const Vec2 scale = state_.scale;
  Transform transform{scale.x, 0, 0, scale.y};
  if (state_.rotation != 0) {
    const double cos = std::cos(to_radians(state_.rotation));
    const double sin = std::sin(to_radians(state_.rotation));
    transform = Transform{cos, -sin, sin, cos} * transform;
  }
  const Vec2 pivot{anchor().x * size().width, anchor().y * size().height};
  transform.offset = position() - transform(pivot);
  return transform;
}

Transform Node::screen_transform() const {
  return parent_ ? parent_->screen_transform() * local_transform() : local_transform();
}

Vec2 Node::to_local(Vec2 screen) const {
  const auto back = screen_transform().inverse();
  return back ? (*back)(screen) : Vec2{};
}

Rect Node::visible_box() const {
  if (!is_in_scene_) return {};
  Rect box = screen_box().intersection(Rect::of(kScreenSize));
  for (const Node* node = this; node; node = node->parent_) {
    if (!node->is_visible()) return {};
    if (node->state_.clips) box = box.intersection(node->screen_box());
  }
  return box;
}

Node::ActionHandle Node::run(Action action) {
  return runs_.emplace_back(std::make_shared<Run>(Run{std::move(action)}));
}

void Node::stop(const ActionHandle& action) {
  const auto run = std::static_pointer_cast<Run>(action.lock());
  if (run && std::erase(runs_, run) > 0) run->is_stopped = true;
}

void Node::stop_all_actions() {
  for (const auto& run : std::exchange(runs_, {})) run->is_stopped = true;
}

void Node::stop_actions_below() {
  stop_all_actions();
  for (const auto& child : std::vector(children_)) child->stop_actions_below();
}

void Node::advance(const std::shared_ptr<Run>& run) {
  if (run->is_stopped) return;
  if (!run->play) run->play = run->action.start(*this);
  if (++run->elapsed >= run->action.steps) stop(run);
  run->play(std::min(run->elapsed, run->action.steps));
}

void Node::touched(const Touch& touch) {
  if (const auto handler = on_touch_) handler(touch);  // a copy: it may replace itself
}

Node* Node::pick(Vec2 in_parent) {
  const auto back = local_transform().inverse();
  if (!is_visible() || !is_enabled() || !back) return nullptr;
  const Vec2 local = (*back)(in_parent);
  if (state_.clips && !covers(local)) return nullptr;

  const bool is_hit = is_touch_enabled() && covers(local);
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    if (is_hit && (*child)->depth_ < 0) break;
    if (Node* found = (*child)->pick(local)) return found;
  }
  return is_hit ? this : nullptr;
}

void Node::visit(const Brush& inherited) const {
  if (!is_visible() || opacity() == 0) return;
  Brush brush = inherited;
  brush.transform = inherited.transform * local_transform();
  if (state_.color != kWhite) brush.color = brush.color * state_.color;
  if (!is_enabled()) brush.color = brush.color * kDisabledShade;
  if (state_.clips) {
    brush.clip = brush.clip.intersection(brush.transform.bounds(Rect::of(size())));
    if (brush.clip.is_empty()) return;
  }

  auto child = children_.begin();
  for (; child != children_.end() && (*child)->depth_ < 0; ++child) (*child)->visit(brush);
  draw(brush);
  for (; child != children_.end(); ++child) (*child)->visit(brush);
}

}  // namespace qm
