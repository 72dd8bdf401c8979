#pragma once

#include "battle/BattleDisplay.h"
#include "core/timer.h"
#include "progress/ItemId.h"
#include "ui/ComponentUtil.h"

namespace qm {

// The battle's display, built in code: gold, score and best score above, the tools below, the pause
// button, and an unseen spot over the small cat that swaps the launcher's bubbles. It is not told
// of changes, but looks twice a second.
class FightUI : public BattleDisplay {
 public:
  explicit FightUI(GameWorld& world);

  // The tool that flies to the tool bar in one of the first five levels.
  static std::optional<ItemId> present_of(int level);

  void show() override;
  void onhide() override;
  void show_prees() override;

  // Arrows bob over the tools until the player has shot one.
  void showArrow();
  // Flies the level's present to its button, and adds it there.
  void show_boom();
  // Buys one of the tool `index`, or says that the gold is short.
  void goBuy();

  ItemId index = ItemId::bomb;

 private:
  void build_top_bar();
  void build_tool_bar();
  void build_frame();
  void add_button(Node& parent, std::shared_ptr<MenuWidget> button, std::string name, Vec2 position,
                  int depth, std::function<void()> click);
  std::shared_ptr<ExtLabelFont> add_label(Node& parent, std::string name, std::string_view font,
                                          Vec2 position);

  void Updata();
  void PauseCall();
  void ChangeCall();
  void ItemUse(ItemId tool);
  void release_boom();
  void frame_close() { tlbg->set_visible(false); }

  std::vector<std::shared_ptr<MenuWidget>> buttons_;
  std::shared_ptr<ExtLabelFont> goldNum;
  std::shared_ptr<ExtLabelFont> scoreNum;
  std::shared_ptr<ExtLabelFont> heightscoreNum;
  PerItem<std::shared_ptr<ExtLabelFont>> itemNums;
  std::vector<std::shared_ptr<Sprite>> arrow;
  bool arrowshow = false;
  std::shared_ptr<Node> controlayer;
  std::shared_ptr<Node> tlbg;  // the frame that says the gold is short
  Owned<Sprite> boom_real_sprite;
  ItemId present_ = ItemId::none;  // what it shows
  qm::timer timer;
};

}  // namespace qm
