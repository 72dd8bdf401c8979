/*
 * Uploads a picture's pixels to the renderer when handle() first needs them. A picture with a
 * sheet is copied into its place there; any other gets a texture of its own. Both ways settle the
 * opacity from the decoded image.
 */
#include "engine/gfx/Texture.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/gfx/Image.h"

namespace qm {

void Texture::Destroy::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

void Texture::take_pixels(const Image& image) const {
  const SDL_Surface& pixels = *image.surface();
  is_opaque_ = image.is_opaque();
  // The same bytes without an alpha, which the software renderer copies instead of converting.
  const Uint32 format = is_opaque_ ? Uint32{SDL_PIXELFORMAT_RGB888} : pixels.format->format;
  handle_.reset(
      SDL_CreateTexture(renderer_.get(), format, SDL_TEXTUREACCESS_STATIC, pixels.w, pixels.h));
  if (!handle_ || SDL_UpdateTexture(handle_.get(), nullptr, pixels.pixels, pixels.pitch) != 0) {
    throw std::runtime_error(SDL_GetError());
  }
}

void Texture::put_on_sheet(const Image& image) const {
  // The place on the sheet was reserved for size_, so a larger picture would overwrite its
  // neighbours.
  if (image.size() != size_) throw std::runtime_error("the picture changed its size");
  const Image framed = image.bordered();
  const SDL_Surface& pixels = *framed.surface();
  // origin_ is the corner of the picture itself, and the border starts one pixel before it: origin
  // (11, 21) and size 30 by 40 give a rectangle at (10, 20) of 32 by 42.
  const SDL_Rect place{static_cast<int>(origin_.x) - 1, static_cast<int>(origin_.y) - 1, pixels.w,
                       pixels.h};
  if (SDL_UpdateTexture(sheet_->handle(), &place, pixels.pixels, pixels.pitch) != 0) {
    throw std::runtime_error(SDL_GetError());
  }
  is_opaque_ = image.is_opaque();
  is_on_sheet_ = true;
}

SDL_Texture* Texture::handle() const try {
  if (sheet_) {
    if (!is_on_sheet_ && !file_.empty()) put_on_sheet(Image::load(file_));
    return is_on_sheet_ ? sheet_->handle() : nullptr;
  }
  if (!handle_ && !file_.empty()) take_pixels(Image::load(file_));
  return handle_.get();
} catch (const std::runtime_error& error) {
  log_error("{}: {}", file_.string(), error.what());
  // Without a name the file is not read, nor its failure logged, again at the next call. The log
  // line above still needs the name.
  file_.clear();
  return nullptr;
}

std::size_t Texture::bytes() const {
  return handle_ ? static_cast<std::size_t>(size_.width * size_.height) * sizeof(std::uint32_t) : 0;
}

}  // namespace qm
