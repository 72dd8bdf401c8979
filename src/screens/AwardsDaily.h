#pragma once

#include "screens/LayoutWindow.h"
#include "screens/LoginRun.h"

namespace qm {

// The daily award, "awardaily": a reward for each day of a run of seven. A missed day, a clock set
// back and an eighth day each begin a new run. Claiming is the only way out.
class AwardsDaily : public LayoutWindow {
 public:
  explicit AwardsDaily(GameWorld& world);

  void show() override;

  // Works out which day of the run today is, and stores it.
  void init_data();
  static bool check_data(const LoginRun::Dates& dates, std::int64_t value);
  // The run's last date, or 0.
  std::int64_t get_last_login_time() const;
  // Stores today as the run's next day.
  void add_date_to_xml();
  void set_date_index();
  void set_first_login_date();

  void getfun() { goldfly(); }
  // Flies a copy of today's reward to the button.
  void goldfly();
  void get_dataOver() {}

 private:
  void claim();
  std::shared_ptr<Node> day_panel(int day) const;

  LoginRun run_{world_.engine.store};
  int currentDate = 0;
  int current_date_index = 0;  // today's day of the run; 0 while none is known
};

}  // namespace qm
