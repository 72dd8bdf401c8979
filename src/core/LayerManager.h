#pragma once

#include "engine/scene/Layer.h"

namespace qm {

class GameListener;

// The fixed stack of layers: terrain, model and effect in the world, and the interface above them.
class LayerManager {
 public:
  explicit LayerManager(GameListener& listener) : listener_(listener) {}

  void init(Node& root_scene);
  // Hands every touch on the model layer to the listener.
  void init_handler();
  // Slides the world so that this point of it lies at the centre of the screen.
  void update(Vec2 view_centre) { layer_world->set_position(kScreenCentre - view_centre); }

  Node& get_layer_world() const { return *layer_world; }
  Node& get_layer_terrain() const { return *layer_terrain; }
  Node& get_layer_model() const { return *layer_model; }
  Node& get_layer_effect() const { return *layer_effect; }
  Node& get_layer_ui() const { return *layer_ui; }

 private:
  GameListener& listener_;
  const std::shared_ptr<Layer> layer_world = std::make_shared<Layer>();
  const std::shared_ptr<Layer> layer_terrain = std::make_shared<Layer>();
  const std::shared_ptr<Layer> layer_model = std::make_shared<Layer>();
  const std::shared_ptr<Layer> layer_effect = std::make_shared<Layer>();
  const std::shared_ptr<Layer> layer_ui = std::make_shared<Layer>();
};

}  // namespace qm
