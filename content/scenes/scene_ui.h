// Small builders the HUD scenes make their UI objects with: a named child,
// active or not, and a button on an image that calls a method by name.
#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace content::scene_ui {

inline engine::GameObject* node(engine::World& world, const char* name, engine::GameObject& parent,
                                bool active = true) {
  engine::GameObject* g = world.create(name, &parent.transform());
  g->set_active(active);
  return g;
}

inline engine::GameObject* button(engine::World& world, const char* name,
                                  engine::GameObject& parent, engine::Component* target,
                                  const char* method, bool active = true) {
  engine::GameObject* g = node(world, name, parent, active);
  g->add<engine::Image>();
  g->add<engine::Button>()->bind(target, method);
  return g;
}

}  // namespace content::scene_ui
