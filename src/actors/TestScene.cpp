/*
 * Puts a few hand-placed things on the model layer. The constructor loads the map and then adds
 * the parts one by one; the button's tap handler ties them together by sending the figure to a
 * random spot and making the boss attack. That handler uses members of the scene, so the button
 * must leave the screen before the scene is gone.
 */
#include "actors/TestScene.h"

#include "actors/ActionWorld.h"
#include "core/GameManager.h"
#include "core/LayerManager.h"
#include "engine/actions/actions.h"
#include "ui/ComponentUtil.h"

namespace qm {
namespace {

constexpr const char* kButtonPicture = "images/test_button.png";
constexpr const char* kFirstUserName = "pppppp";

}  // namespace

TestScene::TestScene(GameWorld& world) : world_(world) {
  Node& layer = world_.layer_manager->get_layer_model();
  world_.actors->level.game_gamemap->init(layer, "map2");
  add_boss();
  add_figure(layer);
  add_button(layer);
  add_name(layer);
}

TestScene::~TestScene() {
  // The layer and the world hold on to these two as well, so they are taken out by hand; figure_
  // and name_ are Owned and need no line here.
  button_->view->remove_from_parent();
  world_.destroy_armature(boss_->m_id);
}

void TestScene::add_boss() {
  const auto id = world_.create_armature("BoosMonster", {{"armaturefile", "shitou"}});
  boss_ = world_.armatures().at(id.value());
  boss_->set_position({500, 300});
}

void TestScene::add_figure(Node& layer) {
  figure_ = layer.add_child(load_armature(world_.engine.assets, "Hero"));
  figure_->play(1);
  figure_->set_speed(0.4);
  figure_->set_position(Vec2(world_.engine.random.between(600, 700), 300));
  figure_->set_frame_handler([](const Skeleton::FrameEvent& event) {
    cclog("{} {} {}", event.origin_frame, event.current_frame, event.name);
  });
}

void TestScene::add_button(Node& layer) {
  button_ = ComponentUtil::createMenuItemImage(world_, kButtonPicture, kButtonPicture);
  button_->setPosition({300, 500});
  button_->setTouchClickFun([this](AbstractNode&) { tapped(); });
  layer.add_child(button_->view);
}

void TestScene::add_name(Node& layer) {
  PlaySession& session = *world_.actors->level.session;
  // The default name is stored on the first opening only; later ones show what the session holds.
  if (!world_.game_manager->getOpenGameFirst()) {
    session.setUserName(kFirstUserName);
    world_.game_manager->setOpenGameFirst(true);
    cclog("{:1<32}", "");
  }
  const auto font = world_.engine.assets.outline_font({.points = 38});
  name_ = Owned<>(
      layer.add_child(std::make_shared<Label>(font, session.getUserName(kFirstUserName)), 100));
  name_->set_position({kScreenCentre.x, kScreenSize.height - 50});
}

void TestScene::tapped() {
  // Without this, a second tap within 0.2 seconds would run two moves at once.
  figure_->stop_all_actions();
  figure_->run(move_to(0.2, random_point(world_.engine.random, {100, 100, 600, 600})));
  boss_->play_animation("attack");
  if (const auto& bridge = world_.engine.bridge) return bridge->vibrator(500);
  cclog("AndroidHelper = nil  11111111111111111111111111111111");
}

}  // namespace qm
