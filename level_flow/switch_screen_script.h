// The scene that "LoadingScene" loads next. The loading screen itself is
// built on this class; the menus and the level end only set and read Target.
#pragma once

#include <string>

#include "engine/scene/component.h"

class SwitchScreenScript : public engine::Behaviour<SwitchScreenScript> {
 public:
  static inline std::string Target = "Quorvale";
};
