// A value between min and max shown as the bar object's horizontal scale.
// The cash, energy, medal and upgrade bars build on it by calling updateBar
// with the value they show.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class TextMesh;
}

class FillerBar : public engine::Behaviour<FillerBar> {
 public:
  float min = 0;
  float max = 0;
  float value = 0;
  // Scale of an empty bar for the two text-driven updates.
  float defaultScale = 0;
  engine::Ref<engine::TextMesh> valueText;

  // Tweens the x scale to the clamped fraction over 0.5 s.
  void updateBar(float pValue);
  // Reads the value from valueText (the part before a "+") and sets the scale at once.
  void updateBar();
  // The same with the fill reversed; the flag is not read.
  void updateBar(bool inverse);

 private:
  // False when the text holds no number (value and bar then stay).
  bool read_value_text();
  void set_x_scale(float x);
};

// The coin bar: shows the saved coins each time it is switched on.
class cashbar : public engine::Behaviour<cashbar, FillerBar> {
 public:
  void on_enable() override;
};
