#include "level_content/done_laser_blinking.h"

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace {

constexpr float kHeldDeadlyWithin = 2;
constexpr float kRemovedWithin = 3;

}  // namespace

void DoneLaserBlinking::start() {
  if (Constants::Selected_Level == Constants::MustDieLevel && PreferenceManager::getMustDie() != 1)
    start_routine(mustDieWatch());
}

void DoneLaserBlinking::late_update() {
  auto* beam = game_object().get<engine::Renderer>();
  if (!beam) return;
  timer += world().time().delta_time();
  // Two separate tests: with both times 0 an on beam goes off and straight back
  // on. Only the net change is applied, so a beam that stays on keeps its
  // contacts instead of meeting the hero afresh every frame.
  bool on = beam->enabled();
  bool flipped = false;
  if (on && timer >= onTime) {
    on = false;
    timer = 0;
    flipped = !flipped;
  }
  if (!on && timer >= offTime) {
    on = true;
    timer = 0;
    flipped = !flipped;
  }
  if (flipped) flip();
}

void DoneLaserBlinking::flip() {
  if (auto* beam = game_object().get<engine::Renderer>()) beam->set_enabled(!beam->enabled());
  if (auto* volume = game_object().get<engine::Collider>()) {
    volume->set_enabled(!volume->enabled());
    isActiveFire = volume->enabled();
  }
}

engine::Routine DoneLaserBlinking::mustDieWatch() {
  while (true) {
    co_await engine::end_of_frame();
    if (!player) player = world().find_with_tag(Constants::MORLUN_TAG_PLAYER);
    engine::GameObject* hero = player.get();
    if (!hero) continue;
    dis = (hero->transform().position() - transform().position()).length();
    if (Constants::playerDieFromLaserFirstTimeTutorial == 0 && dis < kHeldDeadlyWithin) {
      // The first beam he nears stays on where he walks: this level teaches the lasers.
      onTime = offTime = 0;
      set_enabled(false);
      if (auto* beam = game_object().get<engine::Renderer>()) beam->set_enabled(!beam->enabled());
      if (auto* volume = game_object().get<engine::Collider>()) volume->set_enabled(true);
      isActiveFire = true;
      co_await engine::end_of_frame();
      co_return;
    }
    if (Constants::playerDieFromLaserFirstTimeTutorial != 0 && dis < kRemovedWithin) {
      PreferenceManager::setMustDie();
      game_object().set_active(false);
      co_return;
    }
  }
}
