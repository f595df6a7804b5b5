// A contact ending: the hero walking in changes his clothes (1.5 s in, with
// a burst of light) and 2.1 s after the touch the HUD declares the win. It
// acts on the first touch only.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}
class Controller3DExample;
class HudScript;

class PlayerChangeCloth : public engine::Behaviour<PlayerChangeCloth> {
 public:
  engine::Ref<engine::GameObject> camSwitch;
  engine::Ref<Controller3DExample> playerCon;
  engine::Ref<HudScript> hud;
  engine::MaterialRef playerMaterial;
  engine::TextureRef originalTexture, clothTexture;
  engine::Ref<engine::GameObject> HolyEffect;  // effect template

  void on_trigger_enter(engine::Collider& other) override;
  void PlayerChangeClothes();
  void ShowLevelComplete();

  static void register_methods(engine::MethodTable<PlayerChangeCloth>& m) {
    m.add("PlayerChangeClothes", &PlayerChangeCloth::PlayerChangeClothes);
    m.add("ShowLevelComplete", &PlayerChangeCloth::ShowLevelComplete);
  }

 private:
  bool fired_ = false;
};
