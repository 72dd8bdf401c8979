#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/text/OutlineFont.h"

namespace qm {

class Canvas;
class Files;
class Image;
class Skeleton;
struct SkeletonData;

// Loads the game's files, each once. One that is missing or malformed is logged by name, and what
// comes back then is empty: none, or a node that shows nothing.
class Assets {
 public:
  Assets(const Files& files, Canvas& canvas) : files_(files), canvas_(canvas) {}

  std::shared_ptr<const Texture> texture(std::string_view name);
  Frame frame(std::string_view name) { return Frame::whole(texture(name)); }
  std::shared_ptr<Sprite> sprite(std::string_view name, Vec2 position = {}, double scale = 1);

  // Decodes it now, instead of when it is first drawn.
  void prepare_texture(std::string_view name);
  // For a picture that was decoded on another thread. One of that name that is loaded stays.
  std::shared_ptr<const Texture> add_texture(std::string_view name, const Image& image);
  bool has_texture(std::string_view name) const { return textures_.contains(name); }
  // Forgets it; it lives on while something shows it.
  void remove_texture(std::string_view name);
  void drop_unused_textures();

  std::shared_ptr<const Font> bitmap_font(std::string_view name);
  // Whatever font a text asks for by name, it gets the one typeface that ships with the game.
  std::shared_ptr<const Font> outline_font(const TextStyle& style);

  std::shared_ptr<ParticleSystem> particles(std::string_view name, Random& random);
  std::shared_ptr<Skeleton> skeleton(std::string_view name);
  std::shared_ptr<const nlohmann::json> json(std::string_view name);
  // A fresh widget tree.
  std::shared_ptr<Node> layout(std::string_view name);
  // Builds it and readies its pictures and texts, so that the first tree made from it is quick.
  void prepare_layout(std::string_view name);
  // The next use of each layout reads its file again.
  void forget_layouts();

 private:
  std::shared_ptr<const Node> layout_pattern(std::string_view name);

  template <typename T>
  using Cache = std::map<std::string, std::shared_ptr<T>, std::less<>>;

  const Files& files_;
  Canvas& canvas_;
  Cache<const Texture> textures_;
  Cache<const Font> bitmap_fonts_;
  Cache<Typeface> typefaces_;
  Cache<const ParticleRecipe> particle_recipes_;
  Cache<const SkeletonData> skeletons_;
  Cache<const nlohmann::json> documents_;
  Cache<const Node> layouts_;
};

}  // namespace qm
