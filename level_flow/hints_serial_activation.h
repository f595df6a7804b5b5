// The gameplay scene's hints in collection order. Each frame the hint to
// collect next is shown once the builder made it part of the level and
// enough guards have died.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class HintDesc;

class HintsSerialActivation : public engine::Behaviour<HintsSerialActivation> {
 public:
  // One entry more than any level uses: the first unused, inactive entry
  // ends the arrow's hint phase.
  std::vector<engine::Ref<HintDesc>> Hints;
  int currentHintnumber = 0;
  bool flag = true;

  // The hint at currentHintnumber; null past the end.
  HintDesc* current() const;

  void start() override;
  void update() override;
};
