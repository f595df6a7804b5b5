/*
 * Shows a panel, picks its first empty text, wraps the message and reveals it one character at a
 * time in a routine run on the owner component.
 */
#include "modes/tank/morlun_typed_text.h"

#include "core/constants.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/ui/text_mesh.h"

namespace morlun_text {

void ActivateObject(engine::Component& owner, engine::GameObject& panel, const std::string& text,
                    int width) {
  panel.set_active(true);
  for (engine::TextMesh* mesh : panel.get_all_in_children<engine::TextMesh>())
    if (mesh->text.empty()) {
      // Text already being typed is not empty, so a second call picks the next free mesh.
      SetText(owner, *mesh, text, width);
      return;
    }
}

void SetText(engine::Component& owner, engine::TextMesh& mesh, const std::string& text, int width) {
  owner.start_routine(AnimateText(&mesh, Constants::ResolveTextSize(text, width), 28));
}

// The text is copied because the routine outlives its caller, and the Ref lets typing stop if the
// mesh goes.
engine::Routine AnimateText(engine::TextMesh* mesh, std::string text, float charactersPerSecond) {
  engine::Ref<engine::TextMesh> target(mesh);
  for (std::size_t n = 1; n <= text.size(); ++n) {
    if (!target) co_return;
    target->text = text.substr(0, n);
    co_await engine::wait_seconds(1.0 / charactersPerSecond);
  }
}

}  // namespace morlun_text
