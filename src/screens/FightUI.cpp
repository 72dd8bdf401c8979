/*
 * Builds the display piece by piece, copies the shared battle state into its labels and passes
 * clicks on to the running battle. show() starts the poll and onhide() stops it. The click
 * handlers ask BattleManager for the battle each time, since there may be none. A present in
 * flight is held by boom_real_sprite and present_ until release_boom() adds it to the player's
 * tools.
 */
#include "screens/FightUI.h"

#include "battle/battle.h"
#include "core/AudioManager.h"
#include "core/KeypadMainLayer.h"
#include "engine/actions/actions.h"
#include "engine/scene/Layer.h"
#include "online/HttpMgr.h"
#include "progress/GamePlayer.h"
#include "progress/MapManager.h"
#include "ui/GameUIManager.h"

namespace qm {
namespace {

constexpr double kPollSeconds = 0.5;
constexpr PerItem<int> kPrices{{80, 60, 60, 60, 100}};

std::string art(std::string_view name) { return fmt::format("uiimages/fightUI/{}", name); }

std::string button_picture(ItemId tool) {
  constexpr PerItem<const char*> kPictures{
      {"box.png", "ice.png", "color.png", "wave.png", "iron.png", "box.png"}};
  return art(kPictures[tool]);
}

// On the tool bar.
Vec2 button_place(ItemId tool) { return {120.0 * number_of(tool), 70}; }

}  // namespace

FightUI::FightUI(GameWorld& world)
    : BattleDisplay(world, std::make_shared<Sprite>()), timer(world.engine.scheduler) {
  build_top_bar();
  const auto swap_spot =
      ComponentUtil::createMenuItemImage(world, art("changeBtn.jpg"), art("changeBtn.jpg"));
  swap_spot->image->set_scale(2.5);
  swap_spot->image->set_opacity(0);
  add_button(*view, swap_spot, "change", {-125, -485}, 2, [this] { ChangeCall(); });
  build_tool_bar();
  build_frame();
}

void FightUI::add_button(Node& parent, std::shared_ptr<MenuWidget> button, std::string name,
                         Vec2 position, int depth, std::function<void()> click) {
  button->image->set_name(std::move(name));
  button->setPosition(position);
  button->setTouchClickFun([click = std::move(click)](AbstractNode&) { click(); });
  parent.add_child(button->view, depth);
  // The parent is given only the view. The widget, which was handed the click function, is kept
  // here for the life of the display.
  buttons_.push_back(std::move(button));
}

std::shared_ptr<ExtLabelFont> FightUI::add_label(Node& parent, std::string name,
                                                 std::string_view font, Vec2 position) {
  auto label = ComponentUtil::CreateLabelBMFont(world_, "", art(font));
  label->view->set_name(std::move(name));
  label->setPosition(position);
  parent.add_child(label->view, 2);
  return label;
}

void FightUI::build_top_bar() {
  Assets& assets = world_.engine.assets;
  // add_child() returns the child, so the second picture hangs on the top bar and its place is
  // counted from there, not from the view.
  view->add_child(assets.sprite(art("top.png"), {0, 573}), 1)
      ->add_child(assets.sprite(art("hight.png"), {540, 95}));
  add_button(*view, ComponentUtil::createMenuItemOneImage(world_, art("pimg.png")), "pause",
             {302, 575}, 2, [this] { PauseCall(); });
  goldNum = add_label(*view, "goldNum", "jinbishu.fnt", {-230, 560});
  scoreNum = add_label(*view, "scoreNum", "zhandoufenshu.fnt", {5, 550});
  scoreNum->setAnchorPoint({0.5, 0});
  scoreNum->setScale(0.7);
  heightscoreNum = add_label(*view, "heightscoreNum", "4.fnt", {185, 545});
  heightscoreNum->setAnchorPoint({0.5, 0});
}

void FightUI::build_tool_bar() {
  controlayer =
      view->add_child(std::make_shared<ColorLayer>(Color{80, 80, 80, 0}, Size{720, 120}), 3);
  controlayer->set_position({-360, -640});
  for (const ItemId tool : kTools) {
    const int number = number_of(tool);
    add_button(*controlayer, ComponentUtil::createMenuItemOneImage(world_, button_picture(tool)),
               fmt::format("tool{}", number), button_place(tool), 1,
               [this, tool] { ItemUse(tool); });
    itemNums[tool] = add_label(*controlayer, fmt::format("itemNum{}", number), "level.fnt",
                               {button_place(tool).x - 10, 3});
    itemNums[tool]->setScale(0.5);
    itemNums[tool]->setString("100");
    // The arrows are children of the view, not of the tool bar, so they need an offset of their
    // own: tool number 2 gets x = -365 + 240 = -125.
    arrow.push_back(view->add_child(
        world_.engine.assets.sprite(art("arrow.png"), {-365 + 120.0 * number, -480}), 5));
    arrow.back()->set_name("arrow");
  }
}

void FightUI::build_frame() {
  Assets& assets = world_.engine.assets;
  // Fills the screen at depth 40, above the bars, buttons and arrows, and stays hidden until
  // goBuy() finds too little gold.
  tlbg = view->add_child(assets.sprite("lanjie22.png"), 40);
  tlbg->set_size(kScreenSize);
  tlbg->set_touch_enabled(true);
  tlbg->set_visible(false);
  const auto panel = tlbg->add_child(assets.sprite(art("bg.png"), {360, 720}));
  const auto notice = panel->add_child(
      std::make_shared<Label>(assets.outline_font({.points = 40, .color = kBlack}), "金币不足"));
  notice->set_name("notice");
  notice->set_position({360, 400});
  add_button(*panel, ComponentUtil::createMenuItemOneImage(world_, art("ok.png")), "ok", {360, 200},
             0, [this] { frame_close(); });
}

void FightUI::show() {
  Dlgbase::show();
  // A second show without a hide between them must not start the poll again.
  if (timer.isIdle()) timer.start(kPollSeconds, [this] { Updata(); });
  const TowerRecord* record =
      world_.map_manager->getTowerData_byId(world_.battle_manager->battleId);
  // A level without a record shows a best score of 0.
  heightscoreNum->setString(std::to_string(record ? record->point : 0));
  world_.game_KeypadMainLayer->setHomeClickFun([this] { PauseCall(); });
  for (const auto& hint : arrow) hint->set_visible(false);
}

void FightUI::onhide() {
  Dlgbase::onhide();
  timer.stop();
  // A present still on its way is added now, so hiding the display does not cost the player the
  // tool.
  release_boom();
}

void FightUI::show_prees() { cclog("FightUI 当前关卡数：{}", world_.battle_manager->battleId); }

void FightUI::Updata() {
  const GamePlayer& player = *world_.player_manager;
  scoreNum->setString(std::to_string(world_.battle_manager->score));
  goldNum->setString(std::to_string(player.get_gold()));
  for (const ItemId tool : kTools) {
    itemNums[tool]->setString(std::to_string(player.getItemCount()[tool]));
  }
  // Nothing to do until showArrow() has run. The stored "itemed" flag is what ends the hints, at
  // the next poll after it is set.
  if (!arrowshow || !world_.engine.store.get_bool("itemed")) return;
  for (const auto& hint : arrow) {
    hint->stop_all_actions();
    hint->set_visible(false);
  }
}

void FightUI::PauseCall() {
  battle* running = world_.battle_manager->battle;
  // There is nothing to pause before the battle has begun, and during its intro the click is
  // ignored.
  if (!running || !world_.battle_manager->isbegin || !running->is_past_intro()) return;
  world_.ui_manager->show_window("pause");
  running->pause(true);
}

void FightUI::ChangeCall() {
  if (battle* running = world_.battle_manager->battle) running->go_change();
}

// Also in the intro and while a ball flies, but not once the battle is decided: the field holds
// still then, and a wave would be spent for nothing.
void FightUI::ItemUse(ItemId tool) {
  const BattleManager& shared = *world_.battle_manager;
  battle* running = shared.battle;
  if (!running || shared.isWin != Outcome::playing) return;
  if (world_.player_manager->getItemCount()[tool] <= 0) return;
  // The other tools are handed to the battle and their count is not lowered here. The wave takes
  // effect at once, so it is also taken off the count below.
  if (tool != ItemId::wave) return running->insert_item(tool);
  running->showWave();
  world_.audio_manager->playEffect("sounds/wave.mp3");
  world_.player_manager->setItemAddCount(tool, -1);
}

void FightUI::showArrow() {
  arrowshow = true;
  for (int number = 1; const auto& hint : arrow) {
    hint->set_visible(true);
    // Stopping an arrow can leave it partway through a bob, so its place is set afresh. Each round
    // goes 30 down and 30 up and thus ends where it began.
    hint->set_position({-355 + 120.0 * number++, -480});
    // Without this a second call would run two bobs on the same arrow.
    hint->stop_all_actions();
    hint->run(repeat_forever(sequence(move_by(0.3, {0, -30}), move_by(0.3, {0, 30}))));
  }
}

std::optional<ItemId> FightUI::present_of(int level) {
  using enum ItemId;
  constexpr std::array kPresents{bomb, ice, iron, colour, wave};
  // Level 1 gives kPresents[0], the bomb, and level 5 gives kPresents[4], the wave; 0 and 6 give
  // nothing.
  if (level < 1 || level > std::ssize(kPresents)) return std::nullopt;
  return kPresents[level - 1];
}

void FightUI::show_boom() {
  // Only one present can be in flight. An earlier one is added first, or overwriting present_
  // would lose it.
  release_boom();
  const auto present = present_of(world_.battle_manager->battleId);
  if (!present) return;
  present_ = *present;
  // A child of the tool bar, so that button_place(), which counts from the bar, serves as the
  // target of the flight as it stands.
  boom_real_sprite = controlayer->add_child(
      world_.engine.assets.sprite(button_picture(present_), {240, 360}), 100);
  boom_real_sprite->run(
      sequence(move_to(0.6, button_place(present_)), call([this] { release_boom(); })));
}

// Also when its flight is cut short.
void FightUI::release_boom() {
  // The sprite is also the sign that a tool is still owed. It is cleared before the tool is added,
  // so landing, hiding and a new present can each call this without adding it twice.
  if (!boom_real_sprite) return;
  boom_real_sprite.reset();
  world_.player_manager->setItemAddCount(present_, 1);
}

void FightUI::goBuy() {
  GamePlayer& player = *world_.player_manager;
  // The exact price is enough: at a price of 80, 80 gold buys the tool and leaves 0, while 79
  // brings up the notice and changes nothing.
  if (player.get_gold() < kPrices[index]) return tlbg->set_visible(true);
  player.add_gold(-kPrices[index]);
  player.setItemAddCount(index, 1);
  battle* running = world_.battle_manager->battle;
  // A bought tool goes straight to the battle, if one is running. A wave is only added to the
  // stock, to be set off from its button.
  if (running && index != ItemId::wave) running->insert_item(index);
  world_.http_manager->Reques(
      fmt::format("buy_item&gold_add=0&item_id={}&item_count=1", number_of(index)));
}

}  // namespace qm
