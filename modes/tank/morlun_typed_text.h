// Text typed into a panel's first empty 3D text, as both tank-menu tutorial
// panels show their messages: wrapped at a width, then typed at a number of
// characters a second.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

namespace morlun_text {

// Activates `panel` and types `text` into the first of its 3D texts that is empty.
void ActivateObject(engine::Component& owner, engine::GameObject& panel, const std::string& text,
                    int width);
void SetText(engine::Component& owner, engine::TextMesh& mesh, const std::string& text, int width);
engine::Routine AnimateText(engine::TextMesh* mesh, std::string text, float charactersPerSecond);

}  // namespace morlun_text
