/*
 * Runs the touch game: creatures roam, are dragged by a finger, form lines and end up delivered,
 * expired or carried off. Each creature in the world has a frame timer for update(), a one-second
 * timer for updateLifeTime() and a touch listener, set up on entering and undone on leaving. They
 * meet through the roster, which holds the one selected creature and the lists of monsters and
 * boys. Lines are chains of weak pointers, so a line keeps nobody alive. Code that may destroy its
 * own creature and then go on holds a shared pointer to it meanwhile.
 */
#include "actors/TouchCreature.h"

#include "actors/ActionWorld.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/GameWorld.h"
#include "core/LayerManager.h"
#include "progress/GamePlayer.h"

namespace qm {
namespace {

constexpr Size kRoamingArea{1200, 640};
constexpr Size kScatterArea{800, 450};

constexpr Size kMonsterGrip{80, 140};
constexpr Size kMonsterJoinBox{60, 100};
constexpr Size kBoyGrip{140, 150};

constexpr double kLineSpacing = 50;
constexpr double kHomeReach = 300;
// The boys' own home, which turns nobody away.
constexpr int kHarmlessHome = 3;

constexpr double kCatchReach = 40;
constexpr Vec2 kCarried{0, 70};
constexpr double kLeaveReach = 20;
constexpr double kHeldBoySpeed = 50;

std::optional<FubenConfig> current_config(const ActionLevel& level) {
  return level.data_fubenConfigs.entry(level.session->getFubenID());
}

}  // namespace

void CreatureRoster::SET_CURRENT_SELECTED_ENTITY(std::shared_ptr<TouchCreature> creature) {
  if (CURRENT_SELECTED_ENTITY) CURRENT_SELECTED_ENTITY->m_is_chosen = false;
  CURRENT_SELECTED_ENTITY = creature;
  if (!creature) return cclog("CURRENT_SELECTED_ENTITY none");
  creature->m_driver->stop();
  creature->m_is_chosen = true;
  cclog("CURRENT_SELECTED_ENTITY {} {}", creature->m_entity_type, creature->m_id);
}

TouchCreature::TouchCreature(GameWorld& world, int type)
    : MobileCreature(world),
      frame_timer_(world.engine.scheduler),
      life_timer_(world.engine.scheduler) {
  setTypeID(type);
}

void TouchCreature::take(const SpawnParams& params) {
  MobileCreature::take(params);
  params.copy("lifeTime", lifeTime);
  params.copy("typeID", typeID);
  params.copy("instop", instop);
  params.copy("m_is_chosen", m_is_chosen);
}

void TouchCreature::on_enter_world() {
  // The base call comes first because it makes m_driver, on which the updates and touches rely.
  MobileCreature::on_enter_world();
  load_model();
  update_animation();
  frame_timer_.start(0, [this] { update(); });
  life_timer_.start(1, [this] { updateLifeTime(); });
  // Touches come in screen points, and a camera may have slid the world away under them.
  listener_ = std::make_shared<GameListener::Function>([this](auto phase, double x, double y) {
    on_touch(phase, world_.layer_manager->get_layer_model().to_local({x, y}));
  });
  world_.game_listener->add_listener(GameListener::MAIN_EVENT_MODEL_LAYER,
                                     GameListener::SUB_EVENT_TOUCH, listener_);
}

void TouchCreature::on_leave_world() {
  MobileCreature::on_leave_world();
  frame_timer_.stop();
  life_timer_.stop();
  world_.game_listener->remove_listener(GameListener::MAIN_EVENT_MODEL_LAYER,
                                        GameListener::SUB_EVENT_TOUCH, listener_);
  if (is_selected()) roster().SET_CURRENT_SELECTED_ENTITY(nullptr);
  setisBeHoud(false);
  // In a line A, B, C, when B leaves, A and C join up; when A leaves, B and C scatter.
  get_pre_ent() ? leave_line() : dismiss();
}

void TouchCreature::setTypeID(int type) {
  typeID = type;
  m_monsterCF = actors().level.jingConfigs.entry(type);
  if (m_monsterCF) m_speed = m_monsterCF->speed;
}

void TouchCreature::jump_the_queue(TouchCreature& creature) {
  if (&creature == this || creature.get_pre_ent() || !creature.m_in_world) return;
  const auto line = followers();
  const auto last = line.empty() ? shared() : line.back();
  // The head of this very line would close it into a ring.
  if (std::ranges::count(creature.followers(), last) > 0) return;
  // Whoever already follows the creature comes along: C with D behind it, put after A and B, makes
  // A, B, C, D.
  last->m_next_ent = creature.shared();
  creature.m_pre_ent = last;
  // A monster that is still walking does not follow its leader, so its old walk has to end.
  creature.m_driver->stop();
}

void TouchCreature::dismiss() {
  for (const auto& member : followers()) {
    member->leave_line();
    member->roam(kScatterArea);
  }
}

std::vector<std::shared_ptr<TouchCreature>> TouchCreature::followers() const {
  std::vector<std::shared_ptr<TouchCreature>> line;
  for (auto member = m_next_ent.lock(); member; member = member->m_next_ent.lock()) {
    line.push_back(member);
  }
  return line;
}

void TouchCreature::leave_line() {
  if (const auto in_front = m_pre_ent.lock()) in_front->m_next_ent = m_next_ent;
  if (const auto behind = m_next_ent.lock()) behind->m_pre_ent = m_pre_ent;
  m_pre_ent.reset();
  m_next_ent.reset();
  isMoveByList = false;
}

void TouchCreature::on_touch(TouchPhase phase, Vec2 point) {
  if (!m_in_world) return;
  const auto alive = shared();
  // The first creature to pick itself up becomes the selection, so the others ignore the same
  // touch. Moves and ends are passed on regardless, and the handlers test the selection
  // themselves.
  if (phase == TouchPhase::began && !roster().GET_CURRENT_SELECTED_ENTITY()) touch_began(point);
  if (phase == TouchPhase::moved) touch_moved(point);
  if (phase == TouchPhase::ended) touch_ended(point);
}

void TouchCreature::touch_moved(Vec2 point) {
  if (is_selected()) move_by_touch(point);
}

void TouchCreature::touch_ended(Vec2) {
  if (!is_selected()) return;
  roster().SET_CURRENT_SELECTED_ENTITY(nullptr);
  setisBeHoud(false);
  dismiss();
}

CreatureRoster& TouchCreature::roster() const { return actors().roster; }

bool TouchCreature::is_selected() const {
  return roster().GET_CURRENT_SELECTED_ENTITY().get() == this;
}

bool TouchCreature::covers(Vec2 point, Size box) const {
  // At position (500, 300) a grip of 80 by 140 takes x 460 to 540 and y 300 to 440.
  return Rect{m_position.x - box.width / 2, m_position.y, box.width, box.height}.contains(point);
}

void TouchCreature::pick_up() {
  roster().SET_CURRENT_SELECTED_ENTITY(shared());
  setisBeHoud(true);
}

void TouchCreature::roam(Size area) { move(random_point(world_.engine.random, Rect::of(area))); }

void TouchCreature::play_sound(const std::string& path) const {
  if (world_.game_manager->getEffSongState()) world_.audio_manager->playEffect(path);
}

void TouchCreature::forfeit(Vec2 place) {
  // Destroying may drop the last other pointer to this creature, whose members are still used
  // below.
  const auto alive = shared();
  world_.destroy_entity(m_id);
  actors().bullet_bed_manager.flyto(place + kOverhead, place + Vec2{0, 150}, 6, false);
  world_.player_manager->setLife(world_.player_manager->getLife() - 1);
  Scoreboard& scoreboard = *actors().level.scoreboard;
  scoreboard.setX(scoreboard.getX() - 1);
}

Monster::Monster(GameWorld& world) : TouchCreature(world, 1) {
  auto& are_homes_open = roster().are_homes_open;
  // The first monster settles this for the roster, and enter_cage() reads it without a test,
  // relying on a monster having been made.
  if (!are_homes_open) are_homes_open = current_config(actors().level).has_value();
}

void Monster::take(const SpawnParams& params) {
  TouchCreature::take(params);
  params.copy("isBeEate", isBeEate);
  params.copy("multipleScore", multipleScore);
}

void Monster::on_enter_world() {
  TouchCreature::on_enter_world();
  continue_();
  roster().addGirl(shared<Monster>());
}

void Monster::on_leave_world() {
  TouchCreature::on_leave_world();
  roster().removeGirl(shared<Monster>());
  // A boy's target is a shared pointer, so without this he would keep the monster alive and go on
  // chasing it.
  for (const auto& boy : roster().boys()) boy->forget(*this);
}

void Monster::update() {
  if (!is_playing()) return;
  if (lifeTime && *lifeTime <= 0) return forfeit(m_position);
  if (isBeEate || m_driver->m_moving || is_selected()) return;
  if (const auto leader = m_pre_ent.lock()) return follow(leader->get_position());
  roam(kRoamingArea);
}

void Monster::follow(Vec2 leader) {
  isMoveByList = true;
  const Vec2 behind = gameutils::get_point_by_dist(leader, m_position, kLineSpacing);
  // Tries the spot on its own side of the leader first, then ever wider turns to either side. If
  // all twelve lie in a barrier, it stays where it is for this frame.
  for (const int turn : {0, 30, -30, 60, -60, 90, -90, 120, -120, 150, -150, 180}) {
    const Vec2 point = gameutils::get_angle_pos(leader, behind, turn);
    if (actors().level.game_gamemap->isInTheBarrier(point)) continue;
    set_position(point);
    return set_state(action_config::STATE_GARB);
  }
}

void Monster::updateLifeTime() {
  // An empty lifeTime does not compare as greater than 0, so it never counts down. Time stands
  // still for a monster that is held, caught or in line behind another.
  if (is_playing() && lifeTime > 0 && is_loose()) --*lifeTime;
}

void Monster::jump_the_queue(TouchCreature& creature) {
  play_sound("sounds/girl_list.mp3");
  TouchCreature::jump_the_queue(creature);
}

void Monster::enter_cage(int type, Vec2 place) {
  if (!m_in_world || !*roster().are_homes_open) return;
  const auto homes = actors().level.game_gamemap->getHomePoint();
  // Homes are numbered from 1 in the map's order, to match the types. For type 2, a drop nearer
  // than 300 to home 2 scores, to home 1 forfeits, and home 3 is passed over; with no home in
  // reach nothing happens here.
  for (int home = 1; home <= std::ssize(homes); ++home) {
    if (distance(homes[home - 1], place) >= kHomeReach) continue;
    if (home == type) return deliver(type, place);
    if (home == kHarmlessHome) continue;
    play_sound("sounds/girl_bed.mp3");
    // A monster picked out of the middle of a line has one in front, so its leaving alone would
    // close the line up instead of scattering those behind.
    dismiss();
    return forfeit(place);
  }
}

void Monster::deliver(int type, Vec2 place) {
  const auto alive = shared();
  Scoreboard& scoreboard = *actors().level.scoreboard;
  PopDamageManager& labels = actors().pop_damage_manager;
  // Read before it is raised at the end: with 2 and two followers the labels show 2, 4 and 6,
  // addScore() gets a count of 3, and the multiplier becomes 3.
  const int multiplier = scoreboard.getX();

  labels.play_damage(place + kOverhead, multiplier);
  play_sound(fmt::format("sounds/girl_good_{}.mp3", type));
  int count = 1;
  for (const auto& member : followers()) {
    labels.play_damage(member->get_position() + kOverhead, multiplier * ++count);
    world_.destroy_entity(member->m_id);
  }
  world_.destroy_entity(m_id);
  scoreboard.addScore(count, multipleScore);
  scoreboard.setX(scoreboard.getX() + 1);
}

void Monster::setisBeEate(bool is_caught) {
  isBeEate = is_caught;
  if (is_caught) play_sound("sounds/girl_becach.mp3");
}

void Monster::touch_began(Vec2 point) {
  if (isBeEate || !covers(point, kMonsterGrip)) return;
  play_sound("sounds/girl_hold.mp3");
  pick_up();
}

void Monster::touch_moved(Vec2 point) {
  TouchCreature::touch_moved(point);
  const auto selection = roster().GET_CURRENT_SELECTED_ENTITY();
  // From here on this is a monster that the finger may pass over, not the held one; it joins only
  // a selection of its own type.
  if (!selection || is_selected() || selection->getTypeID() != getTypeID()) return;
  if (!get_pre_ent() && !isBeEate && covers(point, kMonsterJoinBox)) {
    selection->jump_the_queue(*this);
  }
}

void Monster::touch_ended(Vec2 point) {
  // Must come before the base call, which clears the held flag and scatters the line that is to be
  // scored.
  if (getisBeHoud()) enter_cage(getTypeID(), m_position);
  TouchCreature::touch_ended(point);
}

void Boy::take(const SpawnParams& params) {
  TouchCreature::take(params);
  params.copy("isEate", isEate);
}

void Boy::on_enter_world() {
  roster().boys_level = current_config(actors().level);
  TouchCreature::on_enter_world();
  roster().addBoy(shared<Boy>());
}

void Boy::on_leave_world() {
  TouchCreature::on_leave_world();
  let_go();
  target.reset();
  roster().removeBoy(shared<Boy>());
}

void Boy::update() {
  if (!is_playing()) return;
  const auto alive = shared();
  if (target && target->is_loose() && !getisBeHoud()) cachGirl();
  // While he carries, the way out is all he thinks of.
  if (target && isEate) return carry();
  if (!m_driver->m_moving && !is_selected()) roam(kRoamingArea);
}

void Boy::updateLifeTime() {
  if (!is_playing()) return;
  // He looks for a near monster afresh each second. A held boy must not, since move() would free
  // him from the finger.
  if (!getisBeHoud() && !isEate) hunt();
  // isEate can also be set by setisEate() or a spawn value, which do not mark the monster; this
  // catches up.
  if (isEate && target && !target->getisBeEate()) target->setisBeEate(true);
}

void Boy::hunt() {
  const auto& monsters = roster().getGirlList();
  if (monsters.empty()) return;
  const auto way_to = [this](const auto& monster) {
    return distance(m_position, monster->get_position());
  };
  target = monsters.front();
  for (const auto& monster : monsters) {
    // Held or queued monsters may be chosen too; update() lets him catch only a loose one.
    if (!monster->getisBeEate() && way_to(monster) < way_to(target)) target = monster;
  }
  move(target->get_position());
}

void Boy::cachGirl() {
  if (!target || target->getisBeEate()) return;
  if (distance(m_position, target->get_position()) > kCatchReach) return;
  isEate = true;
  target->setisBeEate(true);
}

void Boy::carry() {
  target->set_position(m_position + kCarried);
  const auto& level = roster().boys_level;
  // Without leave points he stays put with his monster, and min() must not get an empty list.
  if (!level || level->leavePoint.empty()) return;
  const auto way_to = [this](Vec2 point) { return distance(m_position, point); };
  const Vec2 exit = std::ranges::min(level->leavePoint, {}, way_to);
  if (way_to(exit) >= kLeaveReach) return move(exit);
  // The monster goes first: its leaving makes him forget it, so his own leaving finds nothing to
  // let go. Only he forfeits, so the pair costs one life.
  world_.destroy_entity(target->m_id);
  forfeit(m_position);
}

void Boy::let_go() {
  if (!isEate || !target || !target->getisBeEate()) return;
  isEate = false;
  target->setisBeEate(false);
  target->dismiss();
}

void Boy::forget(const Monster& monster) {
  if (target.get() != &monster) return;
  target.reset();
  isEate = false;
}

void Boy::touch_began(Vec2 point) {
  if (!covers(point, kBoyGrip)) return;
  let_go();
  pick_up();
  setSpeed(kHeldBoySpeed);
}

void Boy::touch_ended(Vec2 point) {
  if (m_monsterCF) setSpeed(m_monsterCF->speed);
  TouchCreature::touch_ended(point);
}

}  // namespace qm
