/*
 * Wraps an engine label so that it can be used like the other widgets built in code. The label is
 * itself the view, so text settings made through LabelBMFont and the position and scale set
 * through view act on one node.
 */
#pragma once

#include "engine/Assets.h"
#include "engine/text/Label.h"
#include "ui/AbstractNode.h"

namespace qm {

// A bitmap-font label that is placed by its bottom-left corner.
class ExtLabelFont : public AbstractNode {
 public:
  explicit ExtLabelFont(std::shared_ptr<Label> label) : LabelBMFont(std::move(label)) {
    // Has to come before setAnchorPoint(), which does nothing while there is no view.
    view = LabelBMFont;
    setAnchorPoint({0, 0});
  }

  static std::shared_ptr<ExtLabelFont> create(Assets& assets, std::string text,
                                              std::string_view font) {
    return std::make_shared<ExtLabelFont>(
        std::make_shared<Label>(assets.bitmap_font(font), std::move(text)));
  }

  void setString(std::string text) { LabelBMFont->set_text(std::move(text)); }
  void setAlignment(Alignment alignment) { LabelBMFont->set_alignment(alignment); }
  void setWidth(double width) { LabelBMFont->set_wrap_width(width); }
  void setLineBreakWithoutSpace(bool is_allowed) { LabelBMFont->set_break_anywhere(is_allowed); }
  void setScale(double scale) { view->set_scale(scale); }
  // Keeps the other axis: on a scale of {2, 3}, setScaleX(1) gives {1, 3}.
  void setScaleX(double scale) { view->set_scale({scale, view->scale().y}); }
  void setScaleY(double scale) { view->set_scale({view->scale().x, scale}); }

  const std::shared_ptr<Label> LabelBMFont;
};

}  // namespace qm
