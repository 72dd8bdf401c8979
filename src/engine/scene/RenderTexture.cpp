/*
 * Keeps a picture in memory for other nodes to be drawn into. render() captures a node as an
 * image, blends it pixel by pixel into pixels_ and drops the cached texture, which draw() builds
 * again when it is next needed. The stored pixels are multiplied by their alpha, but the source of
 * a blend and the uploaded image are not, so both pass through divided_by_alpha().
 */
#include "engine/scene/RenderTexture.h"

#include "engine/gfx/Canvas.h"

namespace qm {
namespace {

int weight(BlendFactor factor, int source_alpha) {
  switch (factor) {
    case BlendFactor::zero:
      return 0;
    case BlendFactor::source_alpha:
      return source_alpha;
    case BlendFactor::one_minus_source_alpha:
      return 255 - source_alpha;
    case BlendFactor::one:
      break;
  }
  return 255;
}

std::uint8_t saturated(int value) { return static_cast<std::uint8_t>(std::min(value, 255)); }

// A channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0 returns early, as it cannot
// be divided by.
Color divided_by_alpha(Color color) {
  if (color.a == 0) return kTransparent;
  const auto plain = [&](int channel) { return saturated(channel * 255 / color.a); };
  return {plain(color.r), plain(color.g), plain(color.b), color.a};
}

Color blended(Color source, Color destination, BlendFunc blend) {
  const int drawn = weight(blend.source, source.a);
  const int kept = weight(blend.destination, source.a);
  const auto mix = [&](int added, int there) {
    return saturated((added * drawn + there * kept) / 255);
  };
  // Weighting the source's alpha by itself would count it twice: 128 would leave 128 * 128 / 255 =
  // 64 on a clear pixel. Starting from 255 leaves 128.
  const int cover = blend.source == BlendFactor::source_alpha ? 255 : source.a;
  return {mix(source.r, destination.r), mix(source.g, destination.g), mix(source.b, destination.b),
          mix(cover, destination.a)};
}

}  // namespace

RenderTexture::RenderTexture(Canvas& canvas, Size size)
    : canvas_(canvas),
      width_(std::max(1, static_cast<int>(std::ceil(size.width)))),
      height_(std::max(1, static_cast<int>(std::ceil(size.height)))),
      pixels_(width_ * height_, kTransparent) {
  set_anchor({0.5, 0.5});
  set_size({static_cast<double>(width_), static_cast<double>(height_)});
}

void RenderTexture::render(const Node& node, BlendFunc blend) {
  const Size area{static_cast<double>(width_), static_cast<double>(height_)};
  DrawList list;
  node.visit({.list = list, .clip = Rect::of(area)});
  const Image drawn = canvas_.capture(list, area, kTransparent);
  for (int i = 0; Color & pixel : pixels_) {
    const Color source = drawn.pixel(i % width_, i / width_);
    // Pixels the node did not touch stay as they were, even when the destination factor is zero.
    if (source.a > 0) pixel = blended(divided_by_alpha(source), pixel, blend);
    ++i;
  }
  texture_.reset();
}

void RenderTexture::draw(const Brush& brush) const {
  if (!texture_) {
    Image image(width_, height_);
    for (int i = 0; const Color pixel : pixels_) {
      image.set_pixel(i % width_, i / width_, divided_by_alpha(pixel));
      ++i;
    }
    texture_ = canvas_.upload(image);
  }
  brush.draw(Frame::whole(texture_), Rect::of(size()));
}

}  // namespace qm
