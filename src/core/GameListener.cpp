/*
 * Keeps weak references to functions in lists chosen by two strings, and calls a list's functions
 * in the order they were added. Adding, removing and calling reach their list through filed_under,
 * which first drops the entries whose function has died, so a list is tidied whenever it is used.
 * Asking for an unknown pair creates an empty list.
 */
#include "core/GameListener.h"

#include <algorithm>

#include "engine/base/log.h"

namespace qm {
namespace {

auto is(const GameListener::Listener& listener) {
  return [&listener](const auto& filed) { return filed.lock() == listener; };
}

}  // namespace

GameListener::Listeners& GameListener::filed_under(std::string_view main_event,
                                                   std::string_view sub_event) {
  Listeners& listeners = m_listener_list[std::string(main_event)][std::string(sub_event)];
  std::erase_if(listeners, [](const auto& filed) { return filed.expired(); });
  return listeners;
}

void GameListener::add_listener(std::string_view main_event, std::string_view sub_event,
                                const Listener& added) {
  Listeners& listeners = filed_under(main_event, sub_event);
  if (std::ranges::any_of(listeners, is(added))) return;
  listeners.push_back(added);
  cclog("addListener {}/{}", main_event, sub_event);
}

void GameListener::remove_listener(std::string_view main_event, std::string_view sub_event,
                                   const Listener& removed) {
  if (std::erase_if(filed_under(main_event, sub_event), is(removed)) > 0) {
    cclog("removeListener {}/{}", main_event, sub_event);
  }
}

void GameListener::on_event(std::string_view main_event, std::string_view sub_event,
                            TouchPhase phase, double x, double y) {
  // Walks a copy, because a called function may add or remove entries and so invalidate iterators
  // into the real list.
  for (const auto& filed : Listeners(filed_under(main_event, sub_event))) {
    const Listener listener = filed.lock();
    // A listener that died during this event is null here. filed_under has just dropped the
    // expired entries, so null matches none of them and is not dereferenced.
    if (std::ranges::any_of(filed_under(main_event, sub_event), is(listener))) {
      (*listener)(phase, x, y);
    }
  }
}

}  // namespace qm
