// The earlier copy of Methods, kept for the earlier HUD, which writes its
// 3D texts through it.
#pragma once

#include <string>

#include "engine/ui/text_mesh.h"

namespace engine {
class GameObject;
}

class Methods_old {
 public:
  static void UpdateText(engine::TextMesh* mesh, const std::string& text) {
    if (mesh) mesh->text = text;
  }
  // With the saved sound setting on, plays the clip of the object's audio
  // source through the effect pool, where the object stands.
  static void playPoolSound(engine::GameObject* sound);
};
