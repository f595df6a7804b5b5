/*
 * Collects keypad digits into a string and a row of texts, and compares the number with the door
 * code once four are in. The count enterNum decides which text is written and when the check runs,
 * while codeTemp holds the digits themselves. Either outcome continues in a routine spread over
 * several frames: one turns the door, the other blinks the row and resets the entry.
 */
#include "level_content/enter_locker_code.h"

#include <cstdlib>

#include "core/constants.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text_mesh.h"

namespace {

constexpr int kDigits = 4;
constexpr int kBlinks = 5;
constexpr float kBlinkOff = 0.3f, kBlinkOn = 0.1f;
// Counted in frames, not seconds: at 60 frames a second the door turns for about 3.3 s.
constexpr int kDoorTurnFrames = 200;

}  // namespace

void EnterLockerCode::register_methods(engine::MethodTable<EnterLockerCode>& m) {
  m.add("EnterCode", &EnterLockerCode::EnterCode);
  m.add("CloseUI", &EnterLockerCode::CloseUI);
}

void EnterLockerCode::EnterCode(std::string digit) {
  // Four digits fill the row: the next one waits for the row to be cleared.
  if (enterNum >= kDigits) return;
  // The row may hold fewer texts than kDigits; the digit still counts, it is just not displayed.
  if (enterNum < static_cast<int>(enterCode.size()))
    if (engine::TextMesh* t = enterCode[enterNum].get()) t->text = digit;
  enterNum += 1;
  codeTemp += digit;
  // Converted as a number, so leading zeros vanish: "0042" compares as 42.
  code = std::atoi(codeTemp.c_str());
  check();
}

void EnterLockerCode::check() {
  if (enterNum != kDigits) return;
  // On this branch enterNum stays at 4, so EnterCode ignores more digits until CloseUI resets it.
  if (code == Constants::doorCode) {
    if (engine::AudioSource* s = rightCode.get()) s->play();
    if (engine::Image* image = status.get()) image->sprite = correctStatus;
    if (engine::GameObject* panel = codeEnterUI.get()) panel->set_active(false);
    // The body's constraints are lifted before the routine starts to turn the door.
    if (engine::GameObject* d = door.get())
      if (auto* body = d->get<engine::Rigidbody>())
        body->constraints = engine::RigidbodyConstraints::None;
    start_routine(openDoor());
    return;
  }
  enterNum = 0;
  if (engine::AudioSource* s = wrongCode.get()) s->play();
  start_routine(wrongCodeBlink());
}

engine::Routine EnterLockerCode::openDoor() {
  co_await engine::wait_seconds(1);
  for (int i = 0; i < kDoorTurnFrames; ++i) {
    // Fetched anew each frame, since the door may be gone after a wait; the routine then ends.
    engine::GameObject* d = door.get();
    if (!d) co_return;
    d->transform().set_local_rotation(d->transform().local_rotation() *
                                      engine::Quat::euler(0, 0, -1));
    co_await engine::next_frame();
  }
}

engine::Routine EnterLockerCode::wrongCodeBlink() {
  for (auto& t : enterCode)
    if (t) t->color = engine::Color::red();
  // Each blink lasts 0.3 s off and 0.1 s on, so five take about 2 s before the digits are reset.
  for (int i = 0; i < kBlinks; ++i) {
    if (digits) digits->set_active(false);
    co_await engine::wait_seconds(kBlinkOff);
    if (digits) digits->set_active(true);
    co_await engine::wait_seconds(kBlinkOn);
  }
  co_await engine::end_of_frame();
  for (auto& t : enterCode)
    if (t) t->color = engine::Color::green();
  co_await engine::end_of_frame();
  showDigits("0");
  enterNum = 0;
  codeTemp.clear();
  if (engine::TextMesh* tries = totalTries.get()) {
    // The shown text is itself the store of the count: "3" becomes "2", while "1" stays. Text that
    // is not a number reads as 0 and is left alone.
    remainTries = std::atoi(tries->text.c_str());
    if (remainTries > 1) {
      remainTries -= 1;
      tries->text = std::to_string(remainTries);
    }
  }
}

void EnterLockerCode::showDigits(const char* text) {
  for (auto& t : enterCode)
    if (t) t->text = text;
}

void EnterLockerCode::CloseUI() {
  if (engine::GameObject* panel = codeEnterUI.get()) panel->set_active(false);
  enterNum = 0;
  codeTemp.clear();
  showDigits("0");
}
