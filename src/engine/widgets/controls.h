#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace qm {

// A picture that takes touches. What it does with them is up to its handler.
class Button : public Sprite {
 public:
  explicit Button(Frame frame = {}) : Sprite(std::move(frame)) { set_touch_enabled(true); }

 protected:
  std::shared_ptr<Node> copy() const override { return std::make_shared<Button>(*this); }
};

// One of two pictures. The game uses these as marks, so a tap does not change it.
class CheckBox : public Sprite {
 public:
  explicit CheckBox(Frame normal = {}, Frame selected = {})
      : Sprite(normal), normal_(std::move(normal)), selected_(std::move(selected)) {}

  bool is_selected() const { return is_selected_; }
  void set_selected(bool is_selected);

 protected:
  std::shared_ptr<Node> copy() const override { return std::make_shared<CheckBox>(*this); }

 private:
  Frame normal_;
  Frame selected_;
  bool is_selected_ = false;
};

// A picture of which only a share shows, from the left.
class LoadingBar : public Sprite {
 public:
  using Sprite::Sprite;

  double percent() const { return percent_; }
  void set_percent(double percent) { percent_ = std::clamp(percent, 0.0, 100.0); }

 protected:
  std::shared_ptr<Node> copy() const override { return std::make_shared<LoadingBar>(*this); }
  void draw(const Brush& brush) const override;

 private:
  double percent_ = 100;
};

// A box holding one line, which can be typed into after a tap on it.
class TextField : public Node {
 public:
  explicit TextField(std::shared_ptr<const Font> font = nullptr, std::string placeholder = {});

  const std::string& text() const { return text_; }
  void set_text(std::string_view text);
  // In characters; 0 for no limit.
  void set_max_length(std::size_t length) { max_length_ = length; }

 protected:
  std::shared_ptr<Node> copy() const override { return std::make_shared<TextField>(*this); }
  void draw(const Brush& brush) const override;
  void typed(std::string_view text) override;

 private:
  std::shared_ptr<const Font> font_;
  std::string placeholder_;
  std::string text_;
  std::size_t max_length_ = 0;
  std::shared_ptr<Label> shown_;  // never changed, only replaced, so copies can share it
};

}  // namespace qm
