// Small builders the HUD scenes make their UI objects with: a named child,
// active or not, a button on an image that calls a method by name, a sound
// source and a walkable floor.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/physics/collider.h"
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

// A source with its clip that waits to be played.
inline engine::AudioSource* sound(engine::GameObject& g, const char* clip, float length) {
  auto* s = g.add<engine::AudioSource>();
  s->play_on_awake = false;
  s->clip = engine::make_clip(clip, length);
  return s;
}

// A walkable square floor of two triangles round the origin, `side` across.
inline engine::GameObject* square_floor(engine::World& world, const char* name, float side) {
  engine::GameObject* floor = world.create(name);
  auto* mesh = floor->add<engine::MeshCollider>();
  const float h = side / 2;
  mesh->vertices = {{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  floor->add<engine::NavMeshSource>(true);
  return floor;
}

}  // namespace content::scene_ui
