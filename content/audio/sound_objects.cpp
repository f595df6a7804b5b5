/*
 * Builds sound-carrying objects from a JSON board of clip definitions. Each builder loads the
 * board afresh, creates its object and hands a definition to add_source, which makes a silent
 * source from it. For the sound manager, kFields joins the names in the board to member pointers,
 * so the data decides which sources exist and the table decides where they land.
 */
#include "content/audio/sound_objects.h"

#include <utility>

#include "combat/bg_music.h"
#include "combat/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/resources/json.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace content {

void read(engine::JsonReader& r, SoundSourceDef& d) {
  r.field("name", d.name).field("clip", d.clip).field("length", d.length);
  r.optional("loop", d.loop).optional("volume", d.volume);
}

void read(engine::JsonReader& r, SoundBoard& b) {
  r.field("sources", b.sources).field("backgroundMusic", b.backgroundMusic);
  r.field("chaseMusic", b.chaseMusic);
}

// The board is moved out of the loaded result. After a failed load the builders still work on
// defaults: the manager gets no children and the music objects carry a source without a clip.
SoundBoard load_sound_board(engine::World& world) {
  auto board = world.service<engine::Resources>().load<SoundBoard>("Audio/SoundClips");
  return board ? std::move(*board) : SoundBoard{};
}

namespace {

engine::AudioSource* add_source(engine::GameObject& obj, const SoundSourceDef& def) {
  auto* src = obj.add<engine::AudioSource>();
  // Scripts start every one of these; nothing plays by itself.
  src->play_on_awake = false;
  if (!def.clip.empty()) src->clip = engine::make_clip(def.clip, def.length);
  src->loop = def.loop;
  src->volume = def.volume;
  return src;
}

using SourceField = SoundManager::Source SoundManager::*;
// A board name must equal the string here exactly. A new sound needs a SoundManager field, a row
// here and a board entry.
const std::pair<const char*, SourceField> kFields[] = {
    {"Rain", &SoundManager::Rain},
    {"Thunder1", &SoundManager::Thunder1},
    {"Thunder2", &SoundManager::Thunder2},
    {"Thunder3", &SoundManager::Thunder3},
    {"MenusBG", &SoundManager::MenusBG},
    {"BGMusic2", &SoundManager::BGMusic2},
    {"Complete", &SoundManager::Complete},
    {"SillyLaugh", &SoundManager::SillyLaugh},
    {"coin", &SoundManager::coin},
    {"CrowdPanic", &SoundManager::CrowdPanic},
    {"ZoomOn", &SoundManager::ZoomOn},
    {"ZoomIn", &SoundManager::ZoomIn},
    {"ZoomOff", &SoundManager::ZoomOff},
    {"HitImpact", &SoundManager::HitImpact},
    {"PartsScatter", &SoundManager::PartsScatter},
    {"typeSound", &SoundManager::typeSound},
    {"ButtonPress", &SoundManager::ButtonPress},
    {"FireSound", &SoundManager::FireSound},
    {"CrowdCheer", &SoundManager::CrowdCheer},
    {"HoverStart", &SoundManager::HoverStart},
    {"Hover", &SoundManager::Hover},
    {"HoverStop", &SoundManager::HoverStop},
    {"CheckPoint", &SoundManager::CheckPoint},
};

}  // namespace

engine::GameObject* build_sound_manager(engine::World& world) {
  SoundBoard board = load_sound_board(world);
  auto* root = world.create("SoundManager");
  auto* manager = root->add<SoundManager>();
  for (const auto& def : board.sources) {
    for (const auto& [name, field] : kFields) {
      // A name not in the table creates no child. If two entries share a name, both children are
      // created and the field keeps the later one.
      if (def.name != name) continue;
      auto* child = world.create(def.name, &root->transform());
      manager->*field = add_source(*child, def);
    }
  }
  return root;
}

engine::GameObject* build_background_music(engine::World& world) {
  SoundBoard board = load_sound_board(world);
  auto* obj = world.create("BackGroundMusic");
  obj->set_tag("BackGroundMusic");
  add_source(*obj, board.backgroundMusic);
  obj->add<BgMusic>();
  return obj;
}

engine::GameObject* build_chase_music(engine::World& world) {
  SoundBoard board = load_sound_board(world);
  auto* obj = world.create("BgMusic2");
  // WeaponCollisionCheck::BgMusic2Enabler finds the chase music by this tag and expects the source
  // on the same object.
  obj->set_tag("BgMusic2");
  add_source(*obj, board.chaseMusic);
  return obj;
}

}  // namespace content
