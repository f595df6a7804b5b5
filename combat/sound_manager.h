// The one persistent player of named jingles and effects. It is found, never
// created: a scene without one makes every request a no-op, so callers test
// GetInstance() before use.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
}

class SoundManager : public engine::Behaviour<SoundManager> {
 public:
  enum class Sound {
    RAIN = 0,
    THUNDER = 1,
    MENU_BG = 2,
    COMPLETE = 3,
    BG_MUSIC2 = 4,
    SILLYLAUGH = 5,
    COIN = 6,
    PANIC = 7,
    ZOOMON = 8,
    ZOOMIN = 9,
    ZOOMOFF = 10,
    HITIMPACT = 11,
    PARTSSCATTER = 12,
    ButtonPress = 13,
    FireSound = 14,
    CROWDCHEER = 15,
    HOVERSTART = 16,
    HOVER = 17,
    HOVERSTOP = 18,
    CHECKPOINT = 19,
  };

  // The cached instance, else the first one in the loaded scenes; may be null.
  static SoundManager* GetInstance();
  static engine::Ref<SoundManager> INSTANCE;

  using Source = engine::Ref<engine::AudioSource>;
  Source Rain, Thunder1, Thunder2, Thunder3, MenusBG, BGMusic2, Complete, SillyLaugh, coin,
      CrowdPanic, ZoomOn, ZoomIn, ZoomOff, HitImpact, PartsScatter, typeSound, ButtonPress,
      FireSound, CrowdCheer, HoverStart, Hover, HoverStop, CheckPoint;

  void Play(Sound sound);
  void StopSound(Sound sound);
  void StopAllSounds();

  void start() override;

 private:
  // The source a value addresses (THUNDER draws one of three); null outside 0..19.
  Source* sourceFor(Sound sound);
};
