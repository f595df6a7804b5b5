// Components the scenes carry that do nothing of their own: placeholders,
// tuning values nobody reads yet and a frame rate that is not applied.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}

class MissionDetails : public engine::Behaviour<MissionDetails> {};

class MockScript : public engine::Behaviour<MockScript> {
 public:
  void playWalkSound() {}
};

class CubeOrientation : public engine::Behaviour<CubeOrientation> {};

class dummyScript : public engine::Behaviour<dummyScript> {};

class tst : public engine::Behaviour<tst> {};

class CommonOnScreenControl : public engine::Behaviour<CommonOnScreenControl> {};

class TargetFrameRate : public engine::Behaviour<TargetFrameRate> {
 public:
  int FrameRate = 60;  // not applied
};

class tmpCamControl : public engine::Behaviour<tmpCamControl> {
 public:
  engine::Ref<engine::Text> heightLabel, distanceLabel;
};

class ComponentScaleData : public engine::Behaviour<ComponentScaleData> {
 public:
  float scaleAddition = 0.1f;
  float scaleAdditionTime = 1;
  float UpPosition = 0.001f;
  float UpPositionTime = 1;
};
