/*
 * Slides the bar by lifting it off its place and giving the mover that place as its target.
 * SetRestScreenBar() and OffBar() first record the current local position in RealTopBarPos, so
 * they must be called with the bar at rest.
 */
#include "menus/top_bar_manipulator.h"

#include "engine/render/renderer.h"
#include "engine/scene/routine.h"
#include "level_flow/animated_move_to_position.h"

void TopBarManipulator::SetRestScreenBar() {
  RealTopBarPos = transform().local_position();
  auto* mover = game_object().get<AnimatedMoveToPosition>();
  // Off during the lift, and on again only once the new time and target are set.
  if (mover) mover->set_enabled(false);
  transform().set_local_position(RealTopBarPos + engine::Vec3{0, kSlideHeight, 0});
  if (auto* mesh = game_object().get<engine::MeshRenderer>()) mesh->set_enabled(true);
  if (!mover) return;
  mover->time = 1;
  mover->positionTarget = RealTopBarPos;
  mover->set_enabled(true);
}

void TopBarManipulator::SetMenuScreenBar(bool fromBack) {
  if (!fromBack) SetScreen();
}

void TopBarManipulator::SetScreen() {
  if (engine::GameObject* energy = Energy.get())
    RealEnergyPos = energy->transform().local_position();
}

engine::Routine TopBarManipulator::OffBar(engine::GameObject* bar) {
  // A null bar means this object. The handle lets the code after the wait notice that the bar is
  // gone.
  engine::Ref<engine::GameObject> held = bar ? bar : &game_object();
  RealTopBarPos = held->transform().local_position();
  auto* mover = game_object().get<AnimatedMoveToPosition>();
  if (mover) {
    mover->positionTarget = RealTopBarPos + engine::Vec3{0, 2 * kSlideHeight, 0};
    mover->time = 1;
  }
  co_await engine::wait_seconds(0.5);
  if (auto* mesh = game_object().get<engine::MeshRenderer>()) mesh->set_enabled(false);
  // Put back once the mesh is hidden, so the next slide-in records the right place.
  if (engine::GameObject* b = held.get()) b->transform().set_local_position(RealTopBarPos);
  if (auto* m = game_object().get<AnimatedMoveToPosition>()) m->set_enabled(false);
  SetScreen();
  co_await engine::next_frame();
}
