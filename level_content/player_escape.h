// The hero's trigger handler of the escape scenes that carry it (tagged
// "Fireman"): tools, hints, the computer room, the first checkpoint, CCTV
// cones, laser fences and sniper lights. It explains each find in the message
// panel and pauses the game until the panel's continue button (ResumeGame);
// it never raises the goal counter, which is the objectives handler's work.
//
// Where the hero also carries the objectives handler (`TavrikEscape`, as in
// "Quorvale"), that handler already reacts to hints, keys, cards, fences and
// cameras, so this one keeps to what it alone does there: it counts keys
// (NoOfKeys, the key icon) and slides the computer's password panel in. Every
// other contact is left to the objectives handler, so none is handled twice.
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
class GameObject;
class TextMesh;
}  // namespace engine
class AnimateTweenUsingPositionArray;
class Civilian;
class HintsSerialActivation;

class PlayerEscape : public engine::Behaviour<PlayerEscape> {
 public:
  engine::Ref<engine::GameObject> HintIcon;
  engine::Ref<Civilian> wife;
  bool firsttime = true;
  engine::Ref<engine::GameObject> CardIcon, keyicon, Gernadeicon, GasCylinderIcon;
  engine::ClipRef CollectSound, alarmSound, alarmSound2, ComputerOffSound;
  bool ComputerFirstTime = true;
  engine::Ref<engine::TextMesh> EquipedText;
  engine::Ref<engine::GameObject> ComputerLight;
  engine::Ref<engine::GameObject> HolyEffect;  // a template
  engine::Ref<AnimateTweenUsingPositionArray> EquipPanel, PasswordPanel;
  engine::Ref<engine::TextMesh> text;
  bool ShoutIconHint = false;
  engine::Ref<engine::GameObject> ShoutIcon;
  engine::Ref<HintsSerialActivation> CurrentHint;
  bool CameraTutorial = false;
  bool isAlarmSoundPlaying = false;

  // Set at start when the hero also carries the objectives handler.
  bool besideObjectives() const { return besideObjectives_; }

  void start() override;
  void update() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  void PauseGame();
  void ResumeGame();
  void updateEnemiesThreshould(int value);
  void playSound(const engine::ClipRef& clip);
  void hideKey() {}

  static void register_methods(engine::MethodTable<PlayerEscape>& m);

 private:
  bool besideObjectives_ = false;

  engine::Routine playSoundForAlarm();
  void showMessage(const std::string& message);
  void copyEffect(const engine::GameObject& above);
  void raiseAlarm();
  void heroTakes(float damage);
  void openSlidingDoorAhead();

  void laserCard(engine::GameObject& card);
  void escapeCheckPoint(engine::GameObject& checkpoint);
  void hint(engine::GameObject& hint);
  void computerRoom(engine::GameObject& room);
  void initialCheckPoint(engine::GameObject& checkpoint);
  void cctvLight();
  void laserFence(engine::GameObject& fence, bool inside);
  void key(engine::GameObject& key);
  void timeBomb(engine::GameObject& bomb);
  void gasCylinder(engine::GameObject& cylinder);
};
