// Sets the mip-map bias of the main and bump textures of every shared
// material of its renderer when it starts.
#pragma once

#include "engine/scene/component.h"

class mipmap2 : public engine::Behaviour<mipmap2> {
 public:
  static constexpr const char* kBumpMap = "_BumpMap";
  float mipmap = -0.5f;

  void start() override;
};
