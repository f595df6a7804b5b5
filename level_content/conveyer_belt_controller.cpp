/*
 * Fills the belt from one routine started with the scene. Each turn waits, lays a point and may
 * hand it to putBag(), which hangs a bag under it and records that bag in the point's slot.
 */
#include "level_content/conveyer_belt_controller.h"

#include "core/constants.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/check_conveyer_belt_is_enpty.h"

void ConveyerBeltController::start() {
  start_routine(fill());
}

// The wait comes first: with the defaults the points appear at 0.5 s, 1 s and so on to 8 s. A turn
// without a template or a position is used up, not retried.
engine::Routine ConveyerBeltController::fill() {
  for (int i = 0; i < TOTAL_POINT; ++i) {
    co_await engine::wait_seconds(timer);
    engine::GameObject* tmpl = beltPoint.get();
    engine::GameObject* at = luggagePintPos.get();
    if (!tmpl || !at) continue;
    engine::GameObject* point =
        world().instantiate(*tmpl, at->transform().position(), engine::Quat::identity());
    if (engine::GameObject* parent = luggageGrandDaddy.get())
      point->transform().set_parent(&parent->transform(), false);
    // Draws run from 0 to 9, so 0 to 4 is half of them.
    if (Constants::Selected_Level == kEveryPointLevel || world().random().range(0, 10) <= 4)
      putBag(*point);
  }
}

void ConveyerBeltController::putBag(engine::GameObject& point) {
  // The belt is laid out for five kinds; drawing among the kinds it was
  // given keeps a shorter list from reaching past its end.
  const int kinds = static_cast<int>(luggageList.size());
  if (kinds == 0) return;
  // Three kinds draw an index from 0 to 2; seven still draw from 0 to 4.
  engine::GameObject* tmpl = luggageList[static_cast<std::size_t>(world().random().range(
                                             0, kinds < kKinds ? kinds : kKinds))]
                                 .get();
  if (!tmpl) return;
  const engine::Vec3 at = point.transform().position();
  engine::GameObject* bag = world().instantiate(*tmpl, at, engine::Quat::identity());
  bag->transform().set_parent(&point.transform(), true);
  // The slot is marked full only once a bag exists, so a point left bare keeps its own state.
  if (auto* slot = point.get<CheckConveyerBeltIsEnpty>()) {
    slot->child = bag;
    slot->isEmpty = false;
  }
}
