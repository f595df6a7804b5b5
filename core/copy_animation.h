// A bone of a second skeleton that repeats what its twin under the root's
// "Bip01" does: each frame it moves, turns and scales by as much as the twin
// has since the start. A bone without a twin says so and removes itself.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class CopyAnimation : public engine::Behaviour<CopyAnimation> {
 public:
  static constexpr const char* kSkeletonRoot = "Bip01";

  void start() override;
  void late_update() override;

  engine::GameObject* pair() const { return pair_.get(); }

 private:
  engine::Ref<engine::GameObject> pair_;
  engine::Vec3 position_, scale_, pairPosition_, pairScale_;
  engine::Quat rotation_, pairRotation_;
};
