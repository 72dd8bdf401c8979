#pragma once

#include <memory>
#include <optional>

#include "engine/gfx/Brush.h"
#include "engine/gfx/Image.h"

struct SDL_Window;

namespace qm {

// Where the design space lies in an output of some size: as large as fits, centred.
struct Letterbox {
  explicit Letterbox(Size output, Size design = kScreenSize);

  // The output's y points downwards.
  Vec2 to_design(Vec2 output) const;
  Rect to_output(const Rect& design) const;

  double scale;
  Vec2 origin;  // of the design space, its bottom-left corner
};

// Turns draw lists into pixels, in a window or, without a display, in memory.
class Canvas {
 public:
  Canvas();
  // Throws std::runtime_error when the window cannot be drawn in.
  explicit Canvas(const std::shared_ptr<SDL_Window>& window);

  // Throws std::runtime_error for an image that the driver cannot hold.
  std::shared_ptr<const Texture> upload(const Image& image);
  // The same for a picture file; a PNG is decoded only when it is first drawn. Windows keep their
  // pictures for the whole run, so beyond a budget the longest unused let their pixels go again.
  // Small PNGs share sheets instead, which keep them: with OpenGL every change of texture within a
  // frame costs time, and memory for the rest of the run.
  std::shared_ptr<const Texture> load(const std::filesystem::path& file);
  // Gets its pixels into memory ahead of drawing.
  void prepare(const Texture& texture) { use(texture); }
  std::size_t loaded_bytes() const;

  // Shows a list, unless it is showing already. Tells whether anything was drawn.
  bool present(const DrawList& list);
  // Makes the next present() draw, because the window has lost what it showed.
  void invalidate() { showing_.reset(); }

  // Draws a list into an image instead. Over a ground that is not opaque the colours come out
  // multiplied by their alpha.
  Image capture(const DrawList& list, Size size, Color ground);

  // 2 where the output is so much finer than the design space that text would blur, else 1.
  int density() const;

 private:
  Size output_size() const;
  void paint(const DrawList& list, const Letterbox& box, Color ground);
  void paint(const Quad& quad, const Letterbox& box);
  SDL_Texture* use(const Texture& texture);
  // Those of the pictures that are not on sheets, which stay.
  std::size_t budgeted_bytes() const;
  // Lets the pixels of the longest unused go until those of that many more bytes would fit.
  void keep_to_budget(std::size_t coming = 0);
  // A place for a picture of that size on a sheet, if it is small enough for one.
  std::optional<std::pair<std::shared_ptr<const Texture>, Vec2>> find_room(Size size);

  // A row of pictures on a sheet, filled from the left.
  struct Shelf {
    int top;
    int height;
    int width_used = 0;
  };
  struct Sheet {
    std::shared_ptr<const Texture> texture;
    std::vector<Shelf> shelves;
  };

  std::shared_ptr<SDL_Renderer> renderer_;
  bool is_software_ = true;
  std::shared_ptr<const Texture> white_;
  std::uint64_t textures_made_ = 0;
  std::vector<std::weak_ptr<const Texture>> loaded_;
  std::vector<Sheet> sheets_;
  std::uint64_t uses_ = 0;
  std::uint64_t paintings_ = 0;
  std::optional<DrawList> showing_;
};

}  // namespace qm
