// The menu's falling snow: at the end of every frame the main texture of its
// renderer's material is scrolled by the time since the start.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Renderer;
}

class SnowFallMainMenu : public engine::Behaviour<SnowFallMainMenu> {
 public:
  float scrollSpeed = -0.5f;
  engine::Ref<engine::Renderer> rend;

  void start() override;

 private:
  engine::Routine scroll();
};
