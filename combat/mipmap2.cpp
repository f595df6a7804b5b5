/*
 * Walks the shared materials of its renderer once, skipping empty slots and missing textures.
 */
#include "combat/mipmap2.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

void mipmap2::start() {
  auto* renderer = game_object().get<engine::Renderer>();
  if (!renderer) return;
  for (const engine::MaterialRef& m : renderer->shared_materials()) {
    if (!m) continue;
    // The bias is set on the texture itself, so other objects drawn with it change too.
    if (engine::TextureRef main = m->texture(engine::Material::kMainTexture))
      main->mip_map_bias = mipmap;
    if (engine::TextureRef bump = m->texture(kBumpMap)) {
      bump->mip_map_bias = mipmap;
      m->set_texture(kBumpMap, bump);
    }
  }
}
