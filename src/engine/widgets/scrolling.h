#pragma once

#include "engine/scene/Node.h"

namespace qm {

// A clipped window onto a larger node that follows the finger. A drag that began on a button inside
// is taken from the button, which then does not click.
class Scroller : public Node {
 public:
  // What scrolls.
  Node& inner() const { return *children().front(); }

 protected:
  explicit Scroller(Size size);

  // Where the inner node may go, given where the finger would take it.
  virtual Vec2 limited(Vec2 wanted) const = 0;
  // `speed` is the finger's last move.
  virtual void released(const Touch& touch, Vec2 speed) = 0;

  void touched(const Touch& touch) override;
  bool takes_over(const Touch& touch) const override;

 private:
  Vec2 grabbed_at_;
  Vec2 last_point_;
  Vec2 speed_;
};

class ScrollView : public Scroller {
 public:
  explicit ScrollView(Size size = {}) : Scroller(size) {}

  // Also scrolls to the top-left corner.
  void set_inner_size(Size size);

 protected:
  std::shared_ptr<Node> copy() const override { return std::make_shared<ScrollView>(*this); }
  Vec2 limited(Vec2 wanted) const override;
  void released(const Touch& touch, Vec2 speed) override;
  bool wheeled(double notches) override;
};

// Pages side by side, each of the view's size; a swipe turns one.
class PageView : public Scroller {
 public:
  explicit PageView(Size size = {}) : Scroller(size) {}
  PageView(const PageView& other) : Scroller(other), page_(other.page_) {}

  // Puts the page's bottom-left corner on that of its place.
  void add_page(const std::shared_ptr<Node>& page);
  void remove_all_pages();
  int page_count() const { return static_cast<int>(inner().children().size()); }
  // From 0. While it scrolls, the page it is heading for.
  int current_page() const { return page_; }

  // Both keep to the pages that there are; only the first counts as a turn.
  void scroll_to_page(int page);
  void jump_to_page(int page);
  // Called as soon as another page becomes the current one.
  void set_turn_handler(std::function<void()> handler) { on_turn_ = std::move(handler); }

 protected:
  std::shared_ptr<Node> copy() const override { return std::make_shared<PageView>(*this); }
  Vec2 limited(Vec2 wanted) const override;
  void released(const Touch& touch, Vec2 speed) override;
  // A notch toward the user turns to the next page.
  bool wheeled(double notches) override;

 private:
  Vec2 resting_place() const { return {-page_ * size().width, 0}; }
  void select(int page);

  int page_ = 0;
  std::function<void()> on_turn_;
};

}  // namespace qm
