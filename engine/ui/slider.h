// A value picked between a minimum and a maximum (volume sliders).
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

class Slider : public Behaviour<Slider> {
 public:
  float min_value = 0;
  float max_value = 1;
  bool whole_numbers = false;
  bool interactable = true;
  // Raised with the new value whenever it changes.
  Event<float> on_value_changed;

  float value() const { return value_; }
  // Clamped to the range (and rounded when whole numbers are asked for).
  void set_value(float v);
  float normalized_value() const;

 private:
  float value_ = 0;
};

}  // namespace engine
