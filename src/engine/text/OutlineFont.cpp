#include "engine/text/OutlineFont.h"

#include <SDL_ttf.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/gfx/Canvas.h"
#include "engine/text/utf8.h"

namespace qm {
namespace {

// The typeface has one weight, and the library's own bold clogs Chinese characters. Striking the
// line again a pixel to the side (and, in large print, below) thickens it evenly.
constexpr int kSmallestDeepStrike = 36;

void strike(Image& sheet, const Image& line, int corner, int across, int down) {
  for (int y = 0; y <= down; ++y) {
    for (int x = 0; x <= across; ++x) sheet.overlay(line, corner + x, corner + y);
  }
}

}  // namespace

Typeface::Library::Library() {
  if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
}

Typeface::Library::~Library() { TTF_Quit(); }

void Typeface::Close::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

Typeface::Typeface(const std::filesystem::path& file)
    : file_(file),
      font_(TTF_OpenFontRW(SDL_RWFromConstMem(file_.data(), static_cast<int>(file_.size())), 1,
                           points_)) {
  if (!font_) throw std::runtime_error(TTF_GetError());
  // Unhinted, a line is as wide at every density and its rim fits it.
  TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
}

TTF_Font* Typeface::at(int points, int rim) {
  // Either call empties the cache of glyphs.
  if (std::exchange(points_, points) != points) TTF_SetFontSize(font_.get(), points);
  if (std::exchange(rim_, rim) != rim) TTF_SetFontOutline(font_.get(), rim);
  return font_.get();
}

double OutlineFont::line_height() const { return TTF_FontHeight(typeface_->at(style_.points)); }

double OutlineFont::width(std::string_view line) const {
  TTF_Font* font = typeface_->at(style_.points);
  for (const auto letter : characters(line)) {
    if (!TTF_GlyphIsProvided32(font, code_point(letter))) log_error("no glyph for \"{}\"", letter);
  }
  int width = 0;
  TTF_SizeUTF8(font, std::string(line).c_str(), &width, nullptr);
  return width;
}

std::vector<Glyph> OutlineFont::shape(std::string_view line, int density) const {
  const int points = style_.points * density;
  const int rim = style_.outline_width * density;
  const auto render = [&, text = std::string(line)](int width, Color color) {
    return TTF_RenderUTF8_Blended(typeface_->at(points, width), text.c_str(),
                                  {color.r, color.g, color.b, color.a});
  };
  SDL_Surface* letters = render(0, style_.color);
  if (!letters) return {};  // a line without width
  const Image face(letters);

  const int across = style_.is_bold ? density : 0;
  const int down = style_.points >= kSmallestDeepStrike ? across : 0;
  // A clear ground of the edge's colour keeps a dark fringe off the text when it is scaled.
  Color ground = rim > 0 ? style_.outline : style_.color;
  ground.a = 0;
  Image sheet(face.width() + 2 * rim + across, face.height() + 2 * rim + down, ground);
  if (rim > 0) strike(sheet, Image(render(rim, style_.outline)), 0, across, down);
  strike(sheet, face, rim, across, down);

  const double margin = style_.outline_width;
  const double height = static_cast<double>(sheet.height()) / density;
  return {{Frame::whole(canvas_.upload(sheet)),
           {-margin, line_height() + margin - height, static_cast<double>(sheet.width()) / density,
            height}}};
}

}  // namespace qm
