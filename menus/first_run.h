// The consent panel: on the very first start it holds the game (time scale 0)
// until the player presses Accept, which saves "first" = 1; later starts
// leave the game alone. Creating it starts the mobile-services runtime, which
// the consent dialogs need.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class FirstRun : public engine::Behaviour<FirstRun> {
 public:
  engine::Ref<engine::GameObject> Gdpr;
  // Empty takes the settings' "privacyUrl".
  std::string UrlPrivacy;
  // A development switch: wipes every saved preference first. Off in the
  // start-up scene, where the start-up root's "clearPrefs" setting does it.
  bool clearPrefs = false;

  // The hold starts as the scene is made, before any game time passes, so
  // nothing that counts scaled time runs ahead of the player's answer.
  void awake() override;

  void AcceptBtn();
  void OpenURL();

  static void register_methods(engine::MethodTable<FirstRun>& m) {
    m.add("AcceptBtn", &FirstRun::AcceptBtn);
    m.add("OpenURL", &FirstRun::OpenURL);
  }
};
