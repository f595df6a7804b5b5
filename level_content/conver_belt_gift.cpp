/*
 * Runs the belt as two endless routines, one for the texture and one for the gifts, both advancing
 * once a frame. They are independent: a missing renderer stops the scrolling but not the gifts.
 */
#include "level_content/conver_belt_gift.h"

#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/move_gifts.h"

// Meant to be called once, as another call starts a second pair of routines beside the first.
void ConverBeltGift::StartGiftMachine() {
  start_routine(scroll());
  start_routine(carry());
}

void ConverBeltGift::GiftReposition() {
  if (engine::GameObject* o = rePositionObj.get())
    o->transform().set_position(transform().position());
}

engine::Routine ConverBeltGift::scroll() {
  for (;;) {
    // The offset comes from the clock and is not added up: at 3 s and a speed of -0.5 it is -1.5.
    if (engine::Renderer* r = rend.get())
      r->material()->set_texture_offset(
          "_MainTex", {0, static_cast<float>(world().time().time()) * scrollSpeed});
    co_await engine::end_of_frame();
  }
}

engine::Routine ConverBeltGift::carry() {
  for (;;) {
    carryStep();
    co_await engine::end_of_frame();
  }
}

void ConverBeltGift::carryStep() {
  engine::GameObject* target = giftTarget.get();
  engine::GameObject* end = giftTargetDown.get();
  if (!target || !end) return;
  const float dt = world().time().delta_time();
  for (const auto& ref : defaultGifts) {
    engine::GameObject* gift = ref.get();
    if (!gift) continue;  // taken
    engine::Transform& t = gift->transform();
    const engine::Vec3 goal = target->transform().position();
    distance = engine::distance(t.position(), goal);
    distance2 = engine::distance(t.position(), end->transform().position());
    // Arrival is measured to `giftTargetDown` while the steps head for `giftTarget`, so the former
    // has to lie within 0.2 of the gifts' path.
    if (distance2 < kAtEnd)
      if (engine::GameObject* start = rePosition.get())
        t.set_position(start->transform().position());
    MoveGifts::step_toward(t, goal, distance, dt);
  }
}
