/*
 * Reacts to the first wrench contact with a sound and a delayed move; the part rests in its final
 * local pose 3 s after the contact, 2 s of delay and 1 s of tween.
 */
#include "level_content/toilet_disassamble.h"

#include "core/constants.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collision.h"
#include "engine/scene/world.h"
#include "engine/tween/itween.h"

void ToiletDisassamble::start() {
  if (!SpannerSound)
    if (engine::GameObject* g = world().find_with_tag("SpannerSound"))
      SpannerSound = g->get<engine::AudioSource>();
}

void ToiletDisassamble::on_collision_enter(const engine::Collision& c) {
  if (!firsttime || !c.game_object || !c.game_object->compare_tag(Constants::MORLUN_TAG_Wrench))
    return;
  if (engine::AudioSource* s = SpannerSound.get()) s->play();
  // Cleared at the contact and not in MoveFlush, so hits during the 2 s delay neither replay the
  // sound nor queue another move.
  firsttime = false;
  invoke("MoveFlush", 2);
}

void ToiletDisassamble::MoveFlush() {
  engine::ITween::move_to(
      game_object(),
      {{"position", engine::Vec3{final_Position_x, final_Position_y, final_Position_z}},
       {"time", 1.0f},
       {"islocal", true}});
  engine::ITween::rotate_to(
      game_object(),
      {{"rotation", engine::Vec3{final_Rotation_x, final_Rotation_y, final_Rotation_z}},
       {"time", 1.0f},
       {"islocal", true}});
}
