// A development label that follows its object on the screen: its position
// (plus a world offset) projected through a camera, shifted by a screen
// offset, drawn as a 300 x 100 label in the immediate-mode pass.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui_system.h"

namespace engine {
class Camera;
}

class LabelTransform : public engine::Behaviour<LabelTransform> {
 public:
  static constexpr float kWidth = 300, kHeight = 100;

  engine::Ref<engine::GameObject> relativeCamera;
  engine::Vec3 offsetWorld;
  engine::Vec2 offsetScreen;
  std::string text;
  engine::GuiRect position;

  void start() override;
  void on_gui() override;

 private:
  engine::Ref<engine::Camera> camera_;
};
