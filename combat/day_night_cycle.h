// The hour of day handed to the sky, with the colour records the scene sets
// for tinting materials by time of day. The builder sets the hour once per
// level.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class SkyManager;
}

struct mColorValues {
  engine::Color colorStartValue, colorPeakValue, colorEndValue;
};

struct mMaterialColor {
  engine::MaterialRef Mat;
  mColorValues colorValues;
};

struct mTerrainShaderColors {
  mColorValues AlphaChannelColor, BlueChannelColor, GreenChannelColor, RedChannelColor;
};

class DayNightCycle : public engine::Behaviour<DayNightCycle> {
 public:
  std::vector<mMaterialColor> generalMaterialData;
  mTerrainShaderColors terrainMaterialData;
  engine::MaterialRef terrainMat;
  engine::Ref<engine::SkyManager> skyManager;
  float DayNightSlider = 12;  // hour, 0 to 24

  static void register_methods(engine::MethodTable<DayNightCycle>& m);

  void setTime(float hour);
  // Hands the hour to the sky's time line and answers the fraction of the day.
  float Timeline();
  static engine::Color GetNewColor(const mColorValues& values, float dayNightValue);
  void SetSceneMaterials(float) {}
  void disbaleSkyUpdate();
};
