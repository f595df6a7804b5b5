// The sky package: it draws the time of day from an hour on its time line
// (0 to 24). While its per-frame update is on, the day runs by itself at
// `hours_per_second`; a level that sets the hour once switches it off or
// leaves the speed at 0.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class SkyManager : public Behaviour<SkyManager> {
 public:
  static constexpr float kHoursPerDay = 24;

  float hours_per_second = 0;

  // The hour on the time line, held inside 0..24 (a full day wraps to 0).
  float timeline() const { return timeline_; }
  void set_timeline(float hour);

  bool update_enabled() const { return update_enabled_; }
  void set_update_enabled(bool on) { update_enabled_ = on; }

  void update() override;

 private:
  float timeline_ = 12;
  bool update_enabled_ = true;
};

}  // namespace engine
