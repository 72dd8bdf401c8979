/*
 * Loads resources by name through one cache per kind: the first request runs a loader, and later
 * ones share its result. Loads nest, since layouts and skeletons are built from json() and bitmap
 * fonts and particle recipes fetch their textures, so one request can fill several caches. Loaded
 * data is shared as const, while sprites, particle systems, skeletons and widget trees are made
 * anew for each caller.
 */
#include "engine/Assets.h"

#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "engine/base/log.h"
#include "engine/gfx/Canvas.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/BitmapFont.h"
#include "engine/widgets/layout.h"

namespace qm {
namespace {

constexpr std::string_view kTypefaceFile = "fonts/outline.ttc";

// A failure is remembered as none, so that it is logged once.
template <typename Cache, typename Load>
auto cached(Cache& cache, std::string_view name, Load load) {
  // An entry that holds null counts as found, so a failed name is not tried again until its entry
  // is erased.
  if (const auto found = cache.find(name); found != cache.end()) return found->second;
  typename Cache::mapped_type loaded;
  try {
    loaded = load();
  } catch (const std::exception& error) {
    log_error("{}: {}", name, error.what());
  }
  return cache[std::string(name)] = loaded;
}

}  // namespace

std::shared_ptr<const Texture> Assets::texture(std::string_view name) {
  return cached(textures_, name, [&] {
    const auto path = files_.require(name);
    return path ? canvas_.load(*path) : nullptr;
  });
}

std::shared_ptr<Sprite> Assets::sprite(std::string_view name, Vec2 position, double scale) {
  auto sprite = std::make_shared<Sprite>(frame(name));
  sprite->set_position(position);
  sprite->set_scale(scale);
  return sprite;
}

void Assets::prepare_texture(std::string_view name) {
  if (const auto picture = texture(name)) canvas_.prepare(*picture);
}

std::shared_ptr<const Texture> Assets::add_texture(std::string_view name, const Image& image) {
  return cached(textures_, name, [&] { return canvas_.upload(image); });
}

// Before C++23, erase takes no string_view, so the key must be a string.
void Assets::remove_texture(std::string_view name) { textures_.erase(std::string(name)); }

void Assets::drop_unused_textures() {
  // A count of 1 is the cache's own reference. A failed load is a null pointer with count 0, so it
  // goes too and gets another try.
  const auto is_unused = [](const auto& entry) { return entry.second.use_count() <= 1; };
  // Holders go before what they hold. If the textures were checked first, one that only an unused
  // font still holds would count 2 and stay. Layouts can go unchecked, because callers have clones
  // of them.
  layouts_.clear();
  std::erase_if(bitmap_fonts_, is_unused);
  std::erase_if(particle_recipes_, is_unused);
  std::erase_if(skeletons_, is_unused);
  std::erase_if(textures_, is_unused);
}

std::shared_ptr<const Font> Assets::bitmap_font(std::string_view name) {
  return cached(bitmap_fonts_, name, [&]() -> std::shared_ptr<const Font> {
    const auto description = files_.read(name);
    if (!description) return nullptr;
    return std::make_shared<BitmapFont>(std::string(name), *description, [&](const auto& page) {
      // A page name is taken relative to the font's own folder: page "a.png" of "fonts/b.fnt" is
      // loaded as "fonts/a.png".
      return texture(std::filesystem::path(name).replace_filename(page).string());
    });
  });
}

std::shared_ptr<const Font> Assets::outline_font(const TextStyle& style) {
  const auto typeface = cached(typefaces_, kTypefaceFile, [&] {
    const auto path = files_.require(kTypefaceFile);
    return path ? std::make_shared<Typeface>(*path) : nullptr;
  });
  // The typeface is shared, but each call makes a new OutlineFont for its style.
  return typeface ? std::make_shared<OutlineFont>(typeface, canvas_, style) : nullptr;
}

std::shared_ptr<ParticleSystem> Assets::particles(std::string_view name, Random& random) {
  auto recipe = cached(particle_recipes_, name, [&]() -> std::shared_ptr<const ParticleRecipe> {
    const auto plist = files_.read(name);
    if (!plist) return nullptr;
    auto parsed = std::make_shared<ParticleRecipe>(ParticleRecipe::parse(*plist));
    // The frame is set before the recipe enters the cache, where it is const and shared by the
    // systems made from it.
    parsed->frame = frame(parsed->texture);
    return parsed;
  });
  // Takes one number from the caller's generator to start a separate one, so what the particles
  // draw later does not shift the caller's sequence.
  return std::make_shared<ParticleSystem>(std::move(recipe), Random(random.next()));
}

std::shared_ptr<Skeleton> Assets::skeleton(std::string_view name) {
  return std::make_shared<Skeleton>(cached(skeletons_, name, [&] {
    const auto description = json(name);
    return description ? std::make_shared<SkeletonData>(*this, *description) : nullptr;
  }));
}

std::shared_ptr<const nlohmann::json> Assets::json(std::string_view name) {
  return cached(documents_, name, [&]() -> std::shared_ptr<const nlohmann::json> {
    const auto text = files_.read(name);
    if (!text) return nullptr;
    // A syntax error throws, and cached turns that into a log entry and a null result.
    return std::make_shared<nlohmann::json>(
        nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true));
  });
}

std::shared_ptr<const Node> Assets::layout_pattern(std::string_view name) {
  return cached(layouts_, name, [&] {
    const auto description = json(name);
    return description ? build_layout(*this, *description) : nullptr;
  });
}

std::shared_ptr<Node> Assets::layout(std::string_view name) {
  const auto pattern = layout_pattern(name);
  // The clone lets a caller change its tree without touching the pattern that later trees are
  // copied from.
  return pattern ? pattern->clone() : std::make_shared<Node>();
}

// A label keeps what it has drawn, and its copies share that.
void Assets::prepare_layout(std::string_view name) {
  const auto pattern = layout_pattern(name);
  if (!pattern) return;
  DrawList list;
  // Nothing is shown: the visit only collects the quads that the layout would draw, so that their
  // textures can be prepared below.
  pattern->visit({.list = list,
                  .clip = Rect::of(kScreenSize),
                  .density = canvas_.density(),
                  .transform = {.offset = kScreenCentre}});
  for (const Quad& quad : list) {
    // A quad may have no texture, and then there is nothing to prepare.
    if (quad.texture) canvas_.prepare(*quad.texture);
  }
}

void Assets::forget_layouts() {
  layouts_.clear();
  // Layouts are built from these documents, so clearing the layouts alone would rebuild them from
  // the old content. Other JSON, such as skeleton descriptions, shares this cache and is read
  // again too.
  documents_.clear();
}

}  // namespace qm
