/*
 * Follows one finger through the touch list each frame and raises drag reports once it has moved
 * far enough. update picks the finger, decides on the phase and lets go on a lift, while report
 * works out the movement since the last report and since touch-down.
 */
#include "engine/input/drag_recognizer.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace engine {

void DragRecognizer::update() {
  const std::vector<Touch>& touches = world().service<Input>().touches();
  auto held = std::find_if(touches.begin(), touches.end(),
                           [this](const Touch& t) { return t.finger_id == finger_; });
  if (finger_ >= 0 && held == touches.end()) {
    // The finger vanished without an end (a cancel already rolled away).
    if (dragging_) report(DragState::Ended, reported_at_);
    // With the finger forgotten, the search below may take up a new one in this same update.
    finger_ = -1;
    dragging_ = false;
  }
  if (finger_ < 0) {
    auto down = std::find_if(touches.begin(), touches.end(),
                             [](const Touch& t) { return t.phase == TouchPhase::Began; });
    if (down == touches.end()) return;
    finger_ = down->finger_id;
    down_at_ = reported_at_ = down->position;
    held = down;
  }
  const Touch& t = *held;
  const bool lifted = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  // A finger that crosses the distance and lifts in one frame reports Began and then Ended, the
  // latter with zero delta_move.
  if (!dragging_ && (t.position - down_at_).length() >= min_distance) {
    dragging_ = true;
    report(DragState::Began, t.position);
  } else if (dragging_ && !lifted && t.phase == TouchPhase::Moved) {
    report(DragState::Changed, t.position);
  }
  if (lifted) {
    if (dragging_) report(DragState::Ended, t.position);
    finger_ = -1;
    dragging_ = false;
  }
}

void DragRecognizer::on_disable() {
  // A drag cut short here raises no Ended.
  finger_ = -1;
  dragging_ = false;
}

void DragRecognizer::report(DragState state, Vec2 position) {
  DragGesture g;
  g.state = state;
  g.position = position;
  g.delta_move = position - reported_at_;
  g.total_move = position - down_at_;
  reported_at_ = position;
  on_drag.raise(g);
}

}  // namespace engine
