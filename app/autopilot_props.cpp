// The props that ask for the player's fingers: in the computer room the
// password panel slides in and the game pauses; the autopilot reads the
// four digits written on a wall of the level, types them and checks, as a
// player who looked around would, and waits while the panel answers.
#include <cctype>
#include <string>

#include "app/autopilot.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text_mesh.h"

namespace app {

namespace {

bool fourDigits(const std::string& s) {
  if (s.size() != 4) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

engine::GameObject* child(engine::GameObject& parent, const char* name) {
  engine::Transform* t = parent.transform().find(name);
  return t ? &t->game_object() : nullptr;
}

}  // namespace

// A code written in the level, not on the HUD.
std::string Autopilot::wall_code() const {
  for (engine::TextMesh* t : world_.find_objects_of_type<engine::TextMesh>()) {
    if (!fourDigits(t->text)) continue;
    if (t->transform().root()->game_object().name() == "HUDCanvas") continue;
    return t->text;
  }
  return {};
}

bool Autopilot::props(engine::GameObject& /*hero*/) {
  engine::GameObject* panel = world_.find("ComputerPanel");
  if (!panel || panel->transform().local_position().y > 1) return false;
  let_go();
  engine::GameObject* correct = child(*panel, "Correct");
  engine::GameObject* wrong = child(*panel, "Wrong");
  if ((correct && correct->active_self()) || (wrong && wrong->active_self())) return true;
  engine::GameObject* typedObject = child(*panel, "PasswordText");
  auto* typed = typedObject ? typedObject->get<engine::TextMesh>() : nullptr;
  const std::string code = wall_code();
  if (!typed || code.empty()) {
    note_trouble("no code to type in the computer room");
    tap("LeaveKey");
    return true;
  }
  const std::string& now_typed = typed->text;
  if (now_typed == code) {
    tap("CheckKey");
  } else if (code.rfind(now_typed, 0) == 0) {
    tap(std::string(1, code[now_typed.size()]));
  } else {
    tap("BackKey");
  }
  return true;
}

}  // namespace app
