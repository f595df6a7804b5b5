// The computer's password panel, slid in by the hero's collector in the
// computer room (the game pauses 2 s later). Its digit keys type at most four
// digits; the right password, in any letter case, switches every laser fence
// off, slides the panel out, advances the hints and wins the level 2 s after
// the check. A wrong one shows "Wrong" while the game runs for 0.5 s.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class TextMesh;
}  // namespace engine
class HintsSerialActivation;
class HudScript_old;

class passwordpanel : public engine::Behaviour<passwordpanel> {
 public:
  engine::Ref<engine::TextMesh> Password, Correct, Wrong;
  engine::Ref<HintsSerialActivation> currentHint;
  engine::Ref<HudScript_old> hud;
  engine::Ref<engine::AudioSource> WrongPassword, CorrectPassword;

  void start() override;

  void OnBackPressed();
  void CheckPassword();
  void BackFromPanel();
  void PauseGame();
  void ResumeGame();
  void DisableTexts();
  void DisablePanel();
  void LevelComplete();

  static void register_methods(engine::MethodTable<passwordpanel>& m);

 private:
  void slideOut();
};
