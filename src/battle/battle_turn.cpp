// What a shot does once it has arrived: the match, the tools, and the points, praise and anger that
// they earn.
#include "battle/ballgun.h"
#include "battle/battle.h"
#include "battle/fallayer.h"
#include "battle/fallball.h"
#include "core/Effect.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/text/Label.h"
#include "progress/GamePlayer.h"

namespace qm {
namespace {

constexpr std::size_t kSmallestMatch = 3;
constexpr double kBurstDelay = 0.1;
constexpr double kAngerBombRadius = 80;
constexpr int kShakeFrames = 61;
// Bubbles removed by one shot.
constexpr int kGoodShot = 10;
constexpr int kGreatShot = 15;
constexpr int kHighestComboSound = 4;

// 3 earn 300, 4 earn 500, 5 earn 800, and each further bubble 100 more than the one before.
std::int64_t match_value(std::int64_t bubbles) {
  // Worked through: 3 bubbles give 50 * 1 * 2 + 200 = 300, and 5 give 50 * 3 * 4 + 200 = 800.
  return bubbles < 3 ? kPointsPerBubble * bubbles : 50 * (bubbles - 2) * (bubbles - 1) + 200;
}

Action pop_up(double scale, double period, double stay) {
  return sequence(ease_elastic_out(scale_to(0.5, scale), period), delay(stay), remove_self());
}

}  // namespace

void battle::hit_respeend(double speed) { round_->fallayer->set_respeed(speed); }

// A group that already has members is walked as it stands, and the landed bubble is then not added
// to it. The walk uses an index and reads the size afresh, because check_willbomb is handed the
// group to extend, and growth could invalidate an iterator.
void battle::check_bomb(std::shared_ptr<hitchball> landed) {
  Bubbles& group = round_->bomblist;
  if (group.empty()) {
    landed->set_willbomb(true);
    group.push_back(std::move(landed));
  }
  // The group grows while it is walked.
  for (std::size_t i = 0; i < group.size(); ++i) group[i]->check_willbomb(group);
  go_bomb();
}

// Expects at least one bubble in the group. A match leaves the group filled for ball_bomb, which
// runs 0.1 seconds later; a miss takes the marks back, empties the group so that the next
// check_bomb can start a new one, and ends the turn at once.
void battle::go_bomb() {
  Bubbles& group = round_->bomblist;
  group.front()->hit_fly1();
  if (group.size() >= kSmallestMatch) {
    // The battle starts at 0, so its second match in a row reaches 2 and earns badge and bonus.
    // After a miss the count is -1, and three matches are needed: 0, 1, 2.
    ++round_->combo;
    return round_->dealybomb.start_once(kBurstDelay, [this] { ball_bomb(); });
  }
  round_->combo = -1;
  for (const auto& member : group) member->set_willbomb(false);
  group.clear();
  just_needcheckfull();
}

void battle::ball_bomb() {
  Bubbles& group = round_->bomblist;
  round_->lastball = group.front()->get_position();
  if (round_->combo > 1) showcombo(*round_->lastball);
  for (int place = 1; const auto& member : group) {
    member->leave_field();
    member->big_bomb(place++);
  }
  const int count = static_cast<int>(group.size());
  round_->lableNum += count;
  totelScore(count, true);
  group.clear();
  // The fall test follows at once, so a reward taken out in this turn need not ask for a second
  // one.
  set_needcheckfull(false);
  world_.battle_manager->set_willfall();
}

void battle::set_needcheckfull(bool is_needed) { round_->needcheckfull = is_needed; }

void battle::just_needcheckfull() {
  if (!round_->needcheckfull) return fall_over();
  set_needcheckfull(false);
  world_.battle_manager->set_willfall();
}

void battle::bomb_hit(const hitchball& bomb) {
  GamePlayer& player = *world_.player_manager;
  const bool is_anger = bomb.get_type() == ItemId::anger_bomb;
  const double radius = is_anger ? kAngerBombRadius : player.getItem_num(ItemId::bomb);
  // Emptied before the sweep: add_anger ignores points while the meter is full, so bubbles that
  // this blast brings down can count towards the next bomb.
  if (is_anger) add_anger(-1);

  const auto blast = world_.effect("bubblebigbombeff");
  blast->set_parent(round_->fallayer->get_layer());
  blast->set_position(bomb.get_position());
  blast->set_scale(is_anger ? 1.1 : player.getItemlevelbyId(ItemId::bomb));
  blast->play("bubblebigbomb", true, 0);
  play("sounds/bigbomb.mp3");
  go_shake();

  const Bubbles swept = world_.battle_manager->get_hb_bydis(bomb, radius);
  for (const auto& bubble : swept) {
    bubble->leave_field();
    bubble->just_big_bombhit();
  }
  round_->lableNum += static_cast<int>(swept.size());
  // Should nothing fall, the shot's praise stands by the blast.
  round_->lastball = bomb.get_position();
  // A blast earns the flat price without a combo bonus, so 7 bubbles give 700. The combo itself
  // stays as it was.
  totelScore(static_cast<int>(swept.size()), false);
  world_.battle_manager->set_willfall();
}

void battle::go_shake() {
  round_->shake = 3;
  round_->onshake = 0;
  // A blast during a shake only restarts the count; the timer that is running carries on.
  if (round_->shaketimer.isIdle()) round_->shaketimer.start(0, [this] { shake_step(); });
}

// From the middle the view goes 3, 6, 3, 0, -3, -6, -3, 0 and so on. After 61 such steps it stands
// at -3, so the last call has to put it back by hand.
void battle::shake_step() {
  if (++round_->onshake > kShakeFrames) {
    round_->shaketimer.stop();
    return view().set_position({});
  }
  const double x = view().position().x;
  // Always back towards the middle, also when a second blast has just reset the step.
  if (std::abs(x) > 5) round_->shake = std::copysign(round_->shake, -x);
  view().set_position({x + round_->shake, 0});
}

void battle::set_freeze() {
  round_->fallayer->setfreeze(world_.player_manager->getItem_num(ItemId::ice));
}

void battle::showWave() {
  hit_respeend(world_.player_manager->getItem_num(ItemId::wave));
  const auto wave = world_.effect("waveff");
  wave->set_parent(view());
  wave->set_position(kScreenCentre);
  wave->play("waveff", true, 0);
  keep(wave->get_real_sprite());
}

void battle::addfloatItem(RewardKind kind, Vec2 point) {
  // Rewards that have arrived are dropped here and not in their own callback, which would destroy
  // the object it runs in. The flight's callback keeps the reward's address, so the container must
  // not move its elements; a list does not.
  std::erase_if(round_->rewards, std::mem_fn(&floatItem::is_removed));
  floatItem& reward = round_->rewards.emplace_back(world_, kind);
  reward.set_parent(interface());
  reward.set_position(on_screen(point));
  reward.go_float();
}

void battle::addfallball(const ball& fallen, int place) {
  const auto copy = std::make_shared<fallball>(world_);
  copy->setface(fallen.getface());
  copy->set_parent(interface());
  copy->set_position(on_screen(fallen.get_position()));
  copy->go_fall(place);
  std::erase_if(round_->falling, std::mem_fn(&ball::is_removed));
  round_->falling.push_back(copy);
}

void battle::totelScore(int bubbles, bool is_match) {
  // go_bomb has counted this match already: four bubbles at combo 3 earn 500 + 300.
  const int bonus = round_->combo > 1 ? kPointsPerBubble * round_->combo : 0;
  world_.battle_manager->score +=
      is_match ? match_value(bubbles) + bonus : kPointsPerBubble * bubbles;
}

void battle::showcombo(Vec2 point) {
  const auto badge =
      add_picture(round_->fallayer->get_layer(), "images/combo.png", point, kBadgeDepth, 0.1);
  play(fmt::format("sounds/combo{}.mp3", std::min(round_->combo, kHighestComboSound)));
  const auto count = std::make_shared<Label>(world_.engine.assets.bitmap_font("images/shuzi.fnt"),
                                             std::to_string(round_->combo));
  badge->add_child(count, 1)->set_position({100, 80});
  badge->run(pop_up(1, 0.2, 0.3));
}

void battle::fallnum(int bubbles, Vec2 point) {
  if (bubbles == -1) {
    round_->lableNum = 0;
    round_->lastball.reset();
    return;
  }
  // Nothing fell, so the praise goes 50 below the burst: a match of 12 alone shows the good label
  // there.
  if (bubbles == 0 && round_->lastball) {
    point = *round_->lastball - Vec2{0, 50};
    round_->lastball.reset();
  }
  round_->lableNum += bubbles;
  if (round_->lableNum < kGoodShot) return;
  showlable(point, round_->lableNum >= kGreatShot ? Praise::great : Praise::good);
}

void battle::showlable(Vec2 point, Praise praise) {
  point.x = std::clamp(point.x, 180.0, 580.0);
  // The praise's number picks the picture file. The full-meter label comes with a screen point,
  // the others with a field point that still needs the layer's offset.
  add_picture(interface(), fmt::format("images/lable{}.png", static_cast<int>(praise)),
              praise == Praise::full_meter ? point : on_screen(point), 10, 0.1)
      ->run(pop_up(0.6, 0.3, 0.5));
}

void battle::add_anger(int points) {
  int& anger = round_->anger;
  if (points != -1) {
    play("sounds/anger.wav");
    // The bomb was loaded when the meter filled; going on would load another with each further
    // point.
    if (anger == AngerMeter::kFull) return;
  }
  anger = points == -1 ? 0 : std::min(anger + points, AngerMeter::kFull);
  round_->meter->show(anger);
  if (anger < AngerMeter::kFull) return;
  round_->gun->insertItemball(ItemId::anger_bomb);
  showlable(kScreenCentre, Praise::full_meter);
}

}  // namespace qm
