/*
 * Checks the typed length before appending the key's name, so "123" takes another digit while
 * "1234" stays unchanged.
 */
#include "level_content/password_button.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text_mesh.h"

namespace {

constexpr std::size_t kPasswordLength = 4;

}  // namespace

void passwordButton::OnNumberPressed() {
  engine::TextMesh* typed = Password.get();
  if (!typed || typed->text.size() >= kPasswordLength) return;
  typed->text += game_object().name();
}
