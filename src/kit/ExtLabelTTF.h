#pragma once

#include "engine/Engine.h"
#include "engine/text/Label.h"
#include "ui/AbstractNode.h"

namespace qm {

// A text with a black rim one point wide, placed by its centre.
class ExtLabelTTF : public AbstractNode {
 public:
  ExtLabelTTF(Engine& engine, std::string text, int points, Color color);

  // Neither the font's name nor the dimensions are used.
  static std::shared_ptr<ExtLabelTTF> create(Engine& engine, std::string text,
                                             std::string_view /*font*/, int points, Color color,
                                             Size /*dimensions*/) {
    return std::make_shared<ExtLabelTTF>(engine, std::move(text), points, color);
  }

  // A picture of the label smeared all round, to be laid under it.
  static std::shared_ptr<Node> createStroke(Canvas& canvas, Label& label, double width,
                                            Color color);
  void setString(std::string text);

  const std::shared_ptr<Label> labelTTF;

 private:
  void draw_outline();

  Canvas& canvas_;
  std::shared_ptr<Node> outline_;
};

}  // namespace qm
