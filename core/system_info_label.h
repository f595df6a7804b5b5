// `ZZSystemInfo`: the device and graphics facts as one text area of the
// immediate-mode pass, 10 pixels in from each edge of the screen.
#pragma once

#include <string>

#include "engine/scene/component.h"

class ZZSystemInfo : public engine::Behaviour<ZZSystemInfo> {
 public:
  void on_gui() override;
  // The text it shows.
  std::string Text() const;
};
