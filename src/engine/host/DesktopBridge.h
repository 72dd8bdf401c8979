#pragma once

#include <functional>

#include "engine/host/AndroidHelper.h"

namespace qm {

class Engine;

// Has the desktop open a file or an address with the user's own program; no shell sees the text.
void open_on_desktop(const std::string& target);

// The bridge on a desktop: sharing a picture opens it, and nothing vibrates.
class DesktopBridge : public AndroidHelper {
 public:
  using Opener = std::function<void(const std::string& target)>;

  DesktopBridge(Engine& engine, Opener open) : engine_(engine), open_(std::move(open)) {}

  std::string SaveScreen(const std::string& name) override;
  void wxShareToFriends(const std::string& path) override;
  // Only http and https.
  void OpenWebURL(const std::string& address) override;
  void vibrator(int milliseconds) override;

 private:
  Engine& engine_;
  Opener open_;
};

}  // namespace qm
