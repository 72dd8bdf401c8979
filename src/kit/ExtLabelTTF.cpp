/*
 * Draws a text with a rim by stacking two nodes in one view: the label and, beneath it, a picture
 * stamped from that same label. The constructor and setString() both end in draw_outline(), since
 * the picture keeps the old glyphs until it is made anew. Text set directly on labelTTF does not
 * renew the rim.
 */
#include "kit/ExtLabelTTF.h"

#include "kit/numeric_config.h"

namespace qm {
namespace {

constexpr int kDegreesBetweenCopies = 15;

}  // namespace

ExtLabelTTF::ExtLabelTTF(Engine& engine, std::string text, int points, Color color)
    : labelTTF(
          std::make_shared<Label>(engine.assets.outline_font({.points = points}), std::move(text))),
      canvas_(engine.canvas) {
  labelTTF->set_tint(color);
  labelTTF->set_alignment(Alignment::left);
  view = std::make_shared<Node>();
  view->add_child(labelTTF, 1);
  draw_outline();
}

std::shared_ptr<Node> ExtLabelTTF::createStroke(Canvas& canvas, Label& label, double width,
                                                Color color) {
  using namespace numeric_config;
  const Vec2 position = label.position();
  const Color tint = label.tint();
  const Vec2 shift{width, width};
  const auto buffer = std::make_shared<RenderTexture>(
      canvas, Size{label.size().width + 2 * width, label.size().height + 2 * width});

  label.set_tint(color);
  for (int degrees = 0; degrees <= 360; degrees += kDegreesBetweenCopies) {
    const double angle = degrees_to_radians(degrees);
    label.set_position(buffer->size().centre() + shift +
                       Vec2{std::sin(angle), std::cos(angle)} * width);
    buffer->render(label, {GL_SRC_ALPHA, GL_ONE});
  }
  // The label itself served as the stamp, so its own place and colour have to come back.
  label.set_position(position);
  label.set_tint(tint);
  // The copies circle a point one shift off the buffer's centre; moving the buffer back by that
  // shift centres the rim on the label.
  buffer->set_position(position - shift);
  return buffer;
}

void ExtLabelTTF::setString(std::string text) {
  labelTTF->set_text(std::move(text));
  draw_outline();
}

void ExtLabelTTF::draw_outline() {
  if (outline_) outline_->remove_from_parent();
  outline_ = view->add_child(createStroke(canvas_, *labelTTF, 1, kBlack));
}

}  // namespace qm
