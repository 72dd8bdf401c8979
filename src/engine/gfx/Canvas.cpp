#include "engine/gfx/Canvas.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/base/Handle.h"

namespace qm {
namespace {

// Room for all the pictures of a battle and of a window over it, beside the small ones on sheets.
constexpr std::size_t kPictureBudget = 27 << 20;
// A bubble, a tool or a button. All of them fill about one sheet.
constexpr double kLargestOnSheet = 128;
constexpr int kSheetSide = 1024;

// Takes over a renderer and keeps what it draws on alive for as long.
std::shared_ptr<SDL_Renderer> share(SDL_Renderer* renderer, std::shared_ptr<void> ground) {
  if (!renderer) throw std::runtime_error(SDL_GetError());
  return {renderer, [ground](SDL_Renderer* done) { SDL_DestroyRenderer(done); }};
}

// Rounds the edges, not the size, so that neighbours still meet.
SDL_Rect rounded(const Rect& rect) {
  const auto nearest = [](double value) { return static_cast<int>(std::floor(value + 0.5001)); };
  const int x = nearest(rect.x);
  const int y = nearest(rect.y);
  return {x, y, nearest(rect.right()) - x, nearest(rect.top()) - y};
}

SDL_FRect exact(const auto& x, const auto& y, const auto& width, const auto& height) {
  return {float(x), float(y), float(width), float(height)};
}

// The software renderer turns a picture by making several copies of it at full size, which for a
// large one takes tens of megabytes. As triangles it is sampled in place, and coarsely enough that
// a capture takes the long way.
constexpr float kLargestTurnedCopy = 800 * 800;

// The source is in pixels of the whole sheet.
void draw_as_triangles(SDL_Renderer* renderer, SDL_Texture* texture, const Quad& quad,
                       const Rect& source, Size sheet, const SDL_FRect& target) {
  const double cos = std::cos(to_radians(quad.angle));
  const double sin = std::sin(to_radians(quad.angle));
  const Transform turn{cos, sin, -sin, cos, {target.x + target.w / 2, target.y + target.h / 2}};
  const auto vertex = [&](double across, double down) -> SDL_Vertex {
    const Vec2 place = turn({(across - 0.5) * target.w, (down - 0.5) * target.h});
    const double u = source.x + source.width * (quad.flip_x ? 1 - across : across);
    const double v = source.y + source.height * (quad.flip_y ? 1 - down : down);
    return {{float(place.x), float(place.y)},
            {quad.color.r, quad.color.g, quad.color.b, quad.color.a},
            {float(u / sheet.width), float(v / sheet.height)}};
  };
  // Larger triangles overflow the renderer's arithmetic.
  constexpr int kTiles = 8;
  std::vector<SDL_Vertex> mesh;
  for (int tile = 0; tile < kTiles * kTiles; ++tile) {
    for (const int corner : {0, 1, 2, 2, 1, 3}) {
      mesh.push_back(vertex(double(tile % kTiles + corner % 2) / kTiles,
                            double(tile / kTiles + corner / 2) / kTiles));
    }
  }
  SDL_RenderGeometry(renderer, texture, mesh.data(), static_cast<int>(mesh.size()), nullptr, 0);
}

bool is_pixel_for_pixel(const Quad& quad, const Letterbox& box) {
  constexpr double kTolerance = 0.01;
  return quad.angle == 0 &&
         std::abs(quad.target.width * box.scale - quad.source.width) < kTolerance &&
         std::abs(quad.target.height * box.scale - quad.source.height) < kTolerance;
}

void set_filtering(SDL_Texture* texture, bool is_filtered) {
  const SDL_ScaleMode wanted = is_filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
  SDL_ScaleMode mode = wanted;
  SDL_GetTextureScaleMode(texture, &mode);
  if (mode != wanted) SDL_SetTextureScaleMode(texture, wanted);  // it interrupts the driver
}

bool is_solid(const Quad& quad) {
  return (!quad.texture || quad.texture->is_opaque()) && quad.color.a == 255 && quad.angle == 0 &&
         !quad.is_additive;
}

bool hides_all_before(const Quad& quad) {
  const Rect screen = Rect::of(kScreenSize);
  return is_solid(quad) && quad.target.intersection(quad.clip).intersection(screen) == screen;
}

}  // namespace

Letterbox::Letterbox(Size output, Size design)
    : scale(std::min(output.width / design.width, output.height / design.height)),
      origin{(output.width - design.width * scale) / 2,
             (output.height + design.height * scale) / 2} {}

Vec2 Letterbox::to_design(Vec2 output) const {
  return {(output.x - origin.x) / scale, (origin.y - output.y) / scale};
}

Rect Letterbox::to_output(const Rect& design) const {
  return {origin.x + design.x * scale, origin.y - design.top() * scale, design.width * scale,
          design.height * scale};
}

Canvas::Canvas() {
  const auto memory = std::make_shared<Image>(kScreenSize.width, kScreenSize.height);
  renderer_ = share(SDL_CreateSoftwareRenderer(memory->surface()), memory);
}

Canvas::Canvas(const std::shared_ptr<SDL_Window>& window)
    : renderer_(share(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC), window)) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  is_software_ = info.flags & SDL_RENDERER_SOFTWARE;
}

