// A 3D episode button that stays shut below the experience level it names.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class TextMesh;
}

class EpisodeButtonScript : public engine::Behaviour<EpisodeButtonScript> {
 public:
  int unlockLevel = 5;
  engine::Ref<engine::TextMesh> text;
  engine::Ref<engine::GameObject> lockSprite;

  void start() override;
};
