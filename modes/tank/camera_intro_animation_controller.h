// The intro flight of the tank level's camera: steps of tweened moves and
// turns with typed captions, then a fade through black to the follow camera,
// the HUD and the controls. The back button stays off while it flies.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tween/ease.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

struct AnimationSources {
  float time = 1;
  engine::Ease tweenType = engine::Ease::Linear;
  bool animatePosition = true;
  engine::Vec3 localPosition;
  bool animateRotation = true;
  engine::Vec3 rotataionDelta;
  engine::Ease tweenTypeRotation = engine::Ease::Linear;
  std::string message;
  float delayForText = 0;
};

class CameraIntroAnimationController : public engine::Behaviour<CameraIntroAnimationController> {
 public:
  engine::Vec3 startingPosition, startingRotation;
  std::vector<AnimationSources> animationData;
  engine::Ref<engine::TextMesh> textmesh;
  std::vector<engine::Ref<engine::GameObject>> UI;

  bool isFlying() const { return flying_; }

  void start() override;

 private:
  engine::Routine fly();
  void caption(const std::string& text);
  bool flying_ = false;
};
