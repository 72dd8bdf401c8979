#pragma once

#include "engine/Engine.h"

namespace qm {

// Makes up Chinese names, and keeps the player's nickname on the device.
class NameMgr {
 public:
  explicit NameMgr(Engine& engine) : engine_(engine) {}

  // Reads the lists, once. Making a name sees to it.
  void init_data();
  std::string create_name();

  bool has_nick_name() const { return !get_nick_name().empty(); }
  std::string get_nick_name() const { return engine_.store.get_text("nick_name"); }
  void set_nick_name(std::string_view text) { engine_.store.set_text("nick_name", text); }

  std::vector<std::string> FIRST_NAME;  // the surnames, which come first
  std::vector<std::string> SECOND_NAME_MALE;
  std::vector<std::string> SECOND_NAME_FEMALE;

 private:
  Engine& engine_;
};

}  // namespace qm
