/*
 * Runs the actors of the cannon game on a shared base that loads a model, turns its sprite and
 * plays the animation of the current state. The gun moves its bullets between two queues: setType
 * fills the idle one, and each tick of its timer takes back one stopped bullet and fires the next
 * idle one. A stopped bullet waits with isstop set until the gun collects it. The gun must be in
 * the world before setType, and its ticks do nothing until it has a type.
 */
#include "actors/cannon.h"

#include <utility>

#include "actors/ActionWorld.h"
#include "core/GameWorld.h"
#include "engine/actions/actions.h"

namespace qm {
namespace {

using namespace action_config;

// Which values of a gun's data, from 1.
constexpr std::size_t kSpeedLevel = 3;
constexpr std::size_t kHarmLevel = 4;

constexpr Vec2 kSpentBulletPlace{360, -100};
constexpr Vec2 kNewBulletPlace{640, 50};
constexpr int kBulletsPerType = 10;
constexpr double kFireSeconds = 0.5;

void show(const Entity& actor, bool is_visible) {
  if (const auto sprite = actor.get_real_sprite()) sprite->set_visible(is_visible);
}

bool is_gone(const std::shared_ptr<bullet>& shot) { return !shot->m_in_world; }

}  // namespace

CannonPiece::CannonPiece(GameWorld& world, std::string_view state)
    : Creature(world), timer_(world.engine.scheduler), m_state(state) {}

void CannonPiece::take(const SpawnParams& params) {
  Creature::take(params);
  params.copy("m_state", m_state);
}

void CannonPiece::on_enter_world() {
  Creature::on_enter_world();
  load_model();
  update_animation();
}

void CannonPiece::on_leave_world() {
  Creature::on_leave_world();
  // The gun and the fortress give the timer a callback with a bare this, so it must not run on
  // after the piece has left.
  timer_.stop();
}

void CannonPiece::set_state(std::string_view state) {
  m_state = state;
  update_animation();
}

void CannonPiece::play_state(bool once, std::function<void()> done) {
  play_animation(get_action_by_state(m_state, kDown), once, std::move(done));
}

void CannonPiece::turn_to(double degrees) {
  if (const auto sprite = get_real_sprite()) sprite->set_rotation(degrees);
}

// typeID is declared before bulletCfg, so it already holds its default of 1 when the table is read
// with it.
bullet::bullet(GameWorld& world)
    : CannonPiece(world, STATE_STAND), bulletCfg(actors().level.bulletConfigs.entry(typeID)) {}

void bullet::take(const SpawnParams& params) {
  CannonPiece::take(params);
  params.copy("typeID", typeID);
  params.copy("targetDir", targetDir);
  params.copy("speed", speed);
  params.copy("harm", harm);
  params.copy("wallop", wallop);
  params.copy("harmsize", harmsize);
  params.copy("isstop", isstop);
  params.copy("fightgun", fightgun);
}

void bullet::setTypeID(int type) {
  const auto config = actors().level.bulletConfigs.entry(type);
  if (!config) return log_error("no bullet type {}", type);
  typeID = type;
  bulletCfg = config;
  wallop = config->wallop;
  harmsize = config->harmsize;
  speed = config->speed + bonus(&GunLevels::bulletPackUp, kSpeedLevel);
  harm = config->harm + bonus(&GunLevels::harmUp, kHarmLevel);
}

// Nothing for a gun or a level that the tables lack.
double bullet::bonus(GunLevels::Upgrades GunLevels::*list, std::size_t level_value) const {
  const ActionLevel& level = actors().level;
  const int gun_type = level.armoury->getHoldingGunType();
  const auto data = level.armoury->getGunData(std::to_string(gun_type));
  if (data.size() < level_value || !level.data_gunLevels.contains(gun_type)) return 0;
  const auto& upgrades = level.data_gunLevels.at(gun_type).*list;
  const double reached = std::trunc(data[level_value - 1]);
  // Levels count from 1: a value of 2.7 is cut to 2 and picks upgrades[1], whose first number is
  // the bonus. The negated test makes a NaN give 0 as well.
  if (!(reached >= 1 && reached <= upgrades.size())) return 0;
  const auto& upgrade = upgrades[static_cast<std::size_t>(reached) - 1];
  return upgrade.empty() ? 0 : upgrade.front();
}

void bullet::setDir(double degrees) {
  targetDir = degrees;
  turn_to(degrees);
}

void bullet::run() {
  if (!m_in_world) return;
  // Ends an earlier flight first, since flight_ holds one handle and the new one would overwrite
  // it while the old action ran on.
  set_flying(true);
  timer_.start(0, [] {});
  const auto sprite = get_real_sprite();
  if (!sprite) return;
  const auto [x, y] = m_position;
  flight_ = sprite->run(repeat_forever(
      together(bezier_by(1, {x, y}, {x + 500, 500}, {x + 800, y - 150}), rotate_to(1, 150))));
}

// The bullet stays in the gun's usingbullet queue, where Update finds it by isstop, hides it and
// makes it idle again.
void bullet::stop() {
  set_flying(false);
  set_position(kSpentBulletPlace);
}

// Either way the flight before is over.
void bullet::set_flying(bool is_flying) {
  timer_.stop();
  if (const auto sprite = get_real_sprite()) sprite->stop(flight_);
  if (bulletCfg) harm = bulletCfg->harm + bonus(&GunLevels::bulletPackChangetimeUp, kHarmLevel);
  isstop = !is_flying;
}

void bullet::update_animation() { play_state(is_attack(state())); }

void bullet::attack_cb_fun() { set_state(fightgun ? STATE_ATTACK : STATE_STAND); }

void fortress::on_enter_world() {
  CannonPiece::on_enter_world();
  timer_.start(1, gameutils::bind(&fortress::Update, this));
}

void fortress::Update() {
  const ActionLevel& level = actors().level;
  const double hit_points = level.cannon_level(level.session->getFubenID()).getharmfubenHp();
  // 95 gives attack1, 94 and 60 give attack2, and 59 gives attack3. The qualified call goes past
  // the override below, so the animation starts afresh at each tick even when the state is
  // unchanged.
  CannonPiece::set_state(hit_points >= 95   ? STATE_ATTACK1
                         : hit_points >= 60 ? STATE_ATTACK2
                                            : STATE_ATTACK3);
}

void fortress::set_state(std::string_view state) {
  if (state != this->state()) CannonPiece::set_state(state);
}

void gun::take(const SpawnParams& params) {
  CannonPiece::take(params);
  params.copy("gunDir", gunDir);
  params.copy("guntype", guntype);
  params.copy("gunBlood", gunBlood);
  params.copy("bulletPack", bulletPack);
  params.copy("AllbulletNum", AllbulletNum);
  params.copy("PackBulletNum", PackBulletNum);
  params.copy("fightgun", fightgun);
}

void gun::on_enter_world() {
  CannonPiece::on_enter_world();
  timer_.start(kFireSeconds, gameutils::bind(&gun::Update, this));
  level_id_ = actors().level.session->getFubenID();
  // Sets gunDir to 30, whatever take has copied. The model must be loaded by now, as turn_to does
  // nothing without a sprite.
  changeDir(60);
}

void gun::on_leave_world() {
  CannonPiece::on_leave_world();
  bulletPackChangetimeing.reset();
  reload.reset();
  // Each queue is emptied before its bullets are destroyed, so code that runs during the
  // destruction cannot find them there.
  for (Bullets* bullets : {&m_bullet, &usingbullet}) {
    for (const auto& shot : std::exchange(*bullets, {})) world_.destroy_entity(shot->m_id);
  }
}

void gun::Update() {
  if (!gunCfg || !m_in_world) return;
  std::erase_if(usingbullet, is_gone);
  // One stopped bullet is taken back a tick, and before firing, so that with no other bullet idle
  // the same one can go out again at once.
  if (const auto spent = std::ranges::find(usingbullet, true, &bullet::isstop);
      spent != usingbullet.end()) {
    recover(*spent);
    usingbullet.erase(spent);
  }
  fire();
}

void gun::fire() {
  set_state(STATE_ATTACK);
  // gunDir is clockwise from straight up, while the helper wants an angle anticlockwise from the x
  // axis: 30 becomes 60 degrees.
  const Vec2 muzzle =
      gameutils::get_fan_center_pos(m_position, gunCfg->size, to_radians(90 - gunDir));
  play_effect_once(world_, gunCfg->paoLight, muzzle, gunDir);
  const auto shot = getbullet();
  if (!shot) return;
  // The flight starts from the position, so that is set first. run clears isstop, which has to
  // happen before Update next looks through usingbullet, or the bullet would be taken back
  // unflown.
  shot->set_position(muzzle);
  shot->setDir(gunDir);
  shot->run();
  usingbullet.push_back(shot);
}

void gun::setType(int type) {
  if (!m_in_world) return;
  const auto config = actors().level.paoConfigs.entry(type);
  if (!config) return log_error("no gun type {}", type);
  // Both tables are read before anything changes, so a failed lookup leaves the gun with its
  // former type and values.
  const auto ammunition = actors().level.bulletConfigs.entry(config->paoBullet);
  if (!ammunition) return log_error("no bullet type {}", config->paoBullet);

  guntype = type;
  gunCfg = config;
  bulletPack = config->paoNum;
  gunBlood = config->paoBlood;
  AllbulletNum = config->paoMaxNum;
  // A second call puts ten more bullets behind the idle ones of the former type, which are then
  // fired first.
  for (int i = 0; i < kBulletsPerType; ++i) {
    const auto id = world_.create_entity("bullet", {{"model", ammunition->model}});
    if (!id) continue;
    const auto shot = std::static_pointer_cast<bullet>(world_.entities().at(*id));
    shot->setTypeID(config->paoBullet);
    shot->set_position(kNewBulletPlace);
    recover(shot);
  }
}

std::shared_ptr<bullet> gun::getbullet() {
  std::erase_if(m_bullet, is_gone);
  if (m_bullet.empty()) return nullptr;
  auto shot = std::move(m_bullet.front());
  m_bullet.pop_front();
  show(*shot, true);
  return shot;
}

void gun::recover(std::shared_ptr<bullet> shot) {
  if (!shot) return;
  show(*shot, false);
  m_bullet.push_back(std::move(shot));
}

void gun::changeDir(double angle) {
  // From anticlockwise off the x axis to clockwise from straight up: 60 gives 30, and 90 gives 0.
  gunDir = 90 - angle;
  turn_to(gunDir);
}

void gun::reloadFun() {
  AllbulletNum = AllbulletNum.value_or(0) + PackBulletNum.value_or(0);
  PackBulletNum = 0;
}

void gun::setIsUsing(bool is_using) {
  isUsing = is_using;
  if (bulletPackChangetimeing) bulletPackChangetimeing->set_visible(false);
  if (reload) reload->set_visible(false);
  actors().level.cannon_level(level_id_).updatabulletPackLable(PackBulletNum.value_or(0),
                                                               getAllbulletNum().value_or(0));
}

std::optional<int> gun::getAllbulletNum() const {
  if (guntype && actors().level.armoury->getGunIsBigPower(*guntype)) return kUnlimitedAmmunition;
  return AllbulletNum;
}

void gun::update_animation() {
  // An attack plays once and then calls attack_cb_fun, which goes back to standing unless fightgun
  // is set. Other states are not played as once.
  play_state(is_attack(state()), [this] { attack_cb_fun(); });
}

void gun::attack_cb_fun() {
  if (!fightgun) set_state(STATE_STAND);
}

}  // namespace qm
