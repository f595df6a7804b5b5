/*
 * Checks the typed password and drives what follows through pauses and delayed calls. A wrong
 * entry lets the game run briefly, then DisableTexts pauses it again with the panel still open. A
 * right one opens the way at once, and DisablePanel and LevelComplete follow at 1 s and 2 s.
 * BackFromPanel leaves without a check and clears the text.
 */
#include "level_content/passwordpanel.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/constants.h"
#include "core/methods.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/hints_serial_activation.h"
#include "level_flow/hud_script_old.h"

namespace {

constexpr float kWrongSeconds = 0.5f;
constexpr float kPanelOutSeconds = 1;
constexpr float kWinSeconds = 2;

std::string lower(std::string s) {
  // std::tolower is undefined for negative values, so each character passes through unsigned char
  // first.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

void show(const engine::Ref<engine::TextMesh>& text, bool on) {
  if (engine::TextMesh* t = text.get()) t->game_object().set_active(on);
}

engine::AudioSource* taggedSource(engine::World& world, const char* tag) {
  engine::GameObject* g = world.find_with_tag(tag);
  return g ? g->get<engine::AudioSource>() : nullptr;
}

}  // namespace

void passwordpanel::register_methods(engine::MethodTable<passwordpanel>& m) {
  m.add("OnBackPressed", &passwordpanel::OnBackPressed);
  m.add("CheckPassword", &passwordpanel::CheckPassword);
  m.add("BackFromPanel", &passwordpanel::BackFromPanel);
  m.add("PauseGame", &passwordpanel::PauseGame);
  m.add("ResumeGame", &passwordpanel::ResumeGame);
  m.add("DisableTexts", &passwordpanel::DisableTexts);
  m.add("DisablePanel", &passwordpanel::DisablePanel);
  m.add("LevelComplete", &passwordpanel::LevelComplete);
}

void passwordpanel::start() {
  // Sources already assigned are kept; the tag search fills only the empty ones.
  if (!WrongPassword) WrongPassword = taggedSource(world(), "WrongPassword");
  if (!CorrectPassword) CorrectPassword = taggedSource(world(), "CorrectPassword");
}

void passwordpanel::OnBackPressed() {
  // Calling pop_back on an empty string is undefined, hence the test.
  if (engine::TextMesh* typed = Password.get(); typed && !typed->text.empty())
    typed->text.pop_back();
}

void passwordpanel::CheckPassword() {
  // A missing text field is compared as an empty entry.
  const std::string typed = Password ? Password->text : std::string();
  if (lower(typed) != lower(Constants::Password)) {
    show(Wrong, true);
    if (engine::AudioSource* s = WrongPassword.get()) s->play();
    // The game runs during the message, and DisableTexts pauses it afterwards. The typed text
    // stays, so the player can correct it with OnBackPressed.
    Methods::resumeGame();
    invoke("DisableTexts", kWrongSeconds);
    return;
  }
  show(Correct, true);
  if (engine::AudioSource* s = CorrectPassword.get()) s->play();
  // The room's box and the fences are switched off right away, before the panel has left.
  if (engine::GameObject* room = world().find_with_tag("ComputerRoom"))
    if (auto* box = room->get<engine::BoxCollider>()) box->set_enabled(false);
  for (engine::GameObject* fence : world().find_all_with_tag("LaserFence"))
    fence->set_active(false);
  Methods::resumeGame();
  // The panel has to leave first: it goes at 1 s and the win comes at 2 s, both counted from the
  // check.
  invoke("DisablePanel", kPanelOutSeconds);
  invoke("LevelComplete", kWinSeconds);
}

void passwordpanel::DisableTexts() {
  show(Wrong, false);
  Methods::pauseGame();
}

void passwordpanel::DisablePanel() {
  slideOut();
  show(Correct, false);
  Methods::resumeGame();
  if (HintsSerialActivation* hints = currentHint.get()) hints->currentHintnumber += 1;
}

void passwordpanel::LevelComplete() {
  if (HudScript_old* old = hud.get()) old->lvlComplete(1);
}

void passwordpanel::BackFromPanel() {
  Methods::resumeGame();
  slideOut();
  // Clearing the text lets the next visit begin with all four places free.
  if (engine::TextMesh* typed = Password.get()) typed->text.clear();
}

void passwordpanel::PauseGame() {
  Methods::pauseGame();
}

void passwordpanel::ResumeGame() {
  Methods::resumeGame();
}

void passwordpanel::slideOut() {
  // Index 1 is the slide's out position, used both on leaving and after a right password.
  if (auto* slide = game_object().get<AnimateTweenUsingPositionArray>()) slide->MoveToPostion(1);
}
