#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/geometry.h"
#include "engine/scene/Touch.h"

namespace qm {

struct Brush;

enum class NodeEvent { enter, exit };

// A place in the scene graph. A node owns its children and must itself be held by a shared_ptr. Its
// anchor, a share of its size, stands at its position; its children count from its bottom-left
// corner and inherit its tint and opacity.
class Node : public std::enable_shared_from_this<Node> {
 public:
  using TouchHandler = std::function<void(const Touch&)>;

  Node() = default;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // Takes a node from any parent it has. Children are drawn by depth, then in the order of their
  // coming; those of negative depth lie behind their parent.
  template <std::derived_from<Node> T>
  std::shared_ptr<T> add_child(std::shared_ptr<T> child, int depth = 0) {
    attach(child, depth);
    return child;
  }
  // Ends the actions of the node and of everything under it.
  void remove_from_parent();
  void remove_all_children();
  Node* parent() const { return parent_; }
  const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
  int depth() const { return depth_; }
  void set_depth(int depth);
  bool is_in_scene() const { return is_in_scene_; }

  // The first node of that name under this one, if it is a T.
  template <std::derived_from<Node> T = Node>
  std::shared_ptr<T> find(std::string_view name) const {
    return std::dynamic_pointer_cast<T>(find_node(name));
  }
  // A copy with copies of all children, without actions or handlers.
  std::shared_ptr<Node> clone() const;

  const std::string& name() const { return state_.name; }
  void set_name(std::string name) { state_.name = std::move(name); }
  Vec2 position() const { return state_.position; }
  void set_position(Vec2 position) { state_.position = position; }
  Vec2 anchor() const { return state_.anchor; }
  void set_anchor(Vec2 anchor) { state_.anchor = anchor; }
  Size size() const { return state_.size; }
  void set_size(Size size) { state_.size = size; }
  Vec2 scale() const { return state_.scale; }
  void set_scale(Vec2 scale) { state_.scale = scale; }
  void set_scale(double scale) { state_.scale = {scale, scale}; }
  // Clockwise degrees.
  double rotation() const { return state_.rotation; }
  void set_rotation(double rotation) { state_.rotation = rotation; }
  Color tint() const { return {state_.color.r, state_.color.g, state_.color.b}; }
  void set_tint(Color tint) { state_.color = {tint.r, tint.g, tint.b, state_.color.a}; }
  int opacity() const { return state_.color.a; }
  void set_opacity(int opacity) { state_.color.a = std::clamp(opacity, 0, 255); }
  bool is_visible() const { return state_.is_visible; }
  void set_visible(bool is_visible) { state_.is_visible = is_visible; }
  // Cuts off what the children draw, and the touches they take, at the node's edge.
  void set_clipping(bool clips) { state_.clips = clips; }

  Vec2 to_screen(Vec2 local) const { return screen_transform()(local); }
  Vec2 to_local(Vec2 screen) const;
  Rect screen_box() const { return screen_transform().bounds(Rect::of(size())); }
  // What the screen shows of its box: empty when it is hidden, detached or clipped away.
  Rect visible_box() const;

  // Starts with the next step at which the node is in the scene. The handle can stop it.
  using ActionHandle = std::weak_ptr<void>;
  ActionHandle run(Action action);
  void stop(const ActionHandle& action);
  void stop_all_actions();
  bool has_actions() const { return !runs_.empty(); }

  // A node with touch enabled takes the touches that begin on it, with or without a handler.
  bool is_touch_enabled() const { return state_.is_touch_enabled; }
  void set_touch_enabled(bool is_enabled) { state_.is_touch_enabled = is_enabled; }
  // A disabled node is dimmed, and neither it nor its children take touches.
  bool is_enabled() const { return state_.is_enabled; }
  void set_enabled(bool is_enabled) { state_.is_enabled = is_enabled; }
  void set_touch_handler(TouchHandler handler) { on_touch_ = std::move(handler); }
  // Told of every key release while the node is in the scene.
  void set_key_handler(std::function<void(int code)> handler) { on_key_ = std::move(handler); }
  void set_event_handler(std::function<void(NodeEvent)> handler) { on_event_ = std::move(handler); }

  // Draws the node and its children, given its parent's brush.
  void visit(const Brush& inherited) const;

 protected:
  Node(const Node& other) : enable_shared_from_this(), state_(other.state_) {}

  // The node alone. Every class that adds to what is drawn overrides it.
  virtual std::shared_ptr<Node> copy() const;
  virtual void draw(const Brush&) const {}
  virtual bool covers(Vec2 local) const { return Rect::of(size()).contains(local); }
  virtual void touched(const Touch& touch);
  // Asked while a touch that began on a descendant moves; true takes it from there on.
  virtual bool takes_over(const Touch&) const { return false; }
  // A mouse wheel turned over the node or a descendant, in notches, positive away from the user.
  // True when the node made use of it.
  virtual bool wheeled(double) { return false; }
  // What is typed goes to the node touched last; "\b" is the erase key.
  virtual void typed(std::string_view) {}

 private:
  friend class Stage;

  struct State {
    std::string name;
    Vec2 position;
    Vec2 anchor;
    Size size;
    Vec2 scale{1, 1};
    double rotation = 0;
    Color color;
    bool is_visible = true;
    bool clips = false;
    bool is_touch_enabled = false;
    bool is_enabled = true;
  };

  // An action in progress.
  struct Run {
    Action action;
    Action::Play play{};
    double elapsed = 0;
    bool is_stopped = false;
  };

  void attach(std::shared_ptr<Node> child, int depth);
  void insert_by_depth(std::shared_ptr<Node> child);
  void stop_actions_below();
  void set_in_scene(bool is_in_scene);
  void advance(const std::shared_ptr<Run>& run);
  std::shared_ptr<Node> find_node(std::string_view name) const;
  Node* pick(Vec2 in_parent);
  Transform local_transform() const;
  Transform screen_transform() const;

  State state_;
  Node* parent_ = nullptr;
  int depth_ = 0;
  bool is_in_scene_ = false;
  std::vector<std::shared_ptr<Node>> children_;
  std::vector<std::shared_ptr<Run>> runs_;
  TouchHandler on_touch_;
  std::function<void(int)> on_key_;
  std::function<void(NodeEvent)> on_event_;
};

// Holds a node that must not stay on screen, nor go on acting, once its holder is gone.
template <std::derived_from<Node> T = Node>
class Owned {
 public:
  Owned() = default;
  Owned(std::shared_ptr<T> node) : node_(std::move(node)) {}
  Owned(Owned&&) noexcept = default;
  Owned& operator=(Owned other) noexcept {
    node_.swap(other.node_);
    return *this;
  }
  ~Owned() {
    if (node_) node_->remove_from_parent();
  }

  void reset() { *this = Owned(); }
  const std::shared_ptr<T>& get() const { return node_; }
  T* operator->() const { return node_.get(); }
  T& operator*() const { return *node_; }
  explicit operator bool() const { return node_ != nullptr; }

 private:
  std::shared_ptr<T> node_;
};

// A handle on something that may be gone by the time it is needed.
template <typename T>
std::weak_ptr<T> weak(const std::shared_ptr<T>& object) {
  return object;
}

}  // namespace qm
