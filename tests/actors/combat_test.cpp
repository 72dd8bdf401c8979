/*
 * Checks cannons, bullets, the fortress and the player's spells through what can be observed:
 * sprite positions, animations, labels, sounds and recorded blows. CannonTest fills the level
 * tables before a gun is spawned, since setType() builds the bullets from them. SpellTest
 * registers its own hero and dummy types before spawning them, and the dummy notes each knock-back
 * instead of moving. Most effects come from pools and are driven by timers, so the number of
 * frames run between two checks is part of what is tested.
 */
#include "ActorsTest.h"
#include "actors/cannon.h"

namespace qm {
namespace {

using std::numbers::pi;
using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for the level that owns the hit points and the ammunition display, so a test can set
// the one and read back the other.
struct Siege : CannonLevel {
  double getharmfubenHp() const override { return hit_points; }
  void updatabulletPackLable(int in_pack, int total) override { shown = {in_pack, total}; }

  double hit_points = 100;
  std::pair<int, int> shown;
};

class CannonTest : public ActorsTest {
 protected:
  CannonTest() {
    ActionLevel& tables = actors().level;
    // Two separate levels are needed to tell which one is addressed: level id 999 goes to the
    // second.
    tables.gunGamefuben = siege;
    tables.limitlessfuben = endless;
    // Both gun types fire bullet 4, the last number here, whose row follows. The 12 and the 80
    // come back as the size of the pack and the gun's blood.
    tables.paoConfigs[1] = tables.paoConfigs[2] = {"flash", 100, 12, 80, 200, 4};
    tables.bulletConfigs[4] = {"figure", 20, 3, 6, 40};
    tables.data_gunLevels[1] = {.harmUp = {{1, 99}, {2}},
                                .bulletPackUp = {{10}, {20, 99}, {30}},
                                .bulletPackChangetimeUp = {{100}, {200}}};
  }

  std::shared_ptr<gun> cannon() { return spawn<gun>("gun", {100, 200}); }

