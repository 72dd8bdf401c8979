#pragma once

#include <array>

#include "engine/store/LocalStore.h"

namespace qm {

// The stored run of consecutive days behind the daily award. Days count from 1; a date is YYYYMMDD,
// and 0 for a day not yet reached.
class LoginRun {
 public:
  static constexpr int kDays = 7;
  using Dates = std::array<std::int64_t, kDays>;

  explicit LoginRun(LocalStore& store) : store_(store) {}

  Dates dates() const;
  void set_date(int day, int date);
  bool is_claimed(int day) const;
  void set_claimed(int day, bool is_claimed);
  // Forgets the run and begins one on that date.
  void restart(int date);

  // The first day that has the date, or 0.
  static int day_of(const Dates& dates, std::int64_t date);

 private:
  LocalStore& store_;
};

}  // namespace qm
