/*
 * Keeps a bubble's face code and tool in step with the pictures that stand for them, and animates
 * those pictures. The view is the bubble's place in the field, facesp inside it carries the real
 * picture, and a start picture, if there is one, hangs beside the view as its sibling. In a flight
 * the real picture is hidden while a separate copy crosses the parent, and is shown again on
 * landing. A copy can outlive its bubble, so its callback holds a weak handle.
 */
#include "battle/ball.h"

#include "battle/BattleManager.h"
#include "core/AudioManager.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"

namespace qm {
namespace {

constexpr double kNudge = 6;
constexpr double kNudgeSeconds = 0.05;
constexpr double kJumpHeight = 50;

// Nothing for a code that has no picture.
std::optional<std::string> picture_name(BallFace face) {
  if (face == BallFace::boss) return "0.png";  // until the boss gives it his own
  if (face == BallFace::spare) return "12.png";
  if (face > BallFace::spare && !is_dye(face)) return std::nullopt;
  return fmt::format("{}.png", number_of(face));
}

// Each axis gets the full 6 units or nothing, so a slanting step such as (-0.5, 0.9) becomes (-6,
// 6). Zero is tested apart because copysign(6, 0) gives 6.
Vec2 nudge_towards(std::optional<Direction> direction) {
  if (!direction) return {0, kNudge};
  const auto along = [](double step) { return step == 0 ? 0 : std::copysign(kNudge, step); };
  return {along(step_towards(*direction).x), along(step_towards(*direction).y)};
}

}  // namespace

std::string picture_name(ItemId tool) {
  constexpr PerItem<const char*> kPictures{
      {"bomb.png", "ice.png", "dyer.png", "wave.png", "iron.png", "bomb.png"}};
  return kPictures[tool];
}

ball::ball(GameWorld& world, double radius)
    : world_(world), facesp(view->add_child(std::make_shared<Node>())), radius(radius) {
  facesp->set_visible(false);
}

BallFace ball::drawn(BallFace wanted) const {
  if (wanted != BallFace::random) return wanted;
  Random& random = world_.engine.random;
  const auto& palette = registry().ranballist;
  return palette.empty() ? BallFace{random.between(1, kColourCount)} : random.pick(palette);
}

void ball::setface(BallFace new_face) {
  face = drawn(new_face);
  facesp->set_visible(true);
  if (const auto picture = picture_name(face)) showface(*picture);
}

// For faces below the key the view is hidden, which leaves only the start picture to be seen. Call
// this before set_parent, which is what hangs the start picture in the field.
void ball::init_face(BallFace new_face) {
  face = drawn(new_face);
  facesp->set_visible(true);
  if (const auto picture = picture_name(face)) initshowface(*picture);
  if (face < BallFace::key) set_visible(false);
}

void ball::randomface(bool for_start_grid) {
  for_start_grid ? init_face(BallFace::random) : setface(BallFace::random);
}

void ball::set_type(ItemId tool) {
  type = tool;
  if (type != ItemId::none) showface(picture_name(type));
}

// A late call, such as a dye's colour arriving after the burst, swaps the picture but keeps it
// hidden.
void ball::showface(const std::string& picture) {
  if (face1) face1->remove_from_parent();
  face1 = facesp->add_child(world_.engine.assets.sprite("images/" + picture));
  face1->set_visible(!is_faceless_);
}

void ball::initshowface(const std::string& picture) {
  showface(picture);
  initface = std::make_shared<Sprite>(face1->frame());
}

// The start picture takes the view's position once, here; the base set_position moves the view
// alone, so place the bubble first.
void ball::set_parent(Node& parent) {
  parent.add_child(view.get(), kBallDepth);
  if (initface) parent.add_child(initface.get(), kBallDepth)->set_position(get_position());
}

void ball::set_parent2(Node& parent) { parent.add_child(view.get(), view->depth()); }

void ball::set_visible(bool is_visible) {
  if (is_visible) initface.reset();
  view->set_visible(is_visible);
}

void ball::set_ininfaceShow(bool is_shown) {
  if (initface) initface->set_visible(is_shown);
}

void ball::set_opacity(int opacity) {
  if (face1 && face < BallFace::key) face1->set_opacity(opacity);
}

void ball::set_freeze(bool is_frozen) {
  freezeimg.reset();
  if (!is_frozen) return;
  // While a start picture exists the view may be hidden, and ice on facesp would be hidden with
  // it.
  Node& holder = initface ? *initface : *facesp;
  freezeimg =
      holder.add_child(world_.engine.assets.sprite("images/freeze.png", holder.size().centre()), 1);
}

void ball::face_fly(std::optional<Direction> direction) {
  if (faceing) return;
  faceing = true;
  set_visible(true);
  facesp->set_position({});
  facesp->run(sequence(move_to(kNudgeSeconds, nudge_towards(direction)), move_to(kNudgeSeconds, {}),
                       call([this] { faceing = false; })));
}

// The copy joins the parent, so the starting point is in the parent's coordinates. The real
// picture stays hidden until the caller's callback shows it again.
std::shared_ptr<Node> ball::send_copy(Vec2 from, int depth) {
  if (is_removed() || is_faceless_) return nullptr;
  facesp->set_visible(false);
  const auto picture = type == ItemId::none ? picture_name(face) : picture_name(type);
  return get_parent()->add_child(
      world_.engine.assets.sprite("images/" + picture.value_or("0.png"), from), depth);
}

void ball::come_in(Vec2 from, Action travel) {
  const auto copy = send_copy(from, kBallDepth);
  if (!copy) return;
  copy->run(sequence(std::move(travel), remove_self(), call([handle = weak_from_this()] {
                       if (const auto self = handle.lock()) self->facesp->set_visible(true);
                     })));
}

void ball::hide_tofly(Vec2 from, double seconds) {
  come_in(from, move_to(seconds, get_position()));
}

void ball::hide_tojump(Vec2 from, double seconds) {
  come_in(from, jump_to(seconds, get_position(), kJumpHeight));
}

// The colour is read at departure, because the first copy to arrive turns the dye into a plain
// colour and later ones must still bring the same. There and back takes 0.3 + 0.2 = 0.5 seconds.
void ball::dyefly(ball& dye) {
  set_visible(true);
  const auto copy = send_copy(get_position(), kBallDepth - 1);
  if (!copy) return;
  // The next shot may take either bubble away before the copy arrives.
  const auto arrive = [handle = weak_from_this(), dye_handle = dye.weak_from_this(),
                       colour = is_dye(dye.face) ? colour_of_dye(dye.face) : dye.face,
                       pot = dye.get_position()] {
    if (const auto dye = dye_handle.lock(); dye && is_dye(dye->face)) dye->setface(colour);
    if (const auto self = handle.lock()) {
      // setface makes the real picture visible, so it must come before hide_tofly, which hides it
      // again and copies the new colour.
      self->setface(colour);
      self->hide_tofly(pot, 0.2);
    }
  };
  copy->run(sequence(move_to(0.3, dye.get_position()), remove_self(), call(arrive)));
}

void ball::on_remove() {
  initface.reset();
  view->remove_from_parent();
}

void ball::play(const std::string& sound) const { world_.audio_manager->playEffect(sound); }

// The view is shown, not hidden, since whatever else hangs in it must still be seen; only the face
// itself goes.
void ball::hide_face() {
  is_faceless_ = true;
  set_visible(true);
  freezeimg.reset();
  if (face1) face1->set_visible(false);
}

std::shared_ptr<Node> ball::pop() {
  play("sounds/gembomb.wav");
  hide_face();
  Engine& engine = world_.engine;
  auto sparks = engine.assets.particles("models/bigbomb.plist", engine.random);
  sparks->set_scale(2);
  return sparks;
}

}  // namespace qm
