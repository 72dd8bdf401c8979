#pragma once

#include "ui/Dlgbase.h"

namespace qm {

// What the battle needs of the window "fight".
class BattleDisplay : public Dlgbase {
 public:
  using Dlgbase::Dlgbase;

  // The intro is over.
  virtual void show_prees() = 0;
};

}  // namespace qm
