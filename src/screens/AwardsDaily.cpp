/*
 * Runs the daily login window: it works out which day of a seven-day run today is, marks the days
 * and pays that day's reward. show calls init_data, which compares today with the dates kept in
 * run_ and then continues the run, restarts it or leaves it as it is. The outcome is
 * current_date_index, counted from 1, on which claim and goldfly depend; while it is 0 both do
 * nothing. Dates are numbers such as 20240301, and 0 marks a day not yet reached.
 */
#include "screens/AwardsDaily.h"

#include <chrono>

#include "engine/actions/actions.h"
#include "progress/GamePlayer.h"

namespace qm {
namespace {

struct Reward {
  int amount;
  ItemId tool = ItemId::none;  // none: gold
};

// Indexed by day minus 1: day 4 gives two bombs and day 7 five iron balls.
constexpr std::array<Reward, LoginRun::kDays> kRewards{
    {{10}, {20}, {50}, {2, ItemId::bomb}, {100}, {500}, {5, ItemId::iron}}};

// Goes through the calendar so that month and year ends come out right: 20240301 splits into 2024,
// 3 and 1 and gives 20240229, where subtracting 1 would give 20240300.
int day_before(int date) {
  using namespace std::chrono;
  const sys_days given = year(date / 10000) / (date / 100 % 100) / (date % 100);
  const year_month_day before = given - days(1);
  return int{before.year()} * 10000 + unsigned{before.month()} * 100 + unsigned{before.day()};
}

}  // namespace

AwardsDaily::AwardsDaily(GameWorld& world)
    : LayoutWindow(world, "CUI/quillmarsh/AwardsDaily.json") {
  on_click("getItem", [this] { claim(); });
}

std::shared_ptr<Node> AwardsDaily::day_panel(int day) const {
  return find(fmt::format("Panel_day_{}", day));
}

void AwardsDaily::show() {
  LayoutWindow::show();
  // Has to precede the loop, which reads the currentDate and the dates that it sets.
  init_data();
  for (int day = 0; const std::int64_t date : run_.dates()) {
    const auto panel = day_panel(++day);
    widget(*panel, "day2_1")->set_visible(date == currentDate);
    widget(*panel, "day2_2")->set_visible(date != 0 && date < currentDate);
  }
}

void AwardsDaily::init_data() {
  currentDate = world_.engine.clock.today();
  const auto begin_again = [this](std::string_view reason) {
    cclog("{}", reason);
    set_first_login_date();
  };
  if (run_.dates().front() == currentDate) begin_again("客官 第一天登录  重新算哦");

  const std::int64_t last = get_last_login_time();
  if (last == 0) return set_first_login_date();
  if (last == currentDate) {
    cclog("客官 您今日已经登录过了，请检查错误信息");
    // Today is already entered, so only its index is looked up and no date is added.
    return set_date_index();
  }
  // No empty slot means all seven days are used up. Tested after the same-day case, or else
  // opening the window again on day seven would start a new run at once.
  if (!check_data(run_.dates(), 0)) return begin_again("客官 第八天上线 重新算哦");
  // The last login lies in the future, as when the device's clock has been set back.
  if (last > currentDate) return begin_again("客官 您当前的日期有误");
  if (last != day_before(currentDate)) return begin_again("客官 你已经很多天没上线了");
  cclog("客官 你已经连续上线了哦");
  add_date_to_xml();
}

bool AwardsDaily::check_data(const LoginRun::Dates& dates, std::int64_t value) {
  return LoginRun::day_of(dates, value) != 0;
}

// The days are filled from the front, so the last date that is not 0 is the latest login; 0 means
// there has been none.
std::int64_t AwardsDaily::get_last_login_time() const {
  std::int64_t last = 0;
  for (const std::int64_t date : run_.dates()) {
    if (date != 0) last = date;
  }
  return last;
}

void AwardsDaily::add_date_to_xml() {
  // Looking up 0 finds a free day. If there is none the index becomes 0 and nothing is stored.
  current_date_index = LoginRun::day_of(run_.dates(), 0);
  if (current_date_index != 0) run_.set_date(current_date_index, currentDate);
}

void AwardsDaily::set_date_index() {
  current_date_index = LoginRun::day_of(run_.dates(), currentDate);
}

void AwardsDaily::set_first_login_date() {
  run_.restart(currentDate);
  current_date_index = 1;
}

void AwardsDaily::claim() {
  if (current_date_index == 0) return;
  // A tool of none means the amount is gold; otherwise it is added to that tool's count.
  const auto [amount, tool] = kRewards[current_date_index - 1];
  if (tool == ItemId::none) {
    player().add_gold(amount);
  } else {
    player().setItemAddCount(tool, amount);
  }
  run_.set_claimed(current_date_index, true);
  ui().hide_window("awardaily");
}

void AwardsDaily::goldfly() {
  if (current_date_index == 0) return;
  const auto prize = widget(*day_panel(current_date_index), "day_1_1");
  const auto copy = view->add_child(prize->clone());
  // The prize sits inside a day panel while the copy is a child of the view, so its place is
  // converted by way of the screen. The prize itself stays put, and the copy removes itself after
  // its flight of 0.3.
  copy->set_position(view->to_local(prize->screen_box().centre()));
  copy->run(sequence(move_to(0.3, find("getItem")->position()), remove_self()));
}

}  // namespace qm
