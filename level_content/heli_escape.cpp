/*
 * Solid contact and the trigger volume both lead to board, which changes nothing unless it can
 * hold the level. It then swaps the cameras, removes the hero, starts the flight and leaves the
 * win to a delayed call.
 */
#include "level_content/heli_escape.h"

#include "engine/audio/audio_source.h"
#include "engine/kits/camera_path_animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/level_ending.h"

// A contact may come without an object, so the pointer is tested before it is dereferenced.
void HeliEscape::on_collision_enter(const engine::Collision& contact) {
  if (contact.game_object && level_ending::is_hero(*contact.game_object))
    board(*contact.game_object);
}

void HeliEscape::on_trigger_enter(engine::Collider& other) {
  if (level_ending::is_hero(other.game_object())) board(other.game_object());
}

void HeliEscape::board(engine::GameObject& hero) {
  // The hero is switched off below, so no second touch comes.
  if (!level_ending::hold(world())) return;
  level_ending::show(playerCam, false);
  level_ending::show(HeliCam, true);
  hero.set_active(false);
  HeliFly();
  invoke("ShowLevelComplete", 5);
}

// Sound and path are independent: either may be unset and the other still starts.
void HeliEscape::HeliFly() {
  if (engine::AudioSource* sound = heliSound.get()) sound->play();
  if (engine::CameraPathAnimator* path = heli.get()) path->game_object().set_active(true);
}

void HeliEscape::ShowLevelComplete() {
  level_ending::declare_win(world(), nullptr);
}
