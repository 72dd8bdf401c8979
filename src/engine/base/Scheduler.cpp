/*
 * Holds its entries weakly, so that dropping the ticket ends the calls, and on each step counts
 * the live ones up and calls those whose interval is full.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>

namespace qm {

Scheduler::Ticket Scheduler::every(double seconds, Function function, Origin origin) {
  auto ticket =
      std::make_shared<Entry>(std::move(function), std::max(1, steps_in(seconds)), 0, origin);
  entries_.push_back(ticket);
  return ticket;
}

void Scheduler::step() {
  std::erase_if(entries_, [](const auto& entry) { return entry.expired(); });
  // By index, and only as far as the list went before: the functions add entries.
  for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
    // Keeps the entry alive through its own call, even if the function drops the ticket. One
    // dropped earlier in this step is skipped.
    const Ticket entry = entries_[i].lock();
    if (!entry || ++entry->waited < entry->interval) continue;
    entry->waited = 0;
    entry->function(entry->interval * kStepSeconds);
  }
}

std::vector<std::shared_ptr<const Scheduler::Entry>> Scheduler::entries() const {
  std::vector<std::shared_ptr<const Entry>> alive;
  for (const auto& entry : entries_) {
    if (auto ticket = entry.lock()) alive.push_back(std::move(ticket));
  }
  return alive;
}

}  // namespace qm
