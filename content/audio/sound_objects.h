// The sound-carrying scene objects that scenes place: the persistent sound
// manager with its sources, the background music tagged "BackGroundMusic"
// and the chase music tagged "BgMusic2". Clips, loops and volumes come from
// the resource "Audio/SoundClips".
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
class JsonReader;
class World;
}  // namespace engine

namespace content {

struct SoundSourceDef {
  std::string name;  // the SoundManager field, or the music object's name
  std::string clip;
  float length = 0;
  bool loop = false;
  float volume = 1;
};

struct SoundBoard {
  std::vector<SoundSourceDef> sources;
  SoundSourceDef backgroundMusic;
  SoundSourceDef chaseMusic;
};

void read(engine::JsonReader& r, SoundSourceDef& d);
void read(engine::JsonReader& r, SoundBoard& b);

// The authored board; empty (and logged) when the resource is missing or broken.
SoundBoard load_sound_board(engine::World& world);

// An object named "SoundManager" with one child source per entry of the board.
engine::GameObject* build_sound_manager(engine::World& world);
// The music object tagged "BackGroundMusic", carrying its source and BgMusic.
engine::GameObject* build_background_music(engine::World& world);
// The chase music tagged "BgMusic2".
engine::GameObject* build_chase_music(engine::World& world);

}  // namespace content
