/*
 * Assembles the gunner object and the parts his player script holds, and returns it still active.
 * build_wave_level then fetches the script from it, points HUDItems at the canvas's own items and
 * switches the gunner off.
 */
#include "content/scenes/wave_gunner.h"

#include "content/scenes/scene_ui.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "modes/wave/player_script_old.h"
#include "modes/wave/timer.h"

namespace content {

engine::GameObject* build_wave_gunner(engine::World& world) {
  using scene_ui::node;
  engine::GameObject* gunner = world.create("Gunner");
  gunner->set_tag("Player");
  auto* body = gunner->add<engine::CapsuleCollider>();
  body->radius = 0.6f;
  body->height = 1.8f;
  // Half of the 1.8 height, so the object's origin lies at his feet.
  body->center = {0, 0.9f, 0};
  auto* player = gunner->add<PlayerScript_old>();
  player->timer = gunner->add<Timer>();
  player->guns = node(world, "Guns", *gunner, false);
  engine::GameObject* shield = node(world, "Shield", *gunner);
  shield->transform().set_local_scale({0, 0, 0});
  player->shield = shield;
  player->HUDItems = world.create("HUDItems");
  player->HUDItems->set_active(false);
  player->GameItems = world.create("GameItems");
  player->GameItems->set_active(false);
  auto* done = gunner->add<engine::AudioSource>();
  // Off, so the clip does not start with the object; it waits for completeSound to be played.
  done->play_on_awake = false;
  done->clip = engine::make_clip("LevelComplete", 3);
  player->completeSound = done;
  return gunner;
}

}  // namespace content
