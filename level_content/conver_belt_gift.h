// The gift machine's belt: once started it scrolls its texture and carries
// its gifts toward the end, putting each back at the start as it arrives,
// for ever.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "level_content/move_gifts.h"

namespace engine {
class Renderer;
}

class ConverBeltGift : public engine::Behaviour<ConverBeltGift> {
 public:
  static constexpr float kGiftSpeed = MoveGifts::kSpeed;  // units a second
  static constexpr float kAtEnd = 0.2f;

  engine::Ref<engine::GameObject> giftTarget, giftTargetDown, rePosition, rePositionObj;
  std::vector<engine::Ref<engine::GameObject>> defaultGifts;
  float scrollSpeed = -0.5f;
  engine::Ref<engine::Renderer> rend;
  float distance = 0, distance2 = 0;

  void StartGiftMachine();
  void ConverBelt() {}
  void GiftReposition();

  static void register_methods(engine::MethodTable<ConverBeltGift>& m) {
    m.add("StartGiftMachine", &ConverBeltGift::StartGiftMachine);
    m.add("ConverBelt", &ConverBeltGift::ConverBelt);
    m.add("GiftReposition", &ConverBeltGift::GiftReposition);
  }

 private:
  engine::Routine scroll();
  engine::Routine carry();
  void carryStep();
};