  const std::shared_ptr<Siege> siege = std::make_shared<Siege>();
  const std::shared_ptr<Siege> endless = std::make_shared<Siege>();
};

TEST_F(CannonTest, FiresFromTheMuzzleAlongACurveUntilTheBulletIsStopped) {
  const auto barrel = cannon();
  barrel->setType(1);
  const auto shot = barrel->m_bullet.front();
  const auto sprite = shot->get_real_sprite();
  EXPECT_FALSE(sprite->is_visible());
  EXPECT_EQ(shot->getspeed(), 60);
  EXPECT_EQ(shot->harm, 21);
  EXPECT_EQ(std::pair(shot->wallop, shot->harmsize), std::pair(3.0, 6.0));
  // An unfired bullet waits hidden at this spot until the gun takes it from the pool.
  EXPECT_EQ(shot->get_position(), (Vec2{640, 50}));
  EXPECT_EQ(barrel->getbulletPack(), 12);
  EXPECT_EQ(barrel->gunBlood, 80);

  game->seconds(0.5);
  // The muzzle is 100 from the gun, 30 degrees right of straight up: 100 * sin 30 = 50 across and
  // 100 * cos 30 = 50 * sqrt(3) up.
  const Vec2 muzzle{150, 200 + 50 * std::sqrt(3)};
  EXPECT_THAT(barrel->usingbullet, ElementsAre(shot));
  EXPECT_THAT(sprite->position(), IsAt(muzzle));
  EXPECT_TRUE(sprite->is_visible());
  EXPECT_EQ(sprite->rotation(), 30);
  EXPECT_EQ(shot->harm, 120);
  EXPECT_THAT(effects("models/flash_1.png").at(0)->position(), IsAt(muzzle));
  EXPECT_EQ(playing(*barrel), "attack_down");
  game->seconds(0.4);
  EXPECT_EQ(playing(*barrel), "stand_down");
  EXPECT_THAT(effects("models/flash_1.png"), IsEmpty());

  game->seconds(0.6);
  EXPECT_THAT(sprite->position(), IsAt(muzzle * 2 + Vec2{800, -150}));
  // Rotation runs clockwise from straight up, so 150 means the bullet is now coming down as
  // steeply as it rose.
  EXPECT_EQ(sprite->rotation(), 150);
  shot->stop();
  // Further frames must not carry the bullet along its curve again once it is parked below the
  // screen.
  game->frames(5);
  EXPECT_EQ(sprite->position(), (Vec2{360, -100}));
}

TEST_F(CannonTest, ThePoolRunsDryAndGetsOneSpentBulletBackATick) {
  const auto barrel = cannon();
  barrel->setType(1);
  // Six seconds hold twelve ticks of half a second but the pool has ten bullets, so the last two
  // ticks find nothing to fire. The eleven entities are those bullets and the gun.
  game->seconds(6);
  EXPECT_EQ(barrel->usingbullet.size(), 10);
  EXPECT_EQ(world().entities().size(), 11);
  EXPECT_EQ(effects("models/flash_1.png").size(), 1) << "it flashes with nothing to fire";

  // These are copies of the pointers, so they stay valid while the gun takes the bullets out of
  // its list and puts them back.
  const auto [first, second] = std::pair(barrel->usingbullet[2], barrel->usingbullet[7]);
  // Stopped in reverse order on purpose: the next tick reuses the one that comes earlier in the
  // list, not the one that stopped first.
  second->stop();
  first->stop();
  game->seconds(0.5);
  EXPECT_FALSE(first->isstop);
  EXPECT_TRUE(second->isstop);
  game->seconds(0.5);
  EXPECT_EQ(barrel->usingbullet.back(), second);
  EXPECT_EQ(barrel->usingbullet.size(), 10);

  barrel->setType(1);
  world().destroy_entity(barrel->m_bullet.front()->m_id);
  game->seconds(0.5);
  // Ten fresh bullets, less the destroyed one and the one fired in its place.
  EXPECT_EQ(barrel->m_bullet.size(), 8) << "a destroyed bullet is passed over";
  barrel->reload = model_layer().add_child(std::make_shared<Node>());
  // Destroying the gun must also take along its bullets, fired or waiting, and the reload node.
  world().destroy_entity(barrel->m_id);
  EXPECT_THAT(world().entities(), IsEmpty());
  EXPECT_THAT(model_layer().children(), IsEmpty());
}

TEST_F(CannonTest, WithoutATypeItFiresNothing) {
  const auto barrel = cannon();
  // The tables hold no type 9, so the gun reports it and keeps having no type at all.
  barrel->setType(9);
  EXPECT_TRUE(take_error("no gun type 9"));
  game->seconds(1);
  EXPECT_EQ(barrel->getType(), std::nullopt);
  EXPECT_EQ(playing(*barrel), "stand_down");
  EXPECT_THAT(world().layer_manager->get_layer_effect().children(), IsEmpty());
}

TEST_F(CannonTest, AGunInAFightHoldsItsAttackAndABulletRepeatsIt) {
  const SpawnParams fighting{{"model", "figure"}, {"m_state", "attack"}, {"fightgun", true}};
  const auto barrel = spawn<gun>("gun", {100, 200}, fighting);
  barrel->face_target({0, 300});
  game->seconds(1);
  EXPECT_EQ(playing(*barrel), "attack_down");
  // The target is 100 to the left and 100 up, which is 45 degrees anticlockwise from straight up.
  EXPECT_NEAR(barrel->get_real_sprite()->rotation(), -45, 1e-9);

  const auto shot = spawn<bullet>("bullet", {}, fighting);
  for (const char* shown : {"attack_down", "stand_down"}) {
    shot->attack_cb_fun();
    EXPECT_EQ(playing(*shot), shown);
    // Clearing the flag after the first round makes the next end of the attack fall back to
    // standing.
    shot->fightgun = false;
  }
}

TEST_F(CannonTest, TellsItsLevelTheAmmunition) {
  const auto plain = cannon();
  plain->setType(1);
  plain->PackBulletNum = 7;
  plain->reload = model_layer().add_child(std::make_shared<Node>());
  plain->setIsUsing(true);
  EXPECT_EQ(siege->shown, std::pair(7, 200));
  EXPECT_FALSE(plain->reload->is_visible());
  // Reloading returns the 7 bullets left in the pack to the stock: 200 + 7 = 207 with an empty
  // pack. That report is still on the first level at the end, because the later gun reports to the
  // other one.
  plain->reloadFun();
  plain->setIsUsing(true);

  level->id = 999;
  const auto mighty = cannon();
  mighty->setType(2);
  mighty->setIsUsing(true);
  EXPECT_EQ(siege->shown, std::pair(0, 207));
  EXPECT_EQ(endless->shown, std::pair(0, 8888));
}

TEST_F(CannonTest, TheFortressShowsTheHitPointsOfItsLevel) {
  const auto walls = spawn<fortress>("fortress", {});
  // The picture changes below 95 and below 60, and both limits belong to the healthier picture.
  // The order also goes back up, to show that it recovers with the hit points.
  for (const auto& [hit_points, shown] : {std::pair{94.9, "attack2_down"},
                                          {59.9, "attack3_down"},
                                          {60.0, "attack2_down"},
                                          {95.0, "attack1_down"}}) {
    siege->hit_points = hit_points;
    game->seconds(1);
    EXPECT_EQ(playing(*walls), shown) << hit_points;
  }
  level->id = 999;
  endless->hit_points = 0;
  game->seconds(1);
  EXPECT_EQ(playing(*walls), "attack3_down");

  game->frames(7);
  const auto& slot = dynamic_cast<Sprite&>(*walls->get_real_sprite()->children().front());
  // A copy, because the slot's frame changes while the animation runs.
  const Rect second_frame = slot.frame().rect;
  // Setting the state it already has must leave the running loop where it is.
  walls->set_state("attack3");
  EXPECT_EQ(slot.frame().rect, second_frame);
  walls->Update();
  EXPECT_NE(slot.frame().rect, second_frame) << "only its tick starts the loop afresh";
}

struct Hero : Avatar {
  using Avatar::Avatar;
  void set_avatar_model() override { load_model(); }
};

// A target that can be hit but never moves of its own accord when struck, so many blows in a row
// meet the same distance and direction.
struct Dummy : MobileCreature, Hittable {
  // How far, how fast, and whether through the air.
  using Knock = std::tuple<double, double, bool>;

