/*
 * Two barrels that blow up on collision, one recognising bullets by tag and the other by layer.
 * The first stays in the scene with its mesh hidden, while the second spawns an effect and is
 * destroyed.
 */
#include "combat/explode_barrels.h"

#include "combat/bullet_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void ExplodeBarrels::on_collision_enter(const engine::Collision& c) {
  if (!c.game_object || c.game_object->tag() != "Bullets") return;
  // With its collider off, the barrel cannot be set off again by the next bullet.
  if (auto* collider = game_object().get<engine::Collider>()) collider->set_enabled(false);
  ExplodeMe();
}

void ExplodeBarrels::ExplodeMe() {
  if (blastSFX) blastSFX->play();
  if (blastParticle) blastParticle->set_active(true);
  // The mesh break-up of the barrel and its parts listens for this.
  game_object().broadcast_message("Explode");
  if (auto* mesh = game_object().get<engine::MeshRenderer>()) mesh->set_enabled(false);
}

void BarrelBlasts::on_collision_enter(const engine::Collision& c) {
  if (!c.game_object || c.game_object->layer() != kBulletsLayer) return;
  if (auto* collider = game_object().get<engine::Collider>()) collider->set_enabled(false);
  world().log().debug("Barrel Blasts");
  // Spawned before the destroy call, while the barrel's position is still there to read.
  spawn_packaged_effect(world(), kBlast, transform().position(), engine::Quat::identity());
  world().destroy(&game_object());
}
