#pragma once

#include "battle/grid.h"
#include "core/GameWorld.h"
#include "progress/BallFace.h"
#include "progress/ItemId.h"

namespace qm {

// The picture of a tool as a bubble, as in "bomb.png"; all these lie under "images/".
std::string picture_name(ItemId tool);

// The base of every bubble: its face, the tool it carries, and its small animations. It must be
// held by a shared_ptr, and its pictures go when it does.
//
// A bubble of the starting grid shows a plain start picture, which the culling may hide, until it
// first acts; from then on it shows its real one.
class ball : public std::enable_shared_from_this<ball> {
 public:
  explicit ball(GameWorld& world, double radius = kBallRadius);
  virtual ~ball() = default;

  BallFace getface() const { return face; }
  // BallFace::random draws a colour of the level's palette.
  void setface(BallFace new_face);
  // The same, and makes the start picture.
  void init_face(BallFace new_face);
  void randomface(bool for_start_grid = false);
  ItemId get_type() const { return type; }
  // A tool shows its own picture; ItemId::none leaves the picture as it is.
  void set_type(ItemId tool);
  // Both take a name under "images/".
  void showface(const std::string& picture);
  void initshowface(const std::string& picture);

  virtual void set_parent(Node& parent);
  void set_parent2(Node& parent);
  Node* get_parent() const { return view->parent(); }
  Node& get_view() const { return *view; }
  const std::shared_ptr<Sprite>& getfaceimg() const { return face1; }
  double get_radius() const { return radius; }
  virtual void set_position(Vec2 position) { view->set_position(position); }
  Vec2 get_position() const { return view->position(); }
  void set_Zorder(int depth) { view->set_depth(depth); }

  // Showing the real picture drops the start picture for good.
  void set_visible(bool is_visible);
  void set_ininfaceShow(bool is_shown);
  // Either picture is to be seen.
  bool is_shown() const { return view->is_visible() || (initface && initface->is_visible()); }
  // Only colours fade.
  void set_opacity(int opacity);
  void set_freeze(bool is_frozen);

  // A short nudge, upwards without a direction. One at a time.
  void face_fly(std::optional<Direction> direction);
  // The bubble hides while a copy of its picture comes to it from a point of its parent.
  void hide_tofly(Vec2 from, double seconds);
  void hide_tojump(Vec2 from, double seconds);
  // Its picture flies into a dye bubble and comes back in the dye's colour.
  void dyefly(ball& dye);

  virtual void on_remove();
  bool is_removed() const { return !view->parent(); }

 protected:
  battle& controller() const { return *world_.battle_controller; }
  BattleManager& registry() const { return *world_.battle_manager; }
  void play(const std::string& sound) const;
  // For good: the bubble stays only for as long as its label or its sparks.
  void hide_face();
  // The sound of a burst and the end of the face. Gives the sparks, for the caller to place.
  [[nodiscard]] std::shared_ptr<Node> pop();

  GameWorld& world_;

 private:
  BallFace drawn(BallFace wanted) const;
  void come_in(Vec2 from, Action travel);
  // Nothing for a bubble that is no longer to be seen.
  std::shared_ptr<Node> send_copy(Vec2 from, int depth);

  Owned<> view = std::make_shared<Node>();
  std::shared_ptr<Node> facesp;  // holds the picture, and moves in a nudge
  std::shared_ptr<Sprite> face1;
  Owned<Sprite> initface;
  Owned<Sprite> freezeimg;
  BallFace face = BallFace::empty;
  ItemId type = ItemId::none;
  double radius;
  bool faceing = false;  // a nudge is running
  bool is_faceless_ = false;
};

}  // namespace qm
