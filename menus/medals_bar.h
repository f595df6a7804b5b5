// The cash bar: shows the saved cash each time it is switched on.
#pragma once

#include "level_flow/filler_bar.h"

class medalsBar : public engine::Behaviour<medalsBar, FillerBar> {
 public:
  void on_enable() override;
};
