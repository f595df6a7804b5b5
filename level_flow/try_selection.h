// The action and tool panel: the player picks attack, key, hammer, file,
// rod or wrench; the matching buttons and tools show, and a pointer slides
// under the choice.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class TavrikEscape;

class TrySelection : public engine::Behaviour<TrySelection> {
 public:
  // Buttons: 0 attack and key, 1 pull and hammer, 2 push, 4 rod, 5 file, 6 wrench.
  std::vector<engine::Ref<engine::GameObject>> Buttons;
  // Tools: 0 hammer, 1 file (cutter), 2 rod, 3 wrench.
  std::vector<engine::Ref<engine::GameObject>> Weapons;
  std::vector<engine::Ref<engine::GameObject>> Weaponicons;  // 2 is the rod's icon
  engine::Ref<TavrikEscape> player;
  bool hasRod = false;
  engine::Ref<engine::GameObject> Pointer;

  static void register_methods(engine::MethodTable<TrySelection>& m);
  void start() override;
  void OnAttackSelection();
  void OnKeySelection();
  void OnHammerSelection();
  void OnFileSelection();
  void OnRodSelection();
  void OnWrenchSelection();

 private:
  void OnPushSelection();
  void OnPullSelection();
  void pointTo(float x);
};
