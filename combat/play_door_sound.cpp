#include "combat/play_door_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collision.h"
#include "engine/scene/game_object.h"

void PlayDoorSound::on_collision_enter(const engine::Collision& c) {
  engine::GameObject* other = c.game_object;
  if (!other) return;
  engine::AudioSource* door = doorSound.get();
  const bool doorBusy = door && door->is_playing();
  if ((other->compare_tag("door") || other->compare_tag("LockedDoor")) && door && !doorBusy)
    door->play();
  // A steel door waits on the ordinary door's sound too: one knock at a time.
  if (other->compare_tag("steelDoor") && !(door && door->is_playing()))
    if (engine::AudioSource* steel = steelDoor.get()) steel->play();
}
