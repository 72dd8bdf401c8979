#pragma once

#include "actors/ActionWorld.h"
#include "actors/MobileCreature.h"
#include "core/LayerManager.h"
#include "support/fixtures.h"

namespace qm {

MATCHER_P(IsAt, point, "") { return distance(arg, point) < 1e-6; }

// A level that a test arranges, and that notes what it is told.
struct FakeLevel : LevelMap, PlaySession, Scoreboard, Armoury {
  void init(Node&, const std::string& name) override { map_name = name; }
  bool isInTheBarrier(Vec2 point) const override { return barrier.contains(point); }
  std::vector<Vec2> getHomePoint() const override { return homes; }
  int getFubenID() const override { return id; }
  void setUserName(const std::string& name) override { user = name; }
  std::string getUserName(const std::string&) const override { return user; }
  int getX() const override { return x; }
  void setX(int value) override { x = value; }
  void addScore(int count, int multiplier) override { scores.emplace_back(count, multiplier); }
  int getHoldingGunType() const override { return 1; }
  std::vector<double> getGunData(const std::string& type) const override {
    return type == "1" ? std::vector{0.0, 0.0, 2.9, 1.5} : std::vector<double>{};
  }
  bool getGunIsBigPower(int type) const override { return type == 2; }

  std::string map_name;
  Rect barrier{-9000, -9000, 0, 0};
  std::vector<Vec2> homes;
  int id = 1;
  std::string user = "Reed";
  int x = 3;
  std::vector<std::pair<int, int>> scores;
};

// The game without its windows, with the files and the level that actors need. The model "figure"
// has every state in every direction, two frames each; every effect has three frames.
class ActorsTest : public GameTest {
 protected:
  ActorsTest();

  template <typename Kind = MobileCreature>
  std::shared_ptr<Kind> spawn(const std::string& type, Vec2 place,
                              const SpawnParams& params = {{"model", "figure"}}) {
    const auto actor = world().entities().at(world().create_entity(type, params).value());
    actor->set_position(place);
    return std::dynamic_pointer_cast<Kind>(actor);
  }

  ActionWorld& actors() { return *world().actors; }
  Node& model_layer() { return world().layer_manager->get_layer_model(); }
  // The action of "figure" whose frame the actor shows.
  static std::string playing(const Entity& actor);
  // What is to be seen on the effect layer: the sprites of that picture, and the labels' texts.
  std::vector<std::shared_ptr<Node>> effects(const std::string& picture);
  Strings labels();

  const std::shared_ptr<FakeLevel> level = std::make_shared<FakeLevel>();

 private:
  void supply_files();
};

}  // namespace qm
