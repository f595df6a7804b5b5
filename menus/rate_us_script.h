// The rate-us pop-up: Yes opens the game's store page (the "storePageUrl"
// setting) and stops the prompt for good, as Don't-show does; Maybe keeps it
// for the next level-up.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class AnimateTweenUsingPositionArray;

class RateUsScript : public engine::Behaviour<RateUsScript> {
 public:
  engine::Ref<AnimateTweenUsingPositionArray> self;

  void OnYes();
  void OnMayBe();
  void OnDontShow();

  static void register_methods(engine::MethodTable<RateUsScript>& m) {
    m.add("OnYes", &RateUsScript::OnYes);
    m.add("OnMayBe", &RateUsScript::OnMayBe);
    m.add("OnDontShow", &RateUsScript::OnDontShow);
  }

 private:
  void close();
};
