#include "engine/gfx/Texture.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/gfx/Image.h"

namespace qm {

void Texture::Destroy::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

Texture::Texture(std::shared_ptr<SDL_Renderer> renderer, const Image& image, std::uint64_t id)
    : renderer_(std::move(renderer)),
      size_{static_cast<double>(image.width()), static_cast<double>(image.height())},
      is_opaque_(image.is_opaque()),
      id_(id) {
  const SDL_Surface& pixels = *image.surface();
  handle_.reset(SDL_CreateTexture(renderer_.get(), pixels.format->format, SDL_TEXTUREACCESS_STATIC,
                                  pixels.w, pixels.h));
  if (!handle_ || SDL_UpdateTexture(handle(), nullptr, pixels.pixels, pixels.pitch) != 0) {
    throw std::runtime_error(SDL_GetError());
  }
  SDL_SetTextureScaleMode(handle(), SDL_ScaleModeLinear);
}

}  // namespace qm
