#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

// What a game built on the actors has to supply. Each class here answers as an empty level would,
// so a game replaces only those that it needs.
namespace qm {

class Node;

// The ground that creatures walk on.
class LevelMap {
 public:
  virtual ~LevelMap() = default;

  virtual void init(Node& /*layer*/, const std::string& /*map_name*/) {}
  virtual bool isInTheBarrier(Vec2) const { return false; }
  // The home of creature type 1 first.
  virtual std::vector<Vec2> getHomePoint() const { return {}; }
};

// Who is playing, and which level.
class PlaySession {
 public:
  virtual ~PlaySession() = default;

  virtual int getFubenID() const { return 0; }
  virtual void setUserName(const std::string&) {}
  virtual std::string getUserName(const std::string& fallback) const { return fallback; }
};

// The score of the game of lines; X is its multiplier.
class Scoreboard {
 public:
  virtual ~Scoreboard() = default;

  virtual int getX() const { return 1; }
  virtual void setX(int) {}
  virtual void addScore(int /*count*/, int /*multiplier*/) {}
};

// The player's guns.
class Armoury {
 public:
  virtual ~Armoury() = default;

  virtual int getHoldingGunType() const { return 0; }
  // The third value is the gun's speed level, the fourth its harm level.
  virtual std::vector<double> getGunData(const std::string& /*gun_type*/) const { return {}; }
  // Its ammunition never runs out.
  virtual bool getGunIsBigPower(int /*gun_type*/) const { return false; }
};

// A level of the cannon game.
class CannonLevel {
 public:
  virtual ~CannonLevel() = default;

  virtual double getharmfubenHp() const { return 100; }
  virtual void updatabulletPackLable(int /*in_pack*/, int /*total*/) {}
};

struct CreatureConfig {
  double speed;  // points a second
};

struct FubenConfig {
  std::vector<Vec2> leavePoint;  // where boys carry monsters off
};

struct GunConfig {
  std::string paoLight;  // the effect at the muzzle
  double size;           // the length of the barrel
  int paoNum;
  int paoBlood;
  int paoMaxNum;
  int paoBullet;
};

struct BulletConfig {
  std::string model;
  double harm;
  double wallop;
  double harmsize;
  double speed;
};

struct GunLevels {
  // An entry for each level from 1; its first value is the level's bonus.
  using Upgrades = std::vector<std::vector<double>>;

  Upgrades harmUp;
  Upgrades bulletPackUp;
  Upgrades bulletPackChangetimeUp;
};

// By type, or by level id.
template <typename Entry>
struct ConfigTable : std::map<int, Entry> {
  std::optional<Entry> entry(int key) const {
    return this->contains(key) ? std::optional(this->at(key)) : std::nullopt;
  }
};

struct ActionLevel {
  static constexpr int kEndlessLevelId = 999;

  CannonLevel& cannon_level(int level_id) const {
    return *(level_id == kEndlessLevelId ? limitlessfuben : gunGamefuben);
  }

  std::shared_ptr<LevelMap> game_gamemap = std::make_shared<LevelMap>();
  std::shared_ptr<PlaySession> session = std::make_shared<PlaySession>();
  std::shared_ptr<Scoreboard> scoreboard = std::make_shared<Scoreboard>();
  std::shared_ptr<Armoury> armoury = std::make_shared<Armoury>();
  std::shared_ptr<CannonLevel> gunGamefuben = std::make_shared<CannonLevel>();
  std::shared_ptr<CannonLevel> limitlessfuben = std::make_shared<CannonLevel>();

  ConfigTable<CreatureConfig> jingConfigs;
  ConfigTable<FubenConfig> data_fubenConfigs;
  ConfigTable<GunConfig> paoConfigs;
  ConfigTable<BulletConfig> bulletConfigs;
  ConfigTable<GunLevels> data_gunLevels;
};

}  // namespace qm
