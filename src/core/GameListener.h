#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Touch.h"

namespace qm {

// Functions filed under a main event and a sub event. Touches on the model layer are the one event.
class GameListener {
 public:
  static constexpr std::string_view MAIN_EVENT_MODEL_LAYER = "MODEL_LAYER";
  static constexpr std::string_view SUB_EVENT_TOUCH = "TOUCH";

  using Function = std::function<void(TouchPhase, double x, double y)>;
  // The pointer tells one function from another. The registry does not own it: a function that its
  // owner has dropped is no longer called.
  using Listener = std::shared_ptr<const Function>;

  void init() { m_listener_list.clear(); }
  // A function is filed at most once under a pair.
  void add_listener(std::string_view main_event, std::string_view sub_event, const Listener& added);
  void remove_listener(std::string_view main_event, std::string_view sub_event,
                       const Listener& removed);
  // A function filed meanwhile waits for the next event; one removed meanwhile is not called.
  void on_event(std::string_view main_event, std::string_view sub_event, TouchPhase phase, double x,
                double y);

 private:
  using Listeners = std::vector<std::weak_ptr<const Function>>;

  Listeners& filed_under(std::string_view main_event, std::string_view sub_event);

  std::map<std::string, std::map<std::string, Listeners>> m_listener_list;
};

}  // namespace qm
