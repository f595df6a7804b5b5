/*
 * Waits half a second after a collider with the player tag enters, then hands `CameraType` to the
 * world's Follow, if there is one. The delayed call goes by name, so the string must match the
 * registered one.
 */
#include "player/camera_switching_on_hint_collect.h"

#include "core/constants.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "player/follow.h"

void CameraSwitchingOnHintCollect::on_trigger_enter(engine::Collider& other) {
  if (other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER)) invoke("ChangeCamer", 0.5f);
}

void CameraSwitchingOnHintCollect::ChangeCamer() {
  if (auto* rig = world().find_object_of_type<Follow>()) rig->EnableCambyType(CameraType);
}

void CameraSwitchingOnHintCollect::register_methods(
    engine::MethodTable<CameraSwitchingOnHintCollect>& m) {
  m.add("ChangeCamer", &CameraSwitchingOnHintCollect::ChangeCamer);
}
