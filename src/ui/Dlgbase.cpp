/*
 * Puts a window's view on the UI layer and takes it off again, with isShowing guarding against a
 * second add. Without a view there is nothing to show, and isShowing stays false.
 */
#include "ui/Dlgbase.h"

#include "core/LayerManager.h"

namespace qm {
namespace {

// All windows share it, so the one shown last lies on top.
constexpr int kWindowDepth = 10;

}  // namespace

// A destructor does not reach overrides, which the qualified name makes plain.
Dlgbase::~Dlgbase() { Dlgbase::onhide(); }

void Dlgbase::setPosition(Vec2 position) {
  if (view) view->set_position(position);
}

std::optional<Vec2> Dlgbase::getPosition() const {
  return view ? std::optional(view->position()) : std::nullopt;
}

void Dlgbase::setAnchorPoint(Vec2 anchor) {
  if (view) view->set_anchor(anchor);
}

void Dlgbase::onshow(Node& parent) {
  if (view) parent.add_child(view);
}

void Dlgbase::show() {
  if (!view || isShowing) return;
  world_.layer_manager->get_layer_ui().add_child(view, kWindowDepth);
  view->set_position(kScreenCentre);
  isShowing = true;
}

void Dlgbase::onhide() {
  if (view) view->remove_from_parent();
  isShowing = false;
}

void Dlgbase::distroy() { Dlgbase::onhide(); }

void Dlgbase::setshow(std::any value) {
  // Stored first, so that an override of show() can already read it.
  data = std::move(value);
  show();
}

}  // namespace qm
