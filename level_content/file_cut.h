// What every file cutter (a door or fence the hero files through) shares: the
// spark effect and sound taken at start-up, and the counting of one cut per
// burst of file contacts. A cut counts when no earlier one is still waiting
// for its 2 s reset, and uses one of the level's file cuts.
#pragma once

#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class GameObject;
class World;
struct Collision;
}  // namespace engine

struct FileCut {
  engine::Ref<engine::GameObject> Effect;  // a template
  engine::Ref<engine::AudioSource> FileCutSound;
  bool is_sound_played = false;

  // The effect template "particleEffects/Fire_01" and the source tagged "FileCutSound".
  void load(engine::World& world);
  // A spark at the first contact point; true when this contact counts a cut.
  bool contact(engine::World& world, const engine::Collision& c);
};

// Seconds from a counted cut until the cutter lets the door or fence go.
inline constexpr float kFileCutSeconds = 2;
