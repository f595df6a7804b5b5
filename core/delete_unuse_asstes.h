// Removes its own object two and a half seconds after it starts.
#pragma once

#include "engine/scene/component.h"

class DeleteUnUseAsstes : public engine::Behaviour<DeleteUnUseAsstes> {
 public:
  static constexpr float kDelay = 2.5f;

  static void register_methods(engine::MethodTable<DeleteUnUseAsstes>& m);
  void start() override;
  void DeleteMe();
};
