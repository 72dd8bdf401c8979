/*
 * Keeps a picture in one SDL surface with a single 32-bit format, and reads, writes, edits and
 * saves it there. New and loaded pictures both go through the constructor that takes a surface,
 * which converts other formats and refuses null. The remaining methods rely on that and see the
 * pixels as one gapless array, row after row. Coordinates given to the pixel accessors are not
 * checked, so callers must stay inside the picture.
 */
#include "engine/gfx/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/Handle.h"

namespace qm {
namespace {

// Four bytes a pixel, so rows have no padding.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int kJpegQuality = 92;

std::uint32_t packed(Color c) { return std::uint32_t{c.a} << 24 | c.r << 16 | c.g << 8 | c.b; }

// The straight-alpha "over" operator.
Color over(Color top, Color under) {
  // How much of the lower colour remains. A top alpha of 128 over an opaque colour leaves 255 *
  // 127 / 255 = 127, so alpha is 255 and channels 200 over 100 mix to (200 * 128 + 100 * 127) /
  // 255 = 150. Two clear colours would divide by zero, which is why overlay() skips a clear top.
  const int shining_through = under.a * (255 - top.a) / 255;
  const int alpha = top.a + shining_through;
  const auto mix = [&](int upper, int lower) {
    return static_cast<std::uint8_t>((upper * top.a + lower * shining_through) / alpha);
  };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b),
          static_cast<std::uint8_t>(alpha)};
}

}  // namespace

void Image::Free::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Image::Image(int width, int height, Color fill)
    : Image(
          SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, kFormat)) {
  // SDL clears a new surface to zero, so the transparent default needs no pass over the pixels.
  if (fill != kTransparent) std::ranges::fill(pixels(), packed(fill));
}

Image::Image(SDL_Surface* surface) : surface_(surface) {
  // The surface is already owned here, so it is freed after the conversion. If the conversion
  // fails, the pointer becomes null and the check below throws.
  if (surface && (surface->format->format != kFormat || surface->pitch != 4 * surface->w)) {
    surface_.reset(SDL_ConvertSurfaceFormat(surface, kFormat, 0));
  }
  if (!surface_) throw std::runtime_error(SDL_GetError());
}

Image Image::load(const std::filesystem::path& path) {
  // Left to itself the library would set its decoders up on first use, and without a lock.
  [[maybe_unused]] static const int kDecoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  // The 1 has SDL_image close the stream. A file that cannot be opened or decoded arrives as null,
  // and the constructor throws.
  return Image(IMG_Load_RW(SDL_RWFromFile(path.c_str(), "rb"), 1));
}

std::optional<Size> Image::declared_size(const std::filesystem::path& path) {
  constexpr Sint64 kWidthOffset = 16;
  const Handle<SDL_RWops, SDL_RWclose> file(SDL_RWFromFile(path.c_str(), "rb"));
  if (!file || !IMG_isPNG(file.get())) return std::nullopt;
  // A PNG starts with 8 bytes of signature, then 4 of chunk length and 4 of chunk type: 16 in all.
  // Width and height follow in big-endian order.
  SDL_RWseek(file.get(), kWidthOffset, RW_SEEK_SET);
  const double width = SDL_ReadBE32(file.get());
  const double height = SDL_ReadBE32(file.get());
  return Size{width, height};
}

void Image::save(const std::filesystem::path& path) const {
  const int result = path.extension() == ".jpg" ? IMG_SaveJPG(surface(), path.c_str(), kJpegQuality)
                                                : IMG_SavePNG(surface(), path.c_str());
  if (result != 0) throw std::runtime_error(SDL_GetError());
}

int Image::width() const { return surface_->w; }
int Image::height() const { return surface_->h; }

std::span<std::uint32_t> Image::pixels() const {
  return {static_cast<std::uint32_t*>(surface_->pixels), std::size_t(width()) * height()};
}

Color Image::pixel(int x, int y) const {
  // In a picture 10 wide, (3, 2) is word 2 * 10 + 3 = 23.
  const auto byte = [bits = pixels()[y * width() + x]](int shift) {
    return static_cast<std::uint8_t>(bits >> shift);
  };
  return {byte(16), byte(8), byte(0), byte(24)};
}

void Image::set_pixel(int x, int y, Color color) { pixels()[y * width() + x] = packed(color); }

bool Image::is_opaque() const {
  return std::ranges::all_of(pixels(), [](std::uint32_t bits) { return bits >> 24 == 0xff; });
}

// SDL's own blit treats the target as opaque, which darkens soft edges over a clear ground.
void Image::overlay(const Image& other, int x, int y) {
  // Both loops count in the other image's coordinates and are clipped to this one. With a width of
  // 100, an image 30 wide at x = 90 gives columns 0 to 9, and at x = -5 columns 5 to 29.
  for (int row = std::max(0, -y); row < std::min(other.height(), height() - y); ++row) {
    for (int column = std::max(0, -x); column < std::min(other.width(), width() - x); ++column) {
      const Color top = other.pixel(column, row);
      if (top.a > 0) set_pixel(x + column, y + row, over(top, pixel(x + column, y + row)));
    }
  }
}

Image Image::bordered() const {
  Image copy(width() + 2, height() + 2);
  const auto from = pixels();
  const auto to = copy.pixels();
  for (int row = 0; row < copy.height(); ++row) {
    // Clamping repeats the edge rows: for a height of 3, the five rows of the copy come from rows
    // 0, 0, 1, 2 and 2.
    const auto line = from.subspan(std::clamp(row - 1, 0, height() - 1) * width(), width());
    const auto out = to.subspan(row * copy.width(), copy.width());
    out.front() = line.front();
    std::ranges::copy(line, out.begin() + 1);
    out.back() = line.back();
  }
  return copy;
}

}  // namespace qm
