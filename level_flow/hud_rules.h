// The rules both HUDs follow, so the in-game HUD and the earlier one cannot
// drift apart: what a pick-up grants, how the countdown reads, and what
// ending a level does (the stars a win stores, the next level it opens, the
// survival best a death records, the guards calmed or put away, the hero
// stopped, the analytics of the outcome, the music, the way back to the
// menu). Each HUD keeps its own order and timing and calls these.
#pragma once

#include <string>

#include "core/constants.h"
#include "engine/scene/routine.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
class HealthController;

namespace hud_rules {

// The background music's volume while a level plays.
inline constexpr float kMusicVolume = 0.69f;

// Stars for the health the hero walks out with (HudScript::starsForHealth),
// stored for the selected level and left in Constants::StarsEarned. The hero
// takes no more damage afterwards. Answers the stars.
int award_stars(engine::World& world);
// Opens the level after the selected one when it was the furthest reached,
// in the escape or the riot episode, whichever is played.
void unlock_next_level();
// The survival run's kills become its last score and, when higher, its best.
void record_survival_best();
// The two design events of a mission's end: "...:Success" or "...:Fail".
void log_mission(bool won);

// Guards stop chasing and attacking; the HUD now decides their state.
void calm_guards(engine::World& world);
// Switches every guard off.
void disable_guards(engine::World& world);
// The hero stands still: its controller off, its walk blend at rest.
void stop_hero(engine::GameObject* hero);

// Adds a pick-up's cash to the run; every tenth coin speeds the gun up.
void credit_run_cash(int amount);
// Heals the living hero by a pick-up's amount while below full health.
// Answers the hero's health, null without a hero.
HealthController* heal_hero(engine::World& world, int amount);
// A countdown as the HUDs show it: "mm:ss".
std::string countdown_text(int seconds);
// The mission countdown both HUDs run as "startTimer": the time left shown
// once a second; running out while the level is in play fails it.
template <class Hud>
engine::Routine countdown(Hud& hud) {
  hud.TimeToComplete_Timer = hud.timeToComplete;
  while (hud.TimeToComplete_Timer >= 0) {
    if (auto* label = hud.timerText.get()) label->text = countdown_text(hud.TimeToComplete_Timer);
    hud.TimeToComplete_Timer -= 1;
    co_await engine::wait_seconds(1);
  }
  if (Constants::isGameOver) hud.gameOver();
}
// The timer bar's drain per second for that many seconds left; 0 for none.
float countdown_rate(int seconds);

void set_music_volume(engine::World& world, float volume);
// An interstitial, when the advert service has one ready.
void show_interstitial(engine::World& world);
// Leaves for `target` through the loading screen.
void leave_for(engine::World& world, const std::string& target);

}  // namespace hud_rules
