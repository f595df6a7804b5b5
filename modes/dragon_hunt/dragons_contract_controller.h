// The contract generator of a hunt. The saved "RandomLevel" decides how many
// dragon types may be drawn (one more every two levels) and how many draws
// there are (one more every levelWithHomogeniousProb / maxTypesAtOnce levels);
// each draw switches on some of a type's dragons, placed inactive in the
// scene. The contract's total, message and rewards go to the run state, and
// the selected level becomes -1 so the result screen counts it as a hunt.
//
// A type drawn again adds only the dragons not yet switched on, so the total
// always equals the dragons present.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}
class DragonsSceneBehaviour;

struct DragonDefination {
  float value = 0;  // reward per dragon of this type
  std::vector<engine::Ref<engine::GameObject>> typeObjects;
  int minSpawn = 1;
};

class DragonsContractController : public engine::Behaviour<DragonsContractController> {
 public:
  std::vector<DragonDefination> dragons;  // in order of difficulty
  int level = 0;
  int levelWithHomogeniousProb = 70;
  int maxTypesAtOnce = 8;

  void init(DragonsSceneBehaviour& controller);

  static void register_methods(engine::MethodTable<DragonsContractController>&) {}

 private:
  void spawn(DragonsSceneBehaviour& controller);
  // How many of each type are switched on so far.
  std::vector<int> active_;
};
