/*
 * Joins the layers into a tree under the root scene and passes touches on the model layer to the
 * listener, which must outlive them.
 */
#include "core/LayerManager.h"

#include "core/GameListener.h"

namespace qm {

void LayerManager::init(Node& root_scene) {
  // A second call with the same root ends here, so no layer is added twice.
  if (layer_world->parent() == &root_scene) return;
  for (const auto& layer : {layer_terrain, layer_model, layer_effect})
    layer_world->add_child(layer);
  root_scene.add_child(layer_world);
  root_scene.add_child(layer_ui);
  init_handler();
}

void LayerManager::init_handler() {
  layer_model->set_touch_enabled(true);
  layer_model->set_touch_handler([this](const Touch& touch) {
    listener_.on_event(GameListener::MAIN_EVENT_MODEL_LAYER, GameListener::SUB_EVENT_TOUCH,
                       touch.phase, touch.point.x, touch.point.y);
  });
}

}  // namespace qm
