#pragma once

#include "screens/LayoutWindow.h"

namespace qm {

// The new-title popup, "newtitle". Every show pays the title's gold, so it is shown only for a
// title that is not held yet.
class DlgNewTitle : public LayoutWindow {
 public:
  explicit DlgNewTitle(GameWorld& world);

  void show() override;
  void setItemData();
  const std::string& get_title() const;
  void GetTools() { ui().hide_window("newtitle"); }
  void Close() {}
};

}  // namespace qm
