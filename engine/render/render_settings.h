// The lighting settings of the loaded scene: fog and ambient light. Each scene
// sets its own, so a single-scene load puts the defaults back.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/service.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderState {
  bool fog = false;
  Color fog_color{0.5f, 0.5f, 0.5f, 1};
  FogMode fog_mode = FogMode::ExponentialSquared;
  float fog_density = 0.01f;
  float fog_start_distance = 0;
  float fog_end_distance = 300;
  Color ambient_light{0.212f, 0.227f, 0.259f, 1};
  float ambient_intensity = 1;
  std::string skybox;
};

class RenderSettings final : public Service, public RenderState {
 public:
  void scene_unloaded(World&) override { static_cast<RenderState&>(*this) = RenderState{}; }
};

}  // namespace engine
