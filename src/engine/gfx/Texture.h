#pragma once

#include <filesystem>
#include <memory>

#include "engine/base/geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace qm {

class Image;

// A picture that is ready to be drawn. It never changes. Made by a Canvas.
class Texture {
 public:
  // It has no pixels until the canvas gives it some or has it read its file.
  Texture(std::shared_ptr<SDL_Renderer> renderer, Size size, std::uint64_t id,
          std::filesystem::path file = {})
      : renderer_(std::move(renderer)), file_(std::move(file)), size_(size), id_(id) {}

  Size size() const { return size_; }
  // False while that is not known yet.
  bool is_opaque() const { return is_opaque_; }
  // Unlike an address, never used again.
  std::uint64_t id() const { return id_; }

 private:
  friend class Canvas;

  struct Destroy {
    void operator()(SDL_Texture* texture) const;
  };

  void take_pixels(const Image& image) const;
  void put_on_sheet(const Image& image) const;
  // Reads the file if the pixels are not in memory. None, with a line in the log, if it cannot.
  SDL_Texture* handle() const;
  // What its pixels take up now; nothing for a picture on a sheet, which holds them.
  std::size_t bytes() const;
  // The texture whose pixels it shows: a sheet, or itself.
  const Texture& holder() const { return sheet_ ? *sheet_ : *this; }

  std::shared_ptr<SDL_Renderer> renderer_;  // must outlive the handle
  mutable std::unique_ptr<SDL_Texture, Destroy> handle_;
  mutable std::filesystem::path file_;
  // A small picture lies on a sheet with others, a pixel from their edges and from its own copied
  // round it, so that filtering sees what it would see at the edge of a texture of its own.
  std::shared_ptr<const Texture> sheet_;
  Vec2 origin_;
  mutable bool is_on_sheet_ = false;
  mutable std::uint64_t last_use_ = 0;
  mutable std::uint64_t last_scaled_ = 0;
  Size size_;
  mutable bool is_opaque_ = false;
  std::uint64_t id_;
};

// A rectangle of a texture, in pixels from its top-left corner. Without a texture it shows nothing.
struct Frame {
  std::shared_ptr<const Texture> texture{};
  Rect rect{};
  Vec2 offset{};  // by which a sprite shifts it

  static Frame whole(std::shared_ptr<const Texture> texture) {
    const Rect rect = texture ? Rect::of(texture->size()) : Rect{};
    return {std::move(texture), rect};
  }
  friend bool operator==(const Frame&, const Frame&) = default;
};

}  // namespace qm
