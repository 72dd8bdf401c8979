#include "engine/widgets/scrolling.h"

#include "engine/actions/actions.h"

namespace qm {
namespace {

// A finger that wobbles less than this is still tapping.
constexpr double kDragThreshold = 14;
constexpr double kSwipeDistance = 70;
constexpr double kTurnSeconds = 0.35;
constexpr double kCoastSeconds = 0.6;
// A list coasts on for this many of the finger's last moves.
constexpr double kCoastFactor = 8;
// Half a row of the longest list.
constexpr double kWheelStep = 90;
// Beyond the first and last page the view follows the finger only this much.
constexpr double kEdgeGive = 0.3;

// Sets off fast and settles gently.
Action glide_to(double seconds, Vec2 target) {
  return tween(seconds, [target](Node& node) {
    return [target, &node, from = node.position()](double t) {
      node.set_position(lerp(from, target, 1 - std::pow(1 - t, 3)));
    };
  });
}

}  // namespace

Scroller::Scroller(Size size) {
  set_size(size);
  set_clipping(true);
  set_touch_enabled(true);
  add_child(std::make_shared<Node>())->set_size(size);
}

bool Scroller::takes_over(const Touch& touch) const {
  return is_touch_enabled() && distance(touch.point, touch.start) > kDragThreshold;
}

void Scroller::touched(const Touch& touch) {
  const Vec2 point = to_local(touch.point);
  if (touch.phase == TouchPhase::began) {
    inner().stop_all_actions();
    grabbed_at_ = inner().position();
    speed_ = {};
  } else if (touch.phase != TouchPhase::cancelled) {
    inner().set_position(limited(grabbed_at_ + point - to_local(touch.start)));
  }
  if (touch.phase == TouchPhase::moved) speed_ = point - last_point_;
  last_point_ = point;
  if (touch.is_last()) released(touch, speed_);
}

void ScrollView::set_inner_size(Size size) {
  inner().set_size(size);
  inner().set_position({0, this->size().height - size.height});
}

Vec2 ScrollView::limited(Vec2 wanted) const {
  const double leftmost = std::min(0.0, size().width - inner().size().width);
  const double lowest = size().height - inner().size().height;
  return {std::clamp(wanted.x, leftmost, 0.0), std::clamp(wanted.y, lowest, std::max(lowest, 0.0))};
}

void ScrollView::released(const Touch&, Vec2 speed) {
  inner().run(glide_to(kCoastSeconds, limited(inner().position() + speed * kCoastFactor)));
}

bool ScrollView::wheeled(double notches) {
  if (!is_touch_enabled()) return false;
  inner().stop_all_actions();
  inner().set_position(limited(inner().position() - Vec2{0, notches * kWheelStep}));
  return true;
}

void PageView::add_page(const std::shared_ptr<Node>& page) {
  page->set_anchor({0, 0});
  page->set_position({page_count() * size().width, 0});
  inner().add_child(page);
}

void PageView::remove_all_pages() {
  inner().remove_all_children();
  jump_to_page(0);
}

void PageView::select(int page) {
  page_ = std::clamp(page, 0, std::max(0, page_count() - 1));
  inner().stop_all_actions();
}

void PageView::jump_to_page(int page) {
  select(page);
  inner().set_position(resting_place());
}

void PageView::scroll_to_page(int page) {
  const int before = page_;
  select(page);
  inner().run(glide_to(kTurnSeconds, resting_place()));
  // Leaving the scene ends the glide, which must not leave the view between two pages.
  inner().set_event_handler([this](NodeEvent) { jump_to_page(page_); });
  if (const auto handler = on_turn_; handler && page_ != before) handler();
}

Vec2 PageView::limited(Vec2 wanted) const {
  const double within = std::clamp(wanted.x, std::min(0.0, (1 - page_count()) * size().width), 0.0);
  return {within + (wanted.x - within) * kEdgeGive, 0};
}

void PageView::released(const Touch& touch, Vec2) {
  const double swept = touch.phase == TouchPhase::ended ? touch.point.x - touch.start.x : 0;
  scroll_to_page(page_ + (swept <= -kSwipeDistance) - (swept >= kSwipeDistance));
}

// A touchpad sends many small turns: one page a glide.
bool PageView::wheeled(double notches) {
  if (!is_touch_enabled() || notches == 0) return false;
  if (!inner().has_actions()) scroll_to_page(page_ + (notches < 0 ? 1 : -1));
  return true;
}

}  // namespace qm