std::shared_ptr<const Texture> Canvas::upload(const Image& image) {
  auto texture = std::make_shared<Texture>(renderer_, image.size(), ++textures_made_);
  texture->take_pixels(image);
  return texture;
}

std::shared_ptr<const Texture> Canvas::load(const std::filesystem::path& file) {
  const auto declared = Image::declared_size(file);
  const auto image = declared ? std::nullopt : std::optional(Image::load(file));
  auto texture = std::make_shared<Texture>(renderer_, image ? image->size() : *declared,
                                           ++textures_made_, file);
  if (image) {
    texture->take_pixels(*image);
  } else if (auto room = find_room(*declared)) {
    std::tie(texture->sheet_, texture->origin_) = std::move(*room);
    return texture;
  }
  texture->last_use_ = ++uses_;
  loaded_.push_back(texture);
  return texture;
}

// Each picture goes on the lowest shelf that it fits, or opens a shelf of its own height.
std::optional<std::pair<std::shared_ptr<const Texture>, Vec2>> Canvas::find_room(Size size) {
  if (size.width > kLargestOnSheet || size.height > kLargestOnSheet) return std::nullopt;
  const int width = static_cast<int>(size.width) + 2;
  const int height = static_cast<int>(size.height) + 2;
  const auto place = [&](Sheet& sheet, Shelf& shelf) {
    const Vec2 origin{double(shelf.width_used + 1), double(shelf.top + 1)};
    shelf.width_used += width;
    return std::pair(sheet.texture, origin);
  };
  for (Sheet& sheet : sheets_) {
    for (Shelf& shelf : sheet.shelves) {
      if (shelf.height >= height && shelf.height < height * 2 &&
          shelf.width_used + width <= kSheetSide) {
        return place(sheet, shelf);
      }
    }
    const int top =
        sheet.shelves.empty() ? 0 : sheet.shelves.back().top + sheet.shelves.back().height;
    if (top + height <= kSheetSide) {
      return place(sheet, sheet.shelves.emplace_back(Shelf{top, height}));
    }
  }
  Sheet& sheet = sheets_.emplace_back(Sheet{upload(Image(kSheetSide, kSheetSide)), {}});
  return place(sheet, sheet.shelves.emplace_back(Shelf{0, height}));
}

SDL_Texture* Canvas::use(const Texture& texture) {
  texture.last_use_ = ++uses_;
  // Room is made before a picture is read, not after, so that the pictures and the one being read
  // never take more than the budget.
  if (!texture.handle_ && !texture.sheet_ && !texture.file_.empty()) {
    keep_to_budget(static_cast<std::size_t>(texture.size_.width * texture.size_.height) *
                   sizeof(std::uint32_t));
  }
  return texture.handle();
}

std::size_t Canvas::loaded_bytes() const {
  std::size_t bytes = budgeted_bytes();
  for (const Sheet& sheet : sheets_) bytes += sheet.texture->bytes();
  return bytes;
}

std::size_t Canvas::budgeted_bytes() const {
  std::size_t bytes = 0;
  for (const auto& entry : loaded_) {
    if (const auto texture = entry.lock()) bytes += texture->bytes();
  }
  return bytes;
}

void Canvas::keep_to_budget(std::size_t coming) {
  std::erase_if(loaded_, [](const auto& entry) { return entry.expired(); });
  if (budgeted_bytes() + coming <= kPictureBudget) return;
  std::ranges::sort(loaded_, {}, [](const auto& entry) { return entry.lock()->last_use_; });
  for (auto oldest = loaded_.begin();
       oldest != loaded_.end() && budgeted_bytes() + coming > kPictureBudget; ++oldest) {
    oldest->lock()->handle_.reset();
  }
}

Size Canvas::output_size() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

int Canvas::density() const { return Letterbox(output_size()).scale > 1.2 ? 2 : 1; }

bool Canvas::present(const DrawList& list) {
  if (showing_ == list) return false;
  showing_ = list;
  paint(list, Letterbox(output_size()), kBlack);
  SDL_RenderPresent(renderer_.get());
  return true;
}

