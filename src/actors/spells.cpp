/*
 * Carries out blows and spells, plays their effects and builds the buttons that choose a skill or
 * a career. A combo blow goes through begin_blow, which advances attack_step and sets the pose,
 * then its own movement or shots, then end_blow, which picks the knock by the advanced step and
 * passes the targets to strike. That order must be kept. Damage is shown here as a label over the
 * target, and strike also pushes back those that can reel. Fireballs stay in a list until they are
 * destroyed and find their own targets as they fly.
 */
#include "actors/spells.h"

#include "actors/ActionWorld.h"
#include "actors/MobileCreature.h"
#include "core/AudioManager.h"
#include "core/GameWorld.h"
#include "core/LayerManager.h"
#include "engine/actions/actions.h"
#include "engine/widgets/MenuItem.h"
#include "kit/ResMgr.h"

namespace qm {
namespace {

using namespace action_config;

constexpr const char* kEffectAction = "playeffect";
constexpr int kUsualDamage = 100;
constexpr double kFireBallReach = 50;
constexpr double kFireBirdReach = 200;

constexpr std::array kCombo{STATE_ATTACK1, STATE_ATTACK2, STATE_ATTACK3};
constexpr int kLastBlow = kCombo.size();

constexpr double kFlyingDistance = 250;
constexpr double kFlyingSpeed = 1400;

void face_and_pose(MobileCreature& caster, Vec2 aim, std::string_view state) {
  caster.set_state(state);
  caster.face_target(aim);
}

// The step is 54 long even when the aim is nearer, so it can pass the aim. With the aim on the
// caster itself it goes to the right. The result is the point asked for, not a check that the
// caster got there.
Vec2 step_toward(Avatar& caster, Vec2 aim) {
  const Vec2 point = gameutils::get_point_by_dist(caster.get_position(), aim, 54);
  caster.move(point);
  return point;
}

}  // namespace

void play_effect_once(GameWorld& world, const std::string& name, Vec2 place,
                      std::optional<double> rotation) {
  const auto effect = world.effect(name);
  effect->set_parent(world.layer_manager->get_layer_effect());
  effect->set_position(place);
  effect->play(kEffectAction, true, rotation);
  // One that has nothing to play would stay for ever.
  if (!effect->get_real_sprite()->has_actions()) effect->destroy();
}

FireBall::FireBall(GameWorld& world, std::string name)
    : Effect(world.engine.assets, std::move(name)), world_(world), m_timer(world.engine.scheduler) {
  m_timer.start(0, gameutils::bind(&FireBall::check_attack, this));
}

void FireBall::check_attack() {
  // Comes before the sprite is used, and ends the checks of a ball that was destroyed by other
  // means than landing.
  if (m_is_destroy()) return m_timer.stop();
  ActionWorld& actors = *world_.actors;
  const Vec2 here = get_real_sprite()->position();
  for (const int id : actors.entity_manager.get_targetid_in_circle(here, kFireBallReach)) {
    // The timer finds the same actor again and again while the ball passes, so the set of ids lets
    // each one be hit once per ball.
    if (!m_attack_list.insert(id).second) continue;
    const Vec2 feet = actors.entity_manager.get_entity(id)->get_position();
    actors.pop_damage_manager.play_damage(feet + kOverhead, kUsualDamage);
  }
}

void FireBall::moveto(Vec2 place) {
  if (m_is_destroy()) return;
  // The flight takes one second at any distance. The ball may be gone by its end, so the callback
  // holds it weakly, and the locked pointer keeps it alive while destroy and the timer still use
  // its members. This needs a ball owned by a shared pointer, as fireball makes it.
  const auto land = call([this, handle = weak_from_this()] {
    const auto alive = handle.lock();
    if (!alive) return;
    destroy();
    m_timer.stop();
  });
  get_real_sprite()->run(sequence(move_to(1, place), land));
}

void SkillManager::play_skill_music(int) { world_.audio_manager->playEffect("sounds/gongji.mp3"); }

void SkillManager::playAllScreenEff() {
  for (int i = 0; i < 5; ++i) {
    play_effect_once(world_, "effect2", random_point(world_.engine.random, {100, 100, 1080, 520}),
                     0);
  }
}

void SpellManager::play_skill_music(int step) {
  world_.actors->skill_manager.play_skill_music(step);
}

void SpellManager::get_step_attack(Avatar& caster) {
  // attack_step is left one ahead of the blow being struck: 1, 2 and 3 become 2, 3 and 4. The 4
  // tells end_blow that this was the third blow, and the next call turns it back into 1.
  if (caster.attack_step < 1 || caster.attack_step > kLastBlow) caster.attack_step = 1;
  const int step = caster.attack_step++;
  if (const auto camera = world_.camera(); camera && step != 2) camera->shake({0, 8}, 3, 0.05, 10);
  play_skill_music(step);
  caster.set_state(kCombo[step - 1]);
}

void SpellManager::do_attack_pos(Avatar& caster, Vec2 aim, double, const Targets& targets) {
  begin_blow(caster, aim);
  const Vec2 next = step_toward(caster, aim);
  caster.m_nextx = next.x;
  caster.m_nexty = next.y;
  end_blow(caster, aim, targets, {50}, {100, 1000});
}

void SpellManager::do_attack_pos_fs(Avatar& caster, Vec2 aim, double, const Targets& targets) {
  begin_blow(caster, aim);
  step_toward(caster, aim);
  play_aimed_effect("effect3", caster, aim);
  end_blow(caster, aim, targets, {50}, {100, 1000});
}

void SpellManager::do_attack_bullet(Avatar& caster, Vec2 aim, double speed,
                                    const Targets& targets) {
  begin_blow(caster, aim);
  world_.actors->bullet_manager.play_fly_item(caster, aim, speed);
  // The shots are for show: the given targets are struck now, without waiting for a shot to
  // arrive.
  end_blow(caster, aim, targets, {40}, {50, 800});
}

void SpellManager::do_attack_bullet_fs(Avatar& caster, Vec2 aim, double speed,
                                       const Targets& targets) {
  begin_blow(caster, aim);
  world_.actors->bullet_ball_manager.play_fly_item(caster, aim, speed);
  end_blow(caster, aim, targets, {80}, {120, 800});
}

void SpellManager::do_cast_spell(MobileCreature& caster, Entity& target) {
  face_and_pose(caster, target.get_position(), STATE_ATTACK);
  // The ball waits 0.3 seconds and flies for 0.2, so the damage label comes half a second after
  // the pose.
  world_.actors->fly_item_manager.play_fly_item(caster, target, 0.3);
}

void SpellManager::do_attack_firerain(MobileCreature& caster, Vec2 aim, const Targets& targets) {
  face_and_pose(caster, aim, STATE_ATTACK);
  play_skill_music(1);
  play_effect_once(world_, "effect2", aim, std::nullopt);
  // These targets get the label but no push, as strike is not used.
  for (const int id : targets) hurt(id, 200);
}

void SpellManager::do_attack_fireball(MobileCreature& caster, Vec2 aim) {
  face_and_pose(caster, aim, STATE_ATTACK);
  const auto ball = fireball("effect6");
  ball->set_parent(world_.layer_manager->get_layer_effect());
  ball->set_position(caster.get_position());
  ball->play(kEffectAction);
  // The ball needs its parent, place and animation before it sets off. No targets are passed,
  // since check_attack looks for them along the way.
  ball->moveto(aim);
}

void SpellManager::do_attack_firebird(MobileCreature& caster, Vec2 aim) {
  face_and_pose(caster, aim, STATE_ATTACK1);
  play_aimed_effect("effect1", caster, aim);
  // The centre lies as far ahead as the radius, so the circle starts at the caster's feet and
  // reaches 400 toward the aim.
  const Vec2 centre = gameutils::get_point_by_dist(caster.get_position(), aim, kFireBirdReach);
  strike(caster, aim, world_.actors->entity_manager.get_targetid_in_circle(centre, kFireBirdReach),
         {150, 400});
}

std::shared_ptr<FireBall> SpellManager::fireball(std::string name) {
  // Balls that have landed are cleared out when the next one is made. Until then the list shares
  // ownership, which keeps a flying ball alive after its caller lets go.
  std::erase_if(fireballs_, [](const auto& ball) { return ball->m_is_destroy(); });
  return fireballs_.emplace_back(std::make_shared<FireBall>(world_, std::move(name)));
}

void SpellManager::begin_blow(Avatar& caster, Vec2 aim) {
  get_step_attack(caster);
  caster.face_target(aim);
}

void SpellManager::end_blow(Avatar& caster, Vec2 aim, const Targets& targets, Knock usual,
                            Knock third) {
  // get_step_attack has already moved the step on, so a value of 4 here means the third blow, and
  // 2 or 3 an earlier one.
  strike(caster, aim, targets, caster.attack_step > kLastBlow ? third : usual);
}

void SpellManager::play_aimed_effect(const std::string& name, Entity& caster, Vec2 aim) {
  const Vec2 feet = caster.get_position();
  // Turns an angle anticlockwise from the x axis into one clockwise from straight up: an aim to
  // the right gives 90, one overhead 0. The angle is taken from the feet, though the effect plays
  // 50 above them.
  play_effect_once(world_, name, feet + Vec2{0, 50},
                   90 - gameutils::radian_to_angle(gameutils::get_radian(feet, aim)));
}

void SpellManager::strike(Entity& caster, Vec2 aim, const Targets& targets, Knock knock) {
  const Vec2 from = caster.get_position();
  for (const int id : targets) {
    const auto target = hurt(id, kUsualDamage);
    auto* const reeling = dynamic_cast<Hittable*>(target.get());
    // Covers an id without an actor as well as one that cannot reel; the latter has still had its
    // label.
    if (!reeling) continue;
    // A knock without a speed can't send its target flying. Otherwise a draw above 70 replaces
    // both numbers, so {100, 1000} becomes 250 and 1400.
    const bool flies = knock.speed && world_.engine.random.between(1, 100) > 70;
    const auto [distance, speed] = flies ? Knock{kFlyingDistance, kFlyingSpeed} : knock;
    if (auto* mobile = dynamic_cast<MobileCreature*>(target.get()); mobile && speed) {
      mobile->m_speed = *speed;
    }
    reeling->play_beattack_effect();
    // The angle is the caster's line to the aim, so all targets of a blow are pushed the same way,
    // wherever they stand around it.
    reeling->hit_back(from, distance, gameutils::get_radian(from, aim), flies);
  }
}

// Shows the damage over the actor of that id, if there is one, and gives it.
std::shared_ptr<Entity> SpellManager::hurt(int id, int damage) {
  ActionWorld& actors = *world_.actors;
  auto target = actors.entity_manager.get_entity(id);
  if (target) actors.pop_damage_manager.play_damage(target->get_position() + kOverhead, damage);
  return target;
}

void SpellMenuManager::create_skillbtn() {
  struct Button {
    const char* picture;
    Vec2 place;
    int skill;
  };
  constexpr std::array<Button, 3> kButtons{{
      {"images/skill1.png", {200, 300}, 10002},
      {"images/skill2.png", {200, 400}, 10003},
      {"images/skill3.png", {200, 500}, 10001},
  }};

  skill_menu_ = add_menu();
  for (const Button& button : kButtons) {
    add_button(*skill_menu_, {world_.engine.assets.frame(button.picture)}, button.place, 2,
               [skill = button.skill](Avatar& player) {
                 player.m_driver->stop();
                 player.prepare_skill = skill;
               });
  }
  create_careerbtn();
}

void SpellMenuManager::create_careerbtn() {
  Assets& assets = world_.engine.assets;
  const auto common = [&](int key) {
    return ResMgr::GetUIFrame(world_.engine, "common", key).value_or(Frame{});
  };
  const std::array<Faces, 3> faces{{{common(10), common(11), common(12)},
                                    {assets.frame("images/21.png")},
                                    {assets.frame("images/31.png")}}};
  career_menu_ = add_menu();
  for (const int career : {CAREER_ZHANSHI, CAREER_FASHI, CAREER_GONGSHOU}) {
    // The careers have to be numbered 1 to 3, as they index faces and set the place: career 2
    // takes faces[1] and stands at x = 300.
    add_button(*career_menu_, faces[career - 1], {100.0 + 100 * career, 600}, 1.2,
               [career](Avatar& player) {
                 player.career = career;
                 // The new model is set before the animation is played, so that the animation is
                 // that of the new career.
                 player.set_avatar_model();
                 player.update_animation();
               });
  }
}

std::shared_ptr<Node> SpellMenuManager::add_menu() {
  return world_.layer_manager->get_layer_ui().add_child(std::make_shared<Node>(), 1);
}

void SpellMenuManager::add_button(Node& menu, const Faces& faces, Vec2 place, double scale,
                                  std::function<void(Avatar&)> choose) {
  const auto button = menu.add_child(std::make_shared<MenuItem>(
      std::make_shared<Sprite>(faces.normal), std::make_shared<Sprite>(faces.pressed),
      std::make_shared<Sprite>(faces.disabled)));
  button->set_position(place);
  button->set_scale(scale);
  button->set_tap_handler([this, choose = std::move(choose)] {
    // The player is looked up at each tap, so the buttons keep working if another avatar takes its
    // place. A tap with no avatar in the world does nothing.
    const auto player = std::dynamic_pointer_cast<Avatar>(world_.player());
    if (player && player->m_in_world) choose(*player);
  });
}

}  // namespace qm
