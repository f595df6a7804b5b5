/*
 * The trigger starts climbDown, which waits, swaps the hero for the dummy and raises trueforDown.
 * From then on update lowers the dummy each frame until isReachedToDestination, which this class
 * only reads, is set; it then swaps everything back.
 */
#include "level_content/ladder_up_down.h"

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "player/follow.h"

namespace {

void show(engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.get()) g->set_active(on);
}

}  // namespace

void LadderUpDown::start() {
  if (LadderCube)
    if (auto* box = LadderCube->get<engine::BoxCollider>()) box->set_enabled(false);
}

void LadderUpDown::on_trigger_enter(engine::Collider& other) {
  // Down arms the ladder and must be set beforehand. It is cleared before the wait, so a second
  // entry during the delay starts no second climb.
  if (!Down || !other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  Down = false;
  start_routine(climbDown());
}

engine::Routine LadderUpDown::climbDown() {
  co_await engine::wait_seconds(kStartDelay);
  show(Player, false);
  show(DummyPlayer, true);
  engine::Animator* dummy =
      DummyPlayer ? DummyPlayer->get_in_children<engine::Animator>(true) : nullptr;
  if (dummy) Character = &dummy->game_object();
  show(HudItems, false);
  if (engine::GameObject* c = Character.get())
    c->transform().set_position({DownPos_x, DownPos_y, DownPos_z});
  if (dummy) dummy->set_enabled(true);
  // Raised last, so update starts from the top position just set.
  trueforDown = true;
}

void LadderUpDown::update() {
  if (!trueforDown) return;
  if (engine::GameObject* c = Character.get()) {
    engine::Vec3 p = c->transform().position();
    // Each frame covers a share of the remaining gap: at speed 1 and a 0.02 s frame, 5.14 moves
    // toward 0.14 by 0.1 to 5.04. The steps shrink near the bottom, which is why the end comes
    // from the flag and not from the height.
    p.y = engine::mathf::lerp(p.y, DistanceToCover, world().time().delta_time() * speed);
    c->transform().set_position(p);
  }
  if (!isReachedToDestination) return;
  // Lowered first so the swap back runs once.
  trueforDown = false;
  show(LadderCube, true);
  show(Player, true);
  if (auto* follow = world().find_object_of_type<Follow>())
    follow->EnableCambyType(kCameraAfterClimb);
  show(DummyPlayer, false);
  show(HudItems, true);
}
