#include "combat/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

engine::Ref<SoundManager> SoundManager::INSTANCE;

SoundManager* SoundManager::GetInstance() {
  if (!INSTANCE) {
    if (auto* world = engine::World::current_or_null())
      INSTANCE = world->find_object_of_type<SoundManager>();
  }
  return INSTANCE.get();
}

void SoundManager::start() {
  // No second-instance check: a scene holding another one keeps it, and the
  // cached first one goes on answering GetInstance.
  world().dont_destroy_on_load(&game_object());
}

SoundManager::Source* SoundManager::sourceFor(Sound sound) {
  switch (sound) {
    case Sound::RAIN:
      return &Rain;
    case Sound::THUNDER: {
      // r in 1..9; r mod 3 picks one of the three with even chance.
      int r = world().random().range(1, 10);
      switch (r % 3) {
        case 0:
          return &Thunder1;
        case 1:
          return &Thunder2;
        default:
          return &Thunder3;
      }
    }
    case Sound::MENU_BG:
      return &MenusBG;
    case Sound::COMPLETE:
      return &Complete;
    case Sound::BG_MUSIC2:
      return &BGMusic2;
    case Sound::SILLYLAUGH:
      return &SillyLaugh;
    case Sound::COIN:
      return &coin;
    case Sound::PANIC:
      return &CrowdPanic;
    case Sound::ZOOMON:
      return &ZoomOn;
    case Sound::ZOOMIN:
      return &ZoomIn;
    case Sound::ZOOMOFF:
      return &ZoomOff;
    case Sound::HITIMPACT:
      return &HitImpact;
    case Sound::PARTSSCATTER:
      return &PartsScatter;
    case Sound::ButtonPress:
      return &ButtonPress;
    case Sound::FireSound:
      return &FireSound;
    case Sound::CROWDCHEER:
      return &CrowdCheer;
    case Sound::HOVERSTART:
      return &HoverStart;
    case Sound::HOVER:
      return &Hover;
    case Sound::HOVERSTOP:
      return &HoverStop;
    case Sound::CHECKPOINT:
      return &CheckPoint;
  }
  return nullptr;
}

void SoundManager::Play(Sound sound) {
  Source* src = sourceFor(sound);
  if (!src || !*src) return;  // out of range, or a source the scene never set
  int v = static_cast<int>(sound);
  // Music-like jingles (MENU_BG..ZOOMOFF) never stack; effects restart.
  bool startOnlyIfSilent =
      v >= static_cast<int>(Sound::MENU_BG) && v <= static_cast<int>(Sound::ZOOMOFF);
  if (startOnlyIfSilent && (*src)->is_playing()) return;
  (*src)->play();
}

void SoundManager::StopSound(Sound sound) {
  switch (sound) {
    case Sound::HITIMPACT:
    case Sound::PARTSSCATTER:
    case Sound::ButtonPress:
    case Sound::FireSound:
      return;  // one-off effects run to their end
    default:
      break;
  }
  Source* src = sourceFor(sound);
  if (src && *src) (*src)->stop();
}

void SoundManager::StopAllSounds() {
  // Effects and the hover loop are left to finish on their own.
  for (Source* s :
       {&Rain, &Thunder1, &Thunder2, &Thunder3, &MenusBG, &Complete, &BGMusic2, &SillyLaugh, &coin,
        &CrowdPanic, &ZoomOn, &ZoomIn, &ZoomOff, &ButtonPress, &CrowdCheer, &CheckPoint})
    if (*s) (*s)->stop();
}
