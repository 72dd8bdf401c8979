#pragma once

#include "screens/LevelStartWindow.h"

namespace qm {

// The level-start dialog, "buytools2": a level's stars, best score and goal, and three tool offers.
class LevelStart2 : public LevelStartWindow {
 public:
  explicit LevelStart2(GameWorld& world);

  // Shows the dialog for that level. The newcomer's levels have none, and start at once.
  static void open_before(GameWorld& world, int id, std::function<void()> start);

  void show() override;
  // Every close gives a random tool.
  void closeFun();
  void IceballFun() { buy(ItemId::ice); }
  void ColorballFun() { buy(ItemId::colour); }
  void WaveballFun() { buy(ItemId::wave); }

 private:
  void setItemData() override;
  void buy(ItemId tool);
  void show_counts();

  std::shared_ptr<Label> level_score = find<Label>("Level_Score");
  std::shared_ptr<Label> label_target = find<Label>("Label_Target");
  std::shared_ptr<Node> gift = find("Image_gift");       // the heading of a main level
  std::shared_ptr<Node> guangka = find("Image_guanka");  // and of a reward level
  std::shared_ptr<Label> iceballnum = find<Label>("Iceball_num");
  std::shared_ptr<Label> colorballnum = find<Label>("Colorball_num");
  std::shared_ptr<Label> waveballnum = find<Label>("Waveball_num");
};

}  // namespace qm
