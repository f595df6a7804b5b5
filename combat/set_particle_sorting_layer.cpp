/*
 * The name is copied once, so changing sortingLayerName after the start has no effect.
 */
#include "combat/set_particle_sorting_layer.h"

#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"

void SetParticleSortingLayer::start() {
  if (auto* particles = game_object().get<engine::ParticleSystem>())
    particles->sorting_layer_name = sortingLayerName;
}
