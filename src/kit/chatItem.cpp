/*
 * Lays out one chat message: the name at a side of the screen, a stretched bubble next to it and
 * the text inside. The constructor settles the side by comparing the sender with the stored
 * nickname, then adds the bubble before the message, since the text is placed by the bubble's
 * position and height. Sizes come from a count of letters, not from measured text, so a last loop
 * shrinks what still comes out too tall.
 */
#include "kit/chatItem.h"

#include "engine/base/log.h"
#include "online/NameMgr.h"

namespace qm {
namespace {

constexpr double kNameWidth = 120;
constexpr double kMargin = 10;
constexpr int kLetterSize = 30;
constexpr int kLettersInLine = 12;
constexpr double kLeastHeight = 185;

}  // namespace

chatItem::chatItem(GameWorld& world, std::string name, std::string text, std::int64_t time)
    : ListItem(world), namestr(std::move(name)), chatstr(std::move(text)), chattime(time) {
  const bool is_own = checkName(namestr);
  namelable = is_own
                  ? add_label("我", 20, kBlack, {kScreenSize.width - kNameWidth / 2 + kMargin, 0})
                  : add_label(namestr, 20, kBlack, {kNameWidth / 2 + kMargin, 0});
  namelable->set_fit_width(kNameWidth);
  add_bubble(is_own);
  add_message();
}

void chatItem::add_bubble(bool is_own) {
  const Size size = getbgsize(chatstr);
  const double from_edge = kNameWidth + size.width / 2 + kMargin;
  chatbg = is_own ? add_picture("wechat/2.png", {kScreenSize.width - from_edge, 0})
                  : add_picture("wechat/1.png", {from_edge, 0});
  // Must be read before set_size, while the size is still the picture's own: one 90 wide has its
  // centre at 45, and two thirds of that is 30.
  const auto [across, down] = chatbg->size().centre() * (2.0 / 3);  // the middle third stretches
  chatbg->set_slices({std::floor(across), std::floor(down), std::floor(across), std::floor(down)});
  chatbg->set_size(size);
}

void chatItem::add_message() {
  const Size box = getchatsize(chatstr);
  chatlable = add_label(chatstr, kLetterSize, kBlack, chatbg->position() - Vec2{box.width / 2, 0});
  chatlable->set_anchor({0, 0.5});
  chatlable->set_alignment(Alignment::left);
  chatlable->set_break_anywhere(true);
  chatlable->set_wrap_width(box.width);
  // No bubble is larger than for four lines; a longer message shrinks rather than spill out.
  const double room = std::max(box.height, chatbg->size().height - 2 * kMargin);
  // Dividing the wrap width by the scale keeps the drawn width at box.width while more letters fit
  // on a line. For 60 letters, room is max(150, 185 - 20) = 165.
  for (double scale = 0.9; chatlable->size().height * chatlable->scale().y > room; scale *= 0.9) {
    chatlable->set_scale(scale);
    chatlable->set_wrap_width(box.width / scale);
  }
}

double chatItem::get_height() const { return std::max(kLeastHeight, chatbg->size().height); }

int chatItem::length(std::string_view text) {
  const auto is_high = [](unsigned char byte) { return byte >= 128; };
  int count = 0;
  for (; !text.empty(); ++count) {
    // Two Chinese characters and an "a" are 7 bytes and count as 3.
    const bool is_wide = std::ranges::count_if(text.substr(0, 3), is_high) == 3;
    text.remove_prefix(is_wide ? 3 : 1);
  }
  return count;
}

Size chatItem::getchatsize(std::string_view text) {
  const int letters = length(text);
  if (letters < 2) return {30, 30};
  if (letters <= kLettersInLine) return {1.0 * kLetterSize * letters, 35};
  return {360, letters <= 2 * kLettersInLine ? 100.0 : 150.0};
}

Size chatItem::getbgsize(std::string_view text) {
  const int letters = length(text);
  cclog("num=={}", letters);
  if (letters < 3) return {79, 85};
  // Twelve letters give 388, just short of the fixed 390 for longer texts.
  if (letters <= kLettersInLine) return {kLetterSize * letters + 28.0, 85};
  return {390, letters <= 2 * kLettersInLine ? 135.0 : 185.0};
}

bool chatItem::checkName(std::string_view name) const {
  return !name.empty() && name == world_.g_name_mgr->get_nick_name();
}

}  // namespace qm
