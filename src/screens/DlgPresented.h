#pragma once

#include "screens/LayoutWindow.h"

namespace qm {

// The gift notice, "press": it hands over a tool in one of the first nine battles, which whoever
// shows it has paused. No screen does. In the first five the display flies the tool to its button;
// in the four after those the display has no present, so the notice gives the tool it shows itself.
class DlgPresented : public LayoutWindow {
 public:
  explicit DlgPresented(GameWorld& world);

  void show() override;
  // Once for each show. With no battle running it only closes the notice.
  void GetCall();

 private:
  bool isClick = false;
};

}  // namespace qm
