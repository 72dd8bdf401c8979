#pragma once

#include <string>

namespace qm {

// The bridge to the device's other programs. A host has one for the whole run, or none.
class AndroidHelper {
 public:
  virtual ~AndroidHelper() = default;

  // Saves a screenshot under that file name and gives its path, or "" when it cannot.
  virtual std::string SaveScreen(const std::string& name) = 0;
  virtual void wxShareToFriends(const std::string& path) = 0;
  virtual void OpenWebURL(const std::string& address) = 0;
  virtual void vibrator(int milliseconds) = 0;
};

}  // namespace qm
