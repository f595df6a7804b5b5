// The tools the hero works doors and props with meet them only while his
// animation swings them: the file comes out of his hand for the cut and goes
// away after it, and the hammer's volume (tagged "HammerProp", what hammer
// doors count) and its head (tagged "Hammer", what lockers and walls count)
// are open only at the strike. Animation events of his "File" and "Hammer"
// states call these by name.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

class HandTools : public engine::Behaviour<HandTools> {
 public:
  engine::Ref<engine::GameObject> file;                  // tagged "File", hidden until a cut
  std::vector<engine::Ref<engine::Collider>> hammerHit;  // closed until a strike

  void FileOut();
  void FileAway();
  // Opens only while the hammer is in his hand.
  void HammerStrike();
  void HammerStrikeEnd();

  static void register_methods(engine::MethodTable<HandTools>& m);

 private:
  void openHammer(bool open);
};
