// An on-screen stick worked by a finger from the touch list. A touch that
// begins inside the stick's screen area takes it; the stick follows that
// finger by id (not by its place in the list) until it ends, is cancelled or
// vanishes, so other fingers can come and go meanwhile. While held, the
// widget reports every frame, before the fixed steps and updates of the frame:
//   on_touched           once, when the finger takes the stick,
//   on_touch_reference   the finger's touch record, every frame it is held,
//   on_moved             the stick vector (x, y inside the unit circle, z 0),
//   on_lifted            once, when the finger goes or the widget is switched off.
// It also reads as a force and a direction in widget units (0..100).
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace engine {

class TouchStick : public Behaviour<TouchStick> {
 public:
  // Screen pixels, origin bottom left.
  Vec2 area_min{0, 0};
  Vec2 area_max{640, 540};
  float radius = 120;  // pixels of travel for a full deflection

  Event<> on_touched;
  Event<const Touch&> on_touch_reference;
  Event<Vec3> on_moved;
  Event<> on_lifted;

  bool is_touched() const { return finger_ >= 0; }
  int finger_id() const { return finger_; }
  Touch touch() const { return touch_; }
  // Inside the unit circle; 0 while free.
  Vec2 value() const { return value_; }
  // 0..100: how far the stick is pushed, and where, in widget units.
  float touch_force() const { return value_.length() * 100.0f; }
  Vec2 direction() const { return value_ * 100.0f; }
  bool contains(Vec2 screen_point) const;

  void on_enable() override;
  void on_disable() override;

  // Run by the stick pass at the start of each frame.
  void poll(const Input& input);

 private:
  void lift();
  int finger_ = -1;
  Vec2 start_;
  Vec2 value_;
  Touch touch_;
};

}  // namespace engine
