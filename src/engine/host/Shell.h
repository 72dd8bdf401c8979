#pragma once

#include <string>

namespace qm {

// What the game may ask of the program around it.
class Shell {
 public:
  virtual ~Shell() = default;

  virtual void quit() = 0;
  virtual void show_message(const std::string& title, const std::string& text) = 0;
};

}  // namespace qm
