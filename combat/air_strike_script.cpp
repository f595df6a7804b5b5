/*
 * launchStrike puts the jet at its starting place, turns it towards the player and starts
 * moveJets, which flies it forward frame by frame. On passing the player, releaseBombs spawns the
 * bombs and starts recycleSelf, which ends the strike after a delay. If no release happens in
 * time, moveJets ends the strike itself. Both ways go through endStrike, where ended_ lets only
 * one of them take effect per launch.
 */
#include "combat/air_strike_script.h"

#include <cmath>

#include "combat/air_strike_bomb.h"
#include "core/constants.h"
#include "core/methods.h"
#include "core/object_pool.h"
#include "core/preference_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

void AirStrikeScript::start() {
  // Has to come before the pool is made, since mTotalBombs is 0 until then.
  setPowerDetails();
  // Filled once, with the count of the level read now; later launches that
  // ask for more take further copies from the pool as it grows.
  if (bombPrefab) ObjectPool::CreatePool(*bombPrefab, mTotalBombs);
}

void AirStrikeScript::setPowerDetails() {
  if (jet) startingPos = jet->transform().position();
  mAirStrikeLevel = PreferenceManager::getAirStrikeLevel();
  if (mAirStrikeLevel >= Constants::LV_AIRSTRIKE_3)
    mTotalBombs = 18;
  else if (mAirStrikeLevel < Constants::LV_AIRSTRIKE_2)
    mTotalBombs = 10;
  else
    mTotalBombs = 14;
  // This value is shared: bombs read it when they hit, so a new launch also changes the damage of
  // bombs still in the air.
  Constants::AIRSTRIKE_DAMAGE =
      static_cast<float>(mAirStrikeLevel * Constants::SPECIAL_POWER_DAMAGE_UPGRADE +
                         Constants::AIR_STRIKE_BASE_DAMAGE);
}

void AirStrikeScript::launchStrike() {
  bombsDropped = false;
  if (engine::GameObject* j = jet.get()) {
    j->set_active(true);
    // The jet goes back before setPowerDetails runs below, because that call reads startingPos
    // from the jet again. In the other order, each launch would start where the last flight ended.
    j->transform().set_position(startingPos);
    if (player) {
      engine::Vec3 look = player->transform().position() - startingPos;
      if (look.sqr_length() > 1e-8f) {
        engine::Vec3 e = engine::Quat::look_rotation(look).euler_angles();
        // The pitch is dropped so that the height difference to the player doesn't tilt the jet's
        // path.
        j->transform().set_euler_angles({0, e.y, e.z});
      }
    }
  }
  setPowerDetails();
  // A recycleSelf still waiting from the previous launch would cut this strike short, and a second
  // moveJets would move the jet twice per frame.
  stop_routines_of_this("moveJets");
  stop_routines_of_this("recycleSelf");
  launchedAt_ = world().time().time();
  ended_ = false;
  start_routine("moveJets");
  Methods::playSound(jetSound.get());
}

void AirStrikeScript::stop_routines_of_this(const char* name) {
  world().stop_routines_of(*this, name);
}

engine::Routine AirStrikeScript::moveJets() {
  bool havePrevious = false;
  float previous = 0;
  for (;;) {
    co_await engine::end_of_frame();
    engine::GameObject* j = jet.get();
    if (!j || !player) co_return;
    distance = j->transform().position().z - player->transform().position().z;
    // A fast jet steps over the narrow band; passing the hero counts as well.
    const bool passed = havePrevious && (distance > 0) != (previous > 0) && previous != 0;
    if (!bombsDropped && (std::fabs(distance) < DROP_BOMB_DISTANCE || passed)) releaseBombs();
    havePrevious = true;
    previous = distance;
    // Applies only before the release; afterwards the jet flies on until recycleSelf stops it.
    if (!bombsDropped && world().time().time() - launchedAt_ >= kGiveUpAfterLaunch - 1e-6) {
      endStrike(false);
      co_return;
    }
    j->transform().set_position(j->transform().position() +
                                j->transform().forward() * (SPEED * world().time().delta_time()));
    co_await Methods::_sync(*this);
  }
}

void AirStrikeScript::releaseBombs() {
  Methods::playSound(launchSound.get());
  // Set even when there is no prefab to spawn, so the strike still ends through recycleSelf.
  bombsDropped = true;
  engine::GameObject* j = jet.get();
  if (bombPrefab && j) {
    auto& random = world().random();
    for (int i = 0; i < mTotalBombs; ++i) {
      // Each roll picks a sign: 0 to 50 gives plus and 51 to 99 minus. Since a bomb falls along
      // its own down axis, tilts of up to 15 degrees about x and z spread the bombs round the
      // point below the jet.
      const int rollA = random.range(0, 100);
      const int rollB = random.range(0, 100);
      const float a = random.range(0.0f, MAX_THROW_ANGLE) * (rollA <= 50 ? 1.0f : -1.0f);
      const float b = random.range(0.0f, MAX_THROW_ANGLE) * (rollB <= 50 ? 1.0f : -1.0f);
      engine::GameObject* bomb =
          ObjectPool::Spawn(*bombPrefab, j->transform().position(), engine::Quat::euler({a, 0, b}));
      if (auto* script = bomb ? bomb->get<AirStrikeBomb>() : nullptr)
        script->dropBomb(player->transform().position().y);
    }
  }
  start_routine("recycleSelf");
}

engine::Routine AirStrikeScript::recycleSelf() {
  co_await engine::wait_seconds(kEndAfterRelease);
  endStrike(true);
}

void AirStrikeScript::endStrike(bool stopFlight) {
  if (ended_) return;
  ended_ = true;
  // The give-up path passes false because it is called from moveJets, which returns by itself
  // right after.
  if (stopFlight) world().stop_routines_of(*this, "moveJets");
  if (!OnAirstrikeComplete.empty()) OnAirstrikeComplete.raise();
  if (jet) jet->set_active(false);
}
