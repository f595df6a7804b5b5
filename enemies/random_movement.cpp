/*
 * Moves the object in one of two ways. Point by point, each run of points() starts one tween,
 * whose completion message calls Move, which starts the next run, so the walk is a chain and i is
 * its only memory. In path mode points() just fills path and raises isOnPath, and update then
 * places the object along it every frame.
 */
#include "enemies/random_movement.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/itween.h"

void RandomMovement::register_methods(engine::MethodTable<RandomMovement>& m) {
  // The tween reports its end by this name; without the entry the walk would stop after one point.
  m.add("Move", &RandomMovement::Move);
  m.add("calculateStartingRotation", &RandomMovement::calculateStartingRotation);
}

void RandomMovement::start() {
  if (startFromFirstPoint) i += 1;
  start_routine(points());
}

void RandomMovement::Move() {
  start_routine(points());
}

engine::Routine RandomMovement::points() {
  engine::GameObject* src = source.get();
  const int count = src ? src->transform().child_count() : 0;
  if (useSourceAsPath) {
    path.clear();
    for (int k = 0; k < count; ++k) path.emplace_back(&src->transform().child(k)->game_object());
    // Repeating the first point closes the curve, so the jump from the end back to 0 does not
    // show.
    if (loop && count > 0) path.push_back(path.front());
    pathSize = static_cast<int>(path.size());
    isOnPath = true;
    co_return;
  }
  // All points are done. A looping walk pauses here before it goes back to point 0, which is why
  // the wait further down skips the pause for i == 0.
  if (i >= count) {
    if (!loop) {
      if (copter) copter->send_message("OnStartingFire");
      co_return;
    }
    co_await engine::wait_seconds(delay);
    i = 0;
    start_routine(points());
    co_return;
  }
  if (i == 0)
    co_await engine::fixed_step();
  else
    co_await engine::wait_seconds(delay);
  if (!source) co_return;
  const engine::Vec3 to = source->transform().child(i)->position();
  engine::ITween::move_to(game_object(), {{"position", to},
                                          {"time", time},
                                          {"easetype", EaseType},
                                          {"oncomplete", "Move"},
                                          {"islocal", true}});
  // Advanced now so that the Move sent at the tween's end finds the next point.
  i += 1;
}

void RandomMovement::update() {
  if (!isOnPath) return;
  if (currentPathPercentage > 1) {
    // Without a loop the mover rests at the path's end. Nothing in the game
    // listens for the end, so no message is sent for it each frame.
    if (loop) currentPathPercentage = 0;
    return;
  }
  // Progress is a share of the whole path: with time 3 and a frame of 0.03 s it grows by 0.01. A
  // time of zero or less jumps to the end in one frame.
  currentPathPercentage += time > 0 ? world().time().delta_time() / time : 1;
  std::vector<engine::Vec3> points;
  for (auto& p : path)
    if (p) points.push_back(p->transform().position());
  // A curve needs two points; destroyed ones have been left out above.
  if (points.size() >= 2) engine::ITween::put_on_path(game_object(), points, currentPathPercentage);
  // Mirrors the object on x for the first half of the path and turns it back for the second. This
  // overwrites any scale set in the scene.
  if (currentPathPercentage <= 0.5f)
    transform().set_local_scale({-1, 1, 1});
  else if (currentPathPercentage <= 1)
    transform().set_local_scale({1, 1, 1});
}
