/*
 * The first screen to start with a material clones it into a static, and later screens adopt that
 * clone, so the offset changes never touch the source material.
 */
#include "combat/broken_screen.h"

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void BrokenScreen::register_methods(engine::MethodTable<BrokenScreen>& m) {
  m.add("OnWillRenderObject", &BrokenScreen::OnWillRenderObject);
}

void BrokenScreen::start() {
  auto* renderer = game_object().get<engine::Renderer>();
  if (!renderer) return;
  if (!brokenMaterial)
    if (engine::MaterialRef own = renderer->shared_material())
      brokenMaterial = own->clone(own->name + " (Broken)");
  if (brokenMaterial) renderer->set_shared_material(brokenMaterial);
}

void BrokenScreen::OnWillRenderObject() {
  if (!brokenMaterial) return;
  engine::Vec2 offset = brokenMaterial->main_texture_offset();
  // The offset is shared, so drawing one screen moves the picture on every screen using the clone.
  offset.x += world().random().range(1.0f, 2.0f);
  brokenMaterial->set_main_texture_offset(offset);
}