  using MobileCreature::MobileCreature;
  void play_beattack_effect() override { ++flinches; }
  void hit_back(Vec2 attacker, double distance, double direction, bool flies) override {
    // Notes the speed in force at the blow and puts 50 back. A recorded 50 therefore means the
    // blow left the speed alone, while 1000 means it was set before this call.
    knocks.emplace_back(distance, std::exchange(m_speed, 50), flies);
    last = {attacker, direction};
  }

  int flinches = 0;
  std::vector<Knock> knocks;
  std::pair<Vec2, double> last;
};

class SpellTest : public ActorsTest {
 protected:
  // The chest is 60 above the feet and is where shots start. The aim is straight above both, so a
  // shot without a turn keeps its x.
  static constexpr Vec2 kFeet{300, 300};
  static constexpr Vec2 kChest{300, 360};
  static constexpr Vec2 kAim{300, 660};

  SpellTest() {
    // A type has to be registered before spawn() can make it by name.
    actors().entity_manager.register_type<Hero>("PlayerAvatar");
    actors().entity_manager.register_type<Dummy>("Dummy");
    hero = spawn<Hero>("PlayerAvatar", kFeet);
    hero->set_avatar_model();
    dummy = spawn<Dummy>("Dummy", {300, 500});
  }

  SpellManager& spells = actors().spell_manager;
  std::shared_ptr<Hero> hero;
  std::shared_ptr<Dummy> dummy;
};

TEST_F(SpellTest, TheComboGoesRoundAndShakesTheCameraOnItsFirstAndThirdBlow) {
  const auto camera = world().camera(world().create_camera());
  for (const int step : {1, 2, 3, 1, 2}) {
    // The shake leaves its offset behind when no frame runs, so it is cleared before each blow.
    camera->set_offset({});
    spells.get_step_attack(*hero);
    EXPECT_EQ(playing(*hero), fmt::format("attack{}_down", step));
    EXPECT_EQ(camera->get_offset().y, step == 2 ? 0 : 8);
  }
  EXPECT_EQ(heard("sounds/gongji.mp3"), 5);
}

TEST_F(SpellTest, EachBlowKnocksBackByItsOwnMeasureAndTheThirdSometimesSendsFlying) {
  using Knock = Dummy::Knock;
  // Each row gives a blow, the knock of its first two hits and that of its third. The third may
  // turn into the flight below instead.
  const std::tuple<decltype(&SpellManager::do_attack_pos), Knock, Knock> kBlows[]{
      {&SpellManager::do_attack_pos, {50, 50, false}, {100, 1000, false}},
      {&SpellManager::do_attack_pos_fs, {50, 50, false}, {100, 1000, false}},
      {&SpellManager::do_attack_bullet, {40, 50, false}, {50, 800, false}},
      {&SpellManager::do_attack_bullet_fs, {80, 50, false}, {120, 800, false}}};
  const Knock flight{250, 1400, true};
  // This creature is not Hittable, so the blows must pass it over and leave its speed at 50.
  const auto bystander = spawn("MobileCreature", {});
  const SpellManager::Targets targets{77, bystander->m_id, dummy->m_id};

  int flights = 0;
  for (const auto& [blow, usual, third] : kBlows) {
    for (int combo = 0; combo < 100; ++combo) {
      dummy->knocks.clear();
      // Three blows bring the combo back to its first step, so each round starts alike. No frame
      // runs, so the hero stays at his feet's starting point although the close blows tell him to
      // step forward.
      for (int i = 0; i < 3; ++i) std::invoke(blow, spells, *hero, kAim, 2, targets);
      ASSERT_THAT(dummy->knocks, ElementsAre(usual, usual, testing::AnyOf(third, flight)));
      flights += dummy->knocks.back() == flight;
    }
  }
  // Four kinds of blow with 100 combos each give 400 third hits; 120 flights amount to a chance of
  // 0.3.
  EXPECT_NEAR(flights, 120, 25);
  EXPECT_EQ(dummy->flinches, 1200);
  EXPECT_EQ(dummy->last, std::pair(kFeet, pi / 2));
  EXPECT_EQ(bystander->m_speed, 50);
}

TEST_F(SpellTest, TheCloseBlowsStepForward) {
  spells.do_attack_pos(*hero, kAim, 0, {dummy->m_id});
  // The step is 54 long towards the aim. Further down the same step to the left ends at 300 - 54 =
  // 246.
  EXPECT_THAT((Vec2{hero->m_nextx, hero->m_nexty}), IsAt(Vec2{300, 354}));
  game->frames(1);
  EXPECT_THAT(labels(), ElementsAre("HP-100"));
  game->seconds(2);
  EXPECT_NEAR(hero->get_position().y, 354, 5);

  hero->set_position(kFeet);
  spells.do_attack_pos_fs(*hero, {0, 300}, 0, {});
  const auto slash = effects("models/effect3_1.png").at(0);
  EXPECT_EQ(slash->position(), (Vec2{300, 350}));
  EXPECT_EQ(slash->rotation(), -90);
  // Arriving ends the roll, but the combo flag keeps the walking state from being replaced.
  hero->is_rolling = hero->in_lianji = true;
  game->seconds(2);
  EXPECT_NEAR(hero->get_position().x, 246, 5);
  EXPECT_FALSE(hero->is_rolling);
  EXPECT_EQ(hero->state(), "walk") << "stopping does not interrupt a combo";
}

TEST_F(SpellTest, FansSpreadToAlternateSidesAndAreCutShortByAnEmptyPool) {
  spells.do_attack_bullet(*hero, kAim, 4, {});
  game->seconds(0.5);
  const auto arrows = effects("images/aa.png");
  const std::array turns{0, 10, -10, 20, -20};
  ASSERT_EQ(arrows.size(), turns.size());
  for (std::size_t i = 0; i < turns.size(); ++i) {
    // A turn is measured clockwise from straight up, so sine gives x and cosine y. After half a
    // second an arrow is 150 away, which makes 300 a second.
    const Vec2 way{std::sin(to_radians(turns[i])), std::cos(to_radians(turns[i]))};
    EXPECT_THAT(arrows[i]->position(), IsAt(kChest + way * 150));
    EXPECT_NEAR(arrows[i]->rotation(), 90 + turns[i], 1e-9);
  }

  // A fan has seven shots and the pool twenty: the third fan gets only six and the fourth none.
  for (const std::size_t in_flight : {7, 14, 20, 20}) {
    spells.do_attack_bullet_fs(*hero, kAim, 4, {});
    game->frames(1);
    EXPECT_EQ(effects("images/good.png").size(), in_flight);
  }
  game->seconds(0.25);
  EXPECT_THAT(effects("images/good.png"), IsEmpty());
  // With 0 as the last argument the fan adds no shot, so the count below is that of the second
  // call alone.
  spells.do_attack_bullet_fs(*hero, kAim, 0, {});
  spells.do_attack_bullet_fs(*hero, kAim, 4, {});
  game->frames(1);
  EXPECT_EQ(effects("images/good.png").size(), 7);
  // Spent shots stay in the layer for reuse, twenty for each of the two pictures, so this count
  // does not grow with the number of fans.
  EXPECT_EQ(world().layer_manager->get_layer_effect().children().size(), 40);
}

TEST_F(SpellTest, TheWideFansReachSixtyDegreesToEitherSideAtTheirSpeed) {
  for (const auto& [pool, picture] : {std::pair{&actors().bullet_ball_manager, "images/good.png"},
                                      {&actors().bullet_bed_manager, "images/bed.png"},
                                      {&actors().bullet_begin_manager, "images/begin.png"}}) {
    pool->play_fly_item(*hero, kAim, 2);
    game->seconds(0.25);
    const auto shots = effects(picture);
    // Shots 5 and 6 are the outermost pair: 150 * sin 60 = 75 * sqrt(3) across and 150 * cos 60 =
    // 75 up. They cover that in a quarter of a second, twice the arrows' speed.
    EXPECT_THAT(shots.at(5)->position(), IsAt(kChest + Vec2{75 * std::sqrt(3), 75})) << picture;
    EXPECT_THAT(shots.at(6)->position(), IsAt(kChest + Vec2{-75 * std::sqrt(3), 75})) << picture;
  }
}

TEST_F(SpellTest, ACastBallLandsAsARisingLabelEvenOnATargetThatHasGone) {
  spells.do_cast_spell(*hero, *dummy);
  EXPECT_EQ(playing(*hero), "attack_up");
  // The fixture's own pointer is given up too, so the ball has to do without the target while it
  // is still to fly.
  world().destroy_entity(std::exchange(dummy, nullptr)->m_id);
  game->frames(17);
  EXPECT_THAT(effects("images/ball.png"), IsEmpty());
  game->frames(7);
  // Halfway between the hero's chest at 360 and the same height on the target, 500 + 60 = 560.
  EXPECT_THAT(effects("images/ball.png").at(0)->position(), IsAt(Vec2{300, 460}));
  game->frames(7);
  EXPECT_THAT(effects("images/ball.png"), IsEmpty());
  EXPECT_THAT(labels(), ElementsAre("HP-100"));
  game->frames(23);
  EXPECT_THAT(labels(), IsEmpty());
  EXPECT_EQ(world().layer_manager->get_layer_effect().children().at(10)->position(),
            (Vec2{300, 680}));
}

TEST_F(SpellTest, RainHurtsWithoutKnockingBackAndTheScreenSkillScattersFiveEffects) {
  spells.do_attack_firerain(*hero, kAim, {dummy->m_id, 77});
  game->frames(1);
  EXPECT_EQ(effects("models/effect2_1.png").at(0)->position(), kAim);
  EXPECT_THAT(labels(), ElementsAre("HP-200"));
  EXPECT_THAT(dummy->knocks, IsEmpty());
  EXPECT_EQ(heard("sounds/gongji.mp3"), 1);

  actors().skill_manager.playAllScreenEff();
  // Five new effects and the one the rain left a frame ago.
  EXPECT_EQ(effects("models/effect2_1.png").size(), 6);
  game->seconds(0.3);
  EXPECT_THAT(effects("models/effect2_1.png"), IsEmpty());
}

TEST_F(SpellTest, AFireBallHurtsEachActorOnItsWayOnceAndNeverThePlayer) {
  spawn("Dummy", {350, 500});
  // Counted before the launch, so the check after the flight shows that the ball left no timer
  // behind.
  const auto timers = game->engine().scheduler.entries().size();
  spells.do_attack_fireball(*hero, kAim);
  // Labels fade while the ball is still flying, so the loop keeps the highest count instead of
  // looking once at the end.
  std::size_t most_labels = 0;
  for (int i = 0; i < 59; ++i) {
    game->frames(1);
    most_labels = std::max(most_labels, labels().size());
  }
  EXPECT_EQ(most_labels, 1);
  EXPECT_EQ(effects("models/effect6_1.png").size(), 1);
  game->frames(1);
  EXPECT_THAT(effects("models/effect6_1.png"), IsEmpty());
  EXPECT_EQ(game->engine().scheduler.entries().size(), timers);

  world().fireball("effect6")->destroy();
  world().fireball("effect6")->moveto(kAim);  // still waiting when the game ends
  game->frames(1);
}

TEST_F(SpellTest, TheFireBirdStrikesTheCircleInFrontAndLeavesTheComboAlone) {
  // The call takes no list of targets, so the spell finds them itself: the dummy 200 ahead is
  // struck, this one 401 ahead is not.
  const auto beyond = spawn<Dummy>("Dummy", {300, 701});
  spells.do_attack_firebird(*hero, kAim);
  EXPECT_EQ(playing(*hero), "attack1_up");
  EXPECT_EQ(effects("models/effect1_1.png").size(), 1);
  EXPECT_THAT(dummy->knocks, ElementsAre(testing::AnyOf(Dummy::Knock{150, 400, false},
                                                        Dummy::Knock{250, 1400, true})));
  EXPECT_THAT(beyond->knocks, IsEmpty());
  EXPECT_EQ(hero->attack_step, 1);
}

TEST_F(SpellTest, TheMenusChooseSkillAndCareer) {
  actors().spell_menu_manager.create_skillbtn();
  for (const auto& [y, skill] : {std::pair{300.0, 10002}, {400.0, 10003}, {500.0, 10001}}) {
    // The hero is sent walking first, to show that choosing a skill also halts him.
    hero->move(kAim);
    game->tap({200, y});
    EXPECT_EQ(hero->prepare_skill, skill);
    EXPECT_FALSE(hero->m_driver->m_moving);
  }
  // The order makes each tap a real change of career, and each change must build a new sprite.
  for (const int career : {3, 1, 2}) {
    const auto before = hero->get_real_sprite();
    game->tap({100.0 + 100 * career, 600});
    EXPECT_EQ(hero->career, career);
    EXPECT_NE(hero->get_real_sprite(), before);
    EXPECT_EQ(playing(*hero), "stand_up");
  }
  // With a player that is no avatar, the tap on career 1 must leave the hero at career 2.
  world().player(dummy);
  game->tap({200, 600});
  EXPECT_EQ(hero->career, 2);
}

}  // namespace
}  // namespace qm
