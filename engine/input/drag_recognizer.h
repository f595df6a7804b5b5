// A drag gesture recogniser: one finger put down and moved further than a
// tap would move becomes a drag, reported each frame it moves and once when it
// lifts. The first finger down drives it; others are ignored while it is held.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class DragState { Began, Changed, Ended };

struct DragGesture {
  DragState state = DragState::Began;
  Vec2 position;    // where the finger is now
  Vec2 delta_move;  // since the last report; the first covers the way from touch-down
  Vec2 total_move;  // since touch-down
};

class DragRecognizer : public Behaviour<DragRecognizer> {
 public:
  // How far a finger travels (pixels) before a drag begins, so a tap is no drag.
  float min_distance = 5;
  Event<const DragGesture&> on_drag;

  bool is_dragging() const { return dragging_; }

  void update() override;
  void on_disable() override;

 private:
  void report(DragState state, Vec2 position);

  int finger_ = -1;
  bool dragging_ = false;
  Vec2 down_at_, reported_at_;
};

}  // namespace engine
