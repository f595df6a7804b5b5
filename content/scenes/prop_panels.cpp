/*
 * Builds the two code entry panels and returns the component that runs each, so that the scene can
 * fill the slots that depend on its other objects. The computer panel is always active and hides
 * by sliding out of view, so its component can sit on the panel itself. The keypad panel is
 * switched off instead, so its component and sounds live on a separate object. In both, the
 * component is added before the keys, because the keys are bound to it or to the text it owns.
 */
#include "content/scenes/prop_panels.h"

#include <string>

#include "content/scenes/scene_ui.h"
#include "engine/ui/text_mesh.h"
#include "level_content/enter_locker_code.h"
#include "level_content/password_button.h"
#include "level_content/passwordpanel.h"
#include "level_flow/animate_tween_using_position_array.h"

namespace content {

namespace {

using engine::GameObject;
using scene_ui::button;
using scene_ui::node;

engine::TextMesh* text(engine::World& world, const char* name, GameObject& parent,
                       const char* shown, bool active = true) {
  GameObject* g = node(world, name, parent, active);
  auto* t = g->add<engine::TextMesh>();
  t->text = shown;
  return t;
}

// One string serves as object name, tag and sound name. The object is created outside the canvas,
// so moving or hiding a panel does not affect it.
GameObject* taggedSound(engine::World& world, const char* tag, float length) {
  GameObject* g = world.create(tag);
  g->set_tag(tag);
  scene_ui::sound(*g, tag, length);
  return g;
}

}  // namespace

passwordpanel* build_computer_panel(engine::World& world, GameObject& canvas) {
  GameObject* panel = node(world, "ComputerPanel", canvas);
  auto* slide = panel->add<AnimateTweenUsingPositionArray>();
  slide->positionTarget = {{0, 0, 0}, {0, 1400, 0}};
  slide->time = 0.5f;
  // Matches entry 1, the hidden position 1400 above the centre; if one value changes, the other
  // must follow.
  panel->transform().set_local_position({0, 1400, 0});
  auto* computer = panel->add<passwordpanel>();
  computer->Password = text(world, "PasswordText", *panel, "");
  computer->Correct = text(world, "Correct", *panel, "Correct", false);
  computer->Wrong = text(world, "Wrong", *panel, "Wrong", false);
  for (int d = 0; d <= 9; ++d) {
    const std::string name = std::to_string(d);
    // The object's name is the bare digit and is the only thing that differs between the ten keys:
    // the click below passes no value.
    GameObject* key = node(world, name.c_str(), *panel);
    key->add<engine::Image>();
    auto* typer = key->add<passwordButton>();
    typer->Password = computer->Password;
    key->add<engine::Button>()->bind(typer, "OnNumberPressed");
  }
  button(world, "BackKey", *panel, computer, "OnBackPressed");
  button(world, "CheckKey", *panel, computer, "CheckPassword");
  button(world, "LeaveKey", *panel, computer, "BackFromPanel");
  taggedSound(world, "WrongPassword", 0.5f);
  taggedSound(world, "CorrectPassword", 0.8f);
  return computer;
}

EnterLockerCode* build_keypad_panel(engine::World& world, GameObject& canvas) {
  GameObject* panel = node(world, "KeypadPanel", canvas, false);
  // The component lives beside the panel so that hiding the panel keeps its routines.
  GameObject* holder = node(world, "Keypad", canvas);
  auto* pad = holder->add<EnterLockerCode>();
  pad->codeEnterUI = panel;
  GameObject* row = node(world, "Digits", *panel);
  pad->digits = row;
  for (int i = 0; i < 4; ++i) {
    const std::string name = "Digit" + std::to_string(i);
    // Filled in order, so index 0 is "Digit0" and index 3 is "Digit3".
    pad->enterCode.emplace_back(text(world, name.c_str(), *row, "0"));
  }
  pad->totalTries = text(world, "Tries", *panel, "3");
  GameObject* status = node(world, "Status", *panel);
  pad->status = status->add<engine::Image>();
  pad->correctStatus = "KeypadCorrect";
  for (int d = 0; d <= 9; ++d) {
    const std::string name = "Pad" + std::to_string(d);
    GameObject* key = node(world, name.c_str(), *panel);
    key->add<engine::Image>();
    // Here the digit travels with the click as text, so "Pad7" calls the handler with "7" and the
    // key's name plays no part.
    key->add<engine::Button>()->bind(pad, "EnterCode", engine::Value(std::to_string(d)));
  }
  button(world, "CloseKey", *panel, pad, "CloseUI");
  // Placed on the holder, so that switching the panel off does not switch off the sound sources.
  pad->rightCode = scene_ui::sound(*holder, "KeypadRight", 0.6f);
  pad->wrongCode = scene_ui::sound(*holder, "KeypadWrong", 0.6f);
  return pad;
}

}  // namespace content
