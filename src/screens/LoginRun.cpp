/*
 * Keeps the seven-day run in the local store, as one date and one claimed flag for each day.
 */
#include "screens/LoginRun.h"

#include <fmt/core.h>

#include <algorithm>

namespace qm {
namespace {

std::string date_key(int day) { return fmt::format("awardDaily_{}", day); }
// Day 3 gives `awardDaily_3_isOpend`. The spelling is part of the stored key; changing it would
// lose the saved claims.
std::string claimed_key(int day) { return date_key(day) + "_isOpend"; }

}  // namespace

LoginRun::Dates LoginRun::dates() const {
  Dates dates;
  for (int day = 1; day <= kDays; ++day) dates[day - 1] = store_.get_integer(date_key(day));
  return dates;
}

void LoginRun::set_date(int day, int date) { store_.set_integer(date_key(day), date); }

bool LoginRun::is_claimed(int day) const { return store_.get_bool(claimed_key(day)); }

void LoginRun::set_claimed(int day, bool is_claimed) {
  store_.set_bool(claimed_key(day), is_claimed);
}

void LoginRun::restart(int date) {
  for (int day = 1; day <= kDays; ++day) {
    set_date(day, day == 1 ? date : 0);
    set_claimed(day, false);
  }
}

int LoginRun::day_of(const Dates& dates, std::int64_t date) {
  const auto found = std::ranges::find(dates, date);
  // Looking for date 0 finds the first day not yet reached: 3 after two days.
  return found == dates.end() ? 0 : static_cast<int>(found - dates.begin()) + 1;
}

}  // namespace qm
