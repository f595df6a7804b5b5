// The reward the escape checkpoint shows: the builder sets its kind from the
// level definition, and 2 s after each showing of the checkpoint the entry
// of `Rewards` for that kind appears. A kind with no entry shows nothing.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class EnableEscapeCheckPointType : public engine::Behaviour<EnableEscapeCheckPointType> {
 public:
  int CheckPointType = 0;
  std::vector<engine::Ref<engine::GameObject>> Rewards;

  void on_enable() override { invoke("SetRewardType", 2); }
  void SetRewardType();

  static void register_methods(engine::MethodTable<EnableEscapeCheckPointType>& m) {
    m.add("SetRewardType", &EnableEscapeCheckPointType::SetRewardType);
  }
};