Image Canvas::capture(const DrawList& list, Size size, Color ground) {
  Image image(size.width, size.height);
  const SDL_Surface& pixels = *image.surface();
  const Handle<SDL_Texture, SDL_DestroyTexture> target(SDL_CreateTexture(
      renderer_.get(), pixels.format->format, SDL_TEXTUREACCESS_TARGET, pixels.w, pixels.h));
  if (!target || SDL_SetRenderTarget(renderer_.get(), target.get()) != 0) {
    throw std::runtime_error(SDL_GetError());
  }
  paint(list, Letterbox(size, size), ground);
  SDL_RenderReadPixels(renderer_.get(), nullptr, pixels.format->format, pixels.pixels,
                       pixels.pitch);
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  return image;
}

void Canvas::paint(const DrawList& list, const Letterbox& box, Color ground) {
  SDL_Renderer* renderer = renderer_.get();
  const auto cover = std::find_if(list.rbegin(), list.rend(), hides_all_before);
  const bool is_covered = cover != list.rend();
  if (!is_covered || box.to_output(Rect::of(kScreenSize)) != Rect::of(output_size())) {
    SDL_SetRenderDrawColor(renderer, ground.r, ground.g, ground.b, ground.a);
    SDL_RenderClear(renderer);
  }

  // Filtering is a setting of the texture, so one quad that needs it decides for the frame, and for
  // the other pictures on its sheet too.
  ++paintings_;
  for (const Quad& quad : list) {
    if (quad.texture && !is_pixel_for_pixel(quad, box)) {
      quad.texture->last_scaled_ = quad.texture->holder().last_scaled_ = paintings_;
    }
  }

  std::optional<Rect> clip;
  for (auto quad = is_covered ? cover.base() - 1 : list.begin(); quad != list.end(); ++quad) {
    if (clip != quad->clip) {
      clip = quad->clip;
      const SDL_Rect pixels = rounded(box.to_output(*clip));
      SDL_RenderSetClipRect(renderer, &pixels);
    }
    paint(*quad, box);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  keep_to_budget();
}

void Canvas::paint(const Quad& quad, const Letterbox& box) {
  SDL_Renderer* renderer = renderer_.get();
  const Rect place = box.to_output(quad.target);
  // The software renderer cuts fractions off, which would open seams between the slices of a panel.
  // Elsewhere a picture that needs no filtering is sharper and cheaper on whole pixels, where
  // filtering, if its sheet needs it, changes nothing.
  const bool is_filtered =
      is_software_ || !quad.texture || quad.texture->holder().last_scaled_ == paintings_;
  const bool is_exact =
      !is_software_ && (!quad.texture || quad.texture->last_scaled_ == paintings_);
  const SDL_Rect whole = rounded(place);
  const SDL_FRect target = is_exact ? exact(place.x, place.y, place.width, place.height)
                                    : exact(whole.x, whole.y, whole.w, whole.h);
  if (target.w <= 0 || target.h <= 0) return;
  const SDL_BlendMode blend = quad.is_additive ? SDL_BLENDMODE_ADD
                              : is_solid(quad) ? SDL_BLENDMODE_NONE
                                               : SDL_BLENDMODE_BLEND;
  const auto [r, g, b, a] = quad.color;
  if (!quad.texture && quad.angle == 0) {
    SDL_SetRenderDrawBlendMode(renderer, blend);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_RenderFillRectF(renderer, &target);
    return;
  }

  if (!white_) white_ = upload(Image(1, 1, kWhite));  // only a texture can be turned
  SDL_Texture* texture = use(quad.texture ? *quad.texture : *white_);
  if (!texture) return;
  const Vec2 origin = quad.texture ? quad.texture->origin_ : Vec2{};
  const Rect on_sheet = quad.texture ? Rect{quad.source.x + origin.x, quad.source.y + origin.y,
                                            quad.source.width, quad.source.height}
                                     : Rect{0, 0, 1, 1};
  const SDL_Rect source = rounded(on_sheet);
  set_filtering(texture, is_filtered);
  SDL_SetTextureBlendMode(texture, blend);
  if (is_software_ && quad.angle != 0 && target.w * target.h > kLargestTurnedCopy &&
      !SDL_GetRenderTarget(renderer)) {
    const Size sheet = quad.texture ? quad.texture->holder().size() : Size{1, 1};
    return draw_as_triangles(renderer, texture, quad, on_sheet, sheet, target);
  }
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  const int flip = (quad.flip_x ? SDL_FLIP_HORIZONTAL : 0) | (quad.flip_y ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer, texture, &source, &target, quad.angle, nullptr,
                    static_cast<SDL_RendererFlip>(flip));
}

}  // namespace qm
