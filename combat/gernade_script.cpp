/*
 * Runs the bomb from the press to the blast, and holds the countdown that the gas cylinder also
 * awaits. After the blast the object stays active one more second, then disableObject switches it
 * off.
 */
#include "combat/gernade_script.h"

#include <string>

#include "core/constants.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/itween.h"
#include "engine/ui/text_mesh.h"

// The timer is the caller's own field, taken by reference, so the caller must outlive the routine.
engine::Routine power_countdown(engine::Component& self, int& timer, engine::TextMesh* text,
                                const engine::ClipRef& tick) {
  // Kept as a Ref and looked up anew each second, since the text may go away during a wait.
  engine::Ref<engine::TextMesh> label = text;
  // Zero counts too: from 10 there are 11 passes, each with its second of waiting, and the timer
  // ends at -1.
  while (timer >= 0) {
    if (engine::TextMesh* t = label.get()) t->text = std::to_string(timer);
    timer -= 1;
    if (auto* source = self.game_object().get<engine::AudioSource>())
      if (tick) source->play_one_shot(tick);
    co_await engine::wait_seconds(1);
  }
}

void GernadeScript::throwGernade() {
  if (GernadeSprite) GernadeSprite->set_active(false);
  if (timePanel) timePanel->set_active(true);
  start_routine(countdown());
  if (Gernade && Player) {
    engine::Vec3 at = Player->transform().position() + engine::Vec3{0, 0.2f, 0};
    obj = world().instantiate(*Gernade, at, engine::Quat::identity());
  }
}

engine::Routine GernadeScript::countdown() {
  co_await start_routine(power_countdown(*this, Timer, Remtime.get(), ClockTick));
  Constants::TimeBombUsed = true;
  if (timePanel) timePanel->set_active(false);
  // The blast takes its place from the bomb, so a bomb that was never placed gives no explosion.
  if (engine::GameObject* bomb = obj.get()) {
    if (explosions)
      world().instantiate(*explosions, bomb->transform().position() + engine::Vec3{0, 0.5f, 0},
                          engine::Quat::identity());
    bomb->set_active(false);
  }
  if (engine::GameObject* shaken = ShakeEffect.get())
    engine::ITween::shake_position(*shaken, Offset, 0.7f);
  invoke("disableObject", 1);
}

void GernadeScript::disableObject() {
  game_object().set_active(false);
}
