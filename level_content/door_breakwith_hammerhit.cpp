#include "level_content/door_breakwith_hammerhit.h"

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"

void DoorBreakwithHammerhit::start() {
  if (!DoorAnim) DoorAnim = game_object().get<engine::Animator>();
}

void DoorBreakwithHammerhit::on_trigger_enter(engine::Collider& other) {
  if (!other.game_object().compare_tag(Constants::MORLUN_TAG_HAMMER_Prop)) return;
  const bool wooden = game_object().compare_tag(Constants::HammerDoor);
  const bool glass = game_object().compare_tag(Constants::GlassDoor);
  if (wooden)
    if (engine::ParticleSystem* splinters = WoodenDoorBreakEffect.get()) splinters->play();
  Count += 1;
  if (audi) world().service<engine::AudioSystem>().play_clip_at_point(audi, transform().position());
  if (glass) {
    if (HitCount - Count == 2 && CrackedEffect1) CrackedEffect1->set_active(true);
    if (HitCount - Count == 1 && CrackedEffect2) CrackedEffect2->set_active(true);
  }
  if (Count != HitCount) return;
  if (wooden && DoorAnim) DoorAnim->set_bool("OpenDoor", true);
  if (glass) game_object().set_active(false);
  if (auto* body = game_object().get<engine::Rigidbody>())
    body->constraints = engine::RigidbodyConstraints::None;
  for (engine::BoxCollider* box : game_object().get_all<engine::BoxCollider>())
    if (box->is_trigger) box->set_enabled(false);
}
