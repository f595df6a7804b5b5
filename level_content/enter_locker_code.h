// The locker keypad: four digits typed one by one. The right code (9402)
// opens the locker door; a wrong one blinks the digit row five times, puts
// every digit back to "0" and takes a try off the shown count (never below
// 1). A digit typed while four are held waits for CloseUI.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class TextMesh;
}  // namespace engine

class EnterLockerCode : public engine::Behaviour<EnterLockerCode> {
 public:
  std::vector<engine::Ref<engine::TextMesh>> enterCode;  // four digit texts
  int enterNum = 0;
  std::string codeTemp;
  int code = 0;  // codeTemp as a number
  engine::Ref<engine::Image> status;
  std::string correctStatus;
  engine::Ref<engine::GameObject> digits;
  engine::Ref<engine::TextMesh> totalTries;
  int remainTries = 0;
  engine::Ref<engine::GameObject> codeEnterUI;
  engine::Ref<engine::GameObject> door;
  engine::Ref<engine::AudioSource> rightCode, wrongCode;

  void EnterCode(std::string digit);
  void CloseUI();

  static void register_methods(engine::MethodTable<EnterLockerCode>& m);

 private:
  void check();
  void showDigits(const char* text);
  engine::Routine openDoor();
  engine::Routine wrongCodeBlink();
};
