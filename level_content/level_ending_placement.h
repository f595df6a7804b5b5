// Stands the level's scripted ending where its definition asks. The scene
// carries one object for each ending it knows, named after the ending and
// switched off; the level's `Ending` entry picks one, places it and gives an
// ending on the goal counter its target. A level without an entry leaves
// them all off and is won at its escape point.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}
struct Pose;

class LevelEndingPlacement : public engine::Behaviour<LevelEndingPlacement> {
 public:
  std::vector<engine::Ref<engine::GameObject>> endings;

  void start() override;
  // Switches on the ending `name` at `pose`; null when the scene has none.
  engine::GameObject* Place(const std::string& name, const Pose& pose, int hintTarget);
  // The scene's ending of that name, on or off.
  engine::GameObject* ending(const std::string& name) const;

 private:
  engine::Routine place();
};
