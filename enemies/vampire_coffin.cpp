/*
 * Opens a coffin's door over many frames, then releases its vampire in stages. The door routine
 * ends by calling MoveVampireOut, whose tween calls VampireWalk by name when it completes, and
 * that detaches the vampire and switches its brain, health bar and sight on. The bats run beside
 * this on a delayed call, also by name. The strings given to invoke and to the tween must
 * therefore match those in register_methods.
 */
#include "enemies/vampire_coffin.h"

#include <cmath>

#include "enemies/ai_controller.h"
#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/itween.h"

namespace {

// The shortest signed turn from a to b, in degrees.
float deltaAngle(float a, float b) {
  // fmod keeps the sign of b - a, so d lies within 360 of zero and one correction is enough: from
  // 350 to 90 gives -260, then 100.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

}  // namespace

void VampireCoffin::register_methods(engine::MethodTable<VampireCoffin>& m) {
  m.add("OpenCoffinDoor", &VampireCoffin::OpenCoffinDoor);
  m.add("ShowBats", &VampireCoffin::ShowBats);
  m.add("MoveVampireOut", &VampireCoffin::MoveVampireOut);
  m.add("VampireWalk", &VampireCoffin::VampireWalk);
}

void VampireComeOutFromCoffin::register_methods(engine::MethodTable<VampireComeOutFromCoffin>& m) {
  m.add("VampireWakeUp", &VampireComeOutFromCoffin::VampireWakeUp);
}

void VampireCoffin::start() {
  if (vampireAnimator) vampireAnimator->set_trigger("vampireComeOutFromCoffin");
}

engine::Routine VampireCoffin::OpenCoffinDoor() {
  co_await engine::end_of_frame();
  if (lockBool) {
    bool first = true;
    while (lerpCoBool && timer > 0) {
      if (engine::GameObject* door = coffinDoor.get()) {
        engine::Vec3 e = door->transform().local_euler_angles();
        // Blends toward the open angle by the frame's share of a second.
        e.z += deltaAngle(e.z, angle) * engine::mathf::clamp01(world().time().delta_time());
        door->transform().set_local_euler_angles(e);
        // Each step closes only a share of the remaining gap, so within one degree counts as open.
        if (std::fabs(deltaAngle(e.z, angle)) <= 1) lerpCoBool = false;
      }
      // Counts passes, not seconds, and also ends the loop when there is no door to turn.
      timer -= 1;
      if (first) {
        first = false;
        randDelayBats = world().random().range(0.6f, 2.0f);
        invoke("ShowBats", randDelayBats);
      }
      co_await engine::next_frame();
    }
    lerpCoBool = true;
  }
  co_await engine::next_frame();
  MoveVampireOut();
}

void VampireCoffin::ShowBats() {
  showBats = true;
  if (batsParticle) batsParticle->set_active(true);
}

void VampireCoffin::MoveVampireOut() {
  engine::GameObject* vampire = Vampire.get();
  engine::GameObject* to = target.get();
  if (!vampire || !to) return;
  // The tween runs on the vampire, but VampireWalk belongs to this component, so the completion is
  // sent to the coffin's object.
  engine::ITween::move_to(*vampire, {{"position", to->transform().position()},
                                     {"time", vampireWalkOutTime},
                                     {"easetype", "linear"},
                                     {"oncomplete", "VampireWalk"},
                                     {"oncompletetarget", &game_object()}});
}

void VampireCoffin::VampireWalk() {
  engine::GameObject* vampire = Vampire.get();
  if (!vampire) return;
  vampire->transform().set_parent(nullptr);
  if (vampireAi) vampireAi->set_enabled(true);
  if (vampireAnimator) vampireAnimator->set_trigger("vampireWalk");
  if (vampireHealthBar) vampireHealthBar->set_active(true);
  if (vampireSight) vampireSight->set_active(true);
}

engine::Routine VampireComeOutFromCoffin::VampireWakeUp() {
  // The waits add up, so a third coffin starts 0.6 to 1.2 s after the call; the door routines are
  // not awaited and may overlap.
  for (auto& ref : coffin) {
    co_await engine::wait_seconds(world().random().range(0.2f, 0.4f));
    if (VampireCoffin* c = ref.get()) c->start_routine(c->OpenCoffinDoor());
  }
}
