#pragma once

#include <any>

#include "core/GameWorld.h"

namespace qm {

// The base of every window. A window is made once and kept for the whole run; hiding it only takes
// its view off the screen, so an override of show() refreshes whatever may have changed since.
class Dlgbase {
 public:
  explicit Dlgbase(GameWorld& world, std::shared_ptr<Node> root = nullptr)
      : view(std::move(root)), world_(world) {}
  Dlgbase(const Dlgbase&) = delete;
  virtual ~Dlgbase();

  // The form in which the registry holds a window class.
  template <std::derived_from<Dlgbase> Window = Dlgbase>
  static std::unique_ptr<Dlgbase> create(GameWorld& world) {
    return std::make_unique<Window>(world);
  }

  void setPosition(Vec2 position);
  std::optional<Vec2> getPosition() const;
  void setAnchorPoint(Vec2 anchor);
  void onshow(Node& parent);

  // Overrides call these first. A window that is showing keeps its place in the stack.
  virtual void show();
  virtual void onhide();
  virtual void distroy();

  bool isBeShowing() const { return isShowing; }
  void setshow(std::any value);

  std::shared_ptr<Node> view;
  std::any data;

 protected:
  GameWorld& world_;

 private:
  bool isShowing = false;
};

}  // namespace qm
