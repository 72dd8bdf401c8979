#pragma once

#include <list>
#include <set>

#include "battle/AngerMeter.h"
#include "battle/BattleManager.h"
#include "battle/floatItem.h"
#include "core/GameListener.h"

namespace qm {

class ballgun;
class fallayer;

constexpr int kPointsPerBubble = 100;

// The controller: it builds a level on the model layer and leads each turn from the shot to
// fall_over(). One battle runs at a time, and one ball is in play at a time.
class battle {
 public:
  explicit battle(GameWorld& world);
  ~battle();

  // Starts the level `battleId` of the BattleManager, ending any battle that runs.
  void enter();
  // Ends everything of the battle, leaving nothing on screen and nothing waiting.
  void game_over();
  void restar() { enter(); }
  // The player's pause. The battle also holds still under the boss's banner and once it is decided,
  // and goes on only when no reason is left. A ball in flight flies on.
  void pause(bool is_paused);
  const battleConfig* get_battleData(int id) const;

  // From here on, only while a battle runs.

  // "Go" has played.
  bool is_past_intro() const;
  // Counts the shots.
  int turn() const;
  int get_combo() const;
  int get_anger() const;
  const ballgun& get_gun() const;
  const qm::fallayer& get_fallayer() const;
  double getfallyer_cy() const;

  // The player's means.
  void on_touch(TouchPhase phase, double x, double y);
  void go_change();
  void insert_item(ItemId tool);
  void showWave();
  void can_shoot(bool is_allowed);

  // For the field.
  void ready_go1();
  void boss_flyto();

  // The course of a turn.
  static constexpr double kLandingPush = 1.2;
  void hit_respeend(double speed = kLandingPush);
  void set_freeze();
  // Builds the match group of a bubble that has landed, and bursts it if it is three or more.
  void check_bomb(std::shared_ptr<hitchball> landed);
  void bomb_hit(const hitchball& bomb);
  // A reward was taken out of the field in this turn, so something may hang in the air.
  void set_needcheckfull(bool is_needed);
  // Ends the turn, with the fall test if that is needed.
  void just_needcheckfull();
  // The first decision stands. It takes effect at the next fall_over().
  void setWin(Outcome outcome);
  // The end of every turn: lets the player shoot again, or ends the level.
  void fall_over();

  // What leaves the field; the points are the field's.
  void addfloatItem(RewardKind kind, Vec2 point);
  void addfallball(const ball& fallen, int place);

  // A match is worth more the larger it is, and earns the combo's bonus.
  void totelScore(int bubbles, bool is_match);
  // Counts fallen bubbles towards the shot's praise and shows any that is due; -1 starts a shot.
  void fallnum(int bubbles, Vec2 point);
  // A full meter loads the anger bomb; -1 empties it.
  void add_anger(int points);

 private:
  enum class Hold { player, banner, decided };
  enum class Praise { full_meter = 0, good = 1, great = 2 };

  // All that belongs to one battle, and so dies with it.
  struct Round {
    Round(GameWorld& world, const battleConfig& level);
    ~Round();

    const battleConfig& battleCfg;
    Owned<Sprite> bg;
    Owned<Sprite> line;
    std::shared_ptr<Sprite> dpoint;
    std::optional<AngerMeter> meter;
    std::unique_ptr<qm::fallayer> fallayer;
    std::unique_ptr<qm::boss> boss;
    std::unique_ptr<ballgun> gun;
    GameListener::Listener touch;

    // Whatever is passing over the screen.
    std::vector<Owned<>> pictures;
    std::vector<std::shared_ptr<ball>> falling;
    std::list<floatItem> rewards;

    std::set<Hold> holds;
    bool is_past_intro = false;
    bool is_between_turns = false;
    int turn = 0;
    Bubbles bomblist;  // the match group
    bool needcheckfull = false;
    int combo = 0;  // matching shots in a row; a miss sets it back to -1
    int anger = 0;
    int lableNum = 0;              // bubbles that this shot has removed
    std::optional<Vec2> lastball;  // where its burst or blast began

    double shake = 0;
    int onshake = 0;
    timer deadtimer;
    timer dealybomb;
    timer shaketimer;
  };

  Node& view() const;
  Node& interface() const;
  Vec2 on_screen(Vec2 in_field) const { return in_field + Vec2{0, getfallyer_cy()}; }
  void play(const std::string& sound) const;
  // A picture that goes with the battle, if it has not removed itself before.
  std::shared_ptr<Sprite> add_picture(Node& parent, std::string_view name, Vec2 position, int depth,
                                      double scale);
  void keep(std::shared_ptr<Node> picture);

  void init_battle();
  void init_gun();
  void init_anger();
  void init_boss();
  void init_fallayer();
  void announce(std::string_view picture, std::function<void()> then);
  void ready_go2();
  void showdeadpoint();

  void touch_began(Vec2 point);
  void move_by_touch(Vec2 point) { touch_began(point); }
  void touch_ended(Vec2 point);
  void hold(Hold reason, bool applies);
  void refresh_launcher();

  void go_bomb();
  void ball_bomb();
  void go_shake();
  void shake_step();
  void showcombo(Vec2 point);
  void showlable(Vec2 point, Praise praise);

  void stop_play(std::string_view verdict);
  void showDead();
  void showWin();
  void win_eff();
  void burst_the_rest();

  GameWorld& world_;
  std::unique_ptr<Round> round_;
};

}  // namespace qm
