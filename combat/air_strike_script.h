// The air strike: a jet flies over the hero and releases a fan of pooled
// bombs. Its strength follows the saved "AirStrikeLevel". The jet releases
// once, in the frame its z passes the hero's (however far it steps in one
// frame), and the strike ends 5 s later; a jet that never passes him ends
// 10 s after its launch, so no strike flies on for ever.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

class AirStrikeScript : public engine::Behaviour<AirStrikeScript> {
 public:
  static inline engine::Event<> OnAirstrikeComplete;

  static constexpr float MAX_THROW_ANGLE = 15;
  static constexpr float DROP_BOMB_DISTANCE = 0.2f;
  static constexpr float ROTATION_SPEED = 100;  // not used
  static constexpr float kEndAfterRelease = 5;
  static constexpr float kGiveUpAfterLaunch = 10;

  float SPEED = 100;
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::GameObject> jet;
  engine::Ref<engine::GameObject> bombPrefab;  // template with an AirStrikeBomb
  float distance = 0;
  int mAirStrikeLevel = 0;
  int mTotalBombs = 0;
  bool bombsDropped = false;
  engine::Vec3 startingPos;
  engine::Ref<engine::AudioSource> jetSound, launchSound;

  void start() override;
  void launchStrike();
  void setPowerDetails();

  static void register_methods(engine::MethodTable<AirStrikeScript>& m) {
    m.add("launchStrike", &AirStrikeScript::launchStrike);
    m.add("moveJets", &AirStrikeScript::moveJets);
    m.add("recycleSelf", &AirStrikeScript::recycleSelf);
  }

 private:
  engine::Routine moveJets();
  engine::Routine recycleSelf();
  void releaseBombs();
  // Once per launch: the jet hidden, the listeners told.
  void endStrike(bool stopFlight);
  void stop_routines_of_this(const char* name);
  double launchedAt_ = 0;
  bool ended_ = true;
};
