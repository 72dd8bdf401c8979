#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "engine/base/geometry.h"

struct SDL_Surface;

namespace qm {

// Pixels in memory, rows from the top. It needs no display, so any thread may make one.
class Image {
 public:
  Image(int width, int height, Color fill = kTransparent);
  // Takes over a surface of any format; throws std::runtime_error for none.
  explicit Image(SDL_Surface* surface);

  // Goes by the file's content, not its ending. Throws std::runtime_error.
  static Image load(const std::filesystem::path& path);
  // The size that a PNG file declares, without decoding it; nothing for any other file.
  static std::optional<Size> declared_size(const std::filesystem::path& path);
  // JPEG for the ending ".jpg", else PNG. Throws std::runtime_error.
  void save(const std::filesystem::path& path) const;

  int width() const;
  int height() const;
  Size size() const { return {static_cast<double>(width()), static_cast<double>(height())}; }
  Color pixel(int x, int y) const;
  void set_pixel(int x, int y, Color color);
  bool is_opaque() const;
  // Lays another image over this one, its top-left corner at (x, y).
  void overlay(const Image& other, int x, int y);
  // A copy a pixel larger on every side, whose border repeats the pixels of the edge.
  Image bordered() const;

  SDL_Surface* surface() const { return surface_.get(); }

 private:
  struct Free {
    void operator()(SDL_Surface* surface) const;
  };

  std::span<std::uint32_t> pixels() const;

  std::unique_ptr<SDL_Surface, Free> surface_;
};

}  // namespace qm
