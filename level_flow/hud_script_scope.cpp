// The HUD's controls of the earlier scope-shooter game: zoom, slow motion,
// squad switching, the head-shot banner, the hit counter, the leaderboard
// rows and the events it still listens to. Their partners are empty records
// in this game, so most of these only move the HUD's own widgets.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_content/orvant_tutorial_preference_manager.h"
#include "level_flow/hud_script.h"

namespace {

// An unset reference is skipped, so callers can pass scene objects that may be missing without
// checking them first.
void show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (engine::GameObject* o = g.get()) o->set_active(on);
}

void write(const engine::Ref<engine::Text>& t, const std::string& s) {
  if (engine::Text* text = t.get()) text->text = s;
}

}  // namespace

void HudScript::register_scope_methods(engine::MethodTable<HudScript>& m) {
  m.add("OnZoomSliderValueChanged", &HudScript::OnZoomSliderValueChanged);
  m.add("OnZoomButtonPressed", &HudScript::OnZoomButtonPressed);
  m.add("ShowDistanceShot", &HudScript::ShowDistanceShot);
  m.add("updatePowerBar", &HudScript::updatePowerBar);
  m.add("ShowAdd", &HudScript::ShowAdd);
  m.add("OnSloMoPressed", &HudScript::OnSloMoPressed);
  m.add("BlockSloMo", &HudScript::BlockSloMo);
  m.add("AllowSloMo", &HudScript::AllowSloMo);
  m.add("RecoilScope", &HudScript::RecoilScope);
  m.add("ShowHeadShot", &HudScript::ShowHeadShot);
  m.add("ToggleToSquadMember1", &HudScript::ToggleToSquadMember1);
  m.add("ToggleToSquadMember2", &HudScript::ToggleToSquadMember2);
  m.add("ToggleToSquadMember3", &HudScript::ToggleToSquadMember3);
  m.add("ToggleToSquadMember4", &HudScript::ToggleToSquadMember4);
  m.add("OnEnemyKilled", &HudScript::OnEnemyKilled);
  m.add("OnDummyHit", &HudScript::OnDummyHit);
  m.add("ShowHitCount", &HudScript::ShowHitCount);
  m.add("TimerProgress", &HudScript::TimerProgress);
}

// Each handler reaches the HUD through a Ref and does nothing once that resolves to null. The
// tokens are the handles unsubscribe needs, and a second on_enable overwrites them, so unsubscribe
// has to run in between or the earlier handlers can no longer be removed.
void HudScript::on_enable() {
  engine::Ref<HudScript> self(this);
  auto lost = [self] {
    if (HudScript* h = self.get()) h->gameOver();
  };
  playerGameOverToken_ = PlayerScript::OnGameOver.add(lost);
  exitGameOverToken_ = ExitBehavior::OnGameOver.add(lost);
  enemyKilledToken_ = EnemyScript::OnEnemyKilled.add([self] {
    if (HudScript* h = self.get()) h->OnEnemyKilled();
  });
  dummyHitToken_ = FiringRangeDummy::OnDummyHit.add([self] {
    if (HudScript* h = self.get()) h->OnDummyHit();
  });
}

void HudScript::unsubscribe() {
  PlayerScript::OnGameOver.remove(playerGameOverToken_);
  ExitBehavior::OnGameOver.remove(exitGameOverToken_);
  EnemyScript::OnEnemyKilled.remove(enemyKilledToken_);
  FiringRangeDummy::OnDummyHit.remove(dummyHitToken_);
  // Cleared so that a repeated call does not present tokens that were already handed back.
  playerGameOverToken_ = exitGameOverToken_ = enemyKilledToken_ = dummyHitToken_ = 0;
}

void HudScript::hideUnownedSquadButtons() {
  // A button's position in the list is also the squad index looked up in the preferences, so the
  // scene order must match. Buttons of owned members are left as they are, not switched on.
  for (std::size_t i = 0; i < _squadButtons.size(); ++i)
    if (!PreferenceManager::getSquad(static_cast<int>(i))) show(_squadButtons[i], false);
}

void HudScript::OnZoomSliderValueChanged(float value) {
  playerController.OnZoomValueChanged(value);
}

void HudScript::OnSloMoPressed() {
  if (SloMo) playerController.StartSloMo(BreatherBar.get());
}

void HudScript::RecoilScope() {
  engine::GameObject* scope = zoomScope.get();
  if (!scope) return;
  // The completion step runs 0.1 s later, when the scope may be gone, so it holds a Ref and checks
  // it again instead of keeping the raw pointer.
  engine::Ref<engine::GameObject> ref(scope);
  // Real time: the kick shows even while the game is slowed or stopped.
  engine::Tweens::scale(*scope, {1.3f, 1.3f, 1.3f}, 0.1f)
      .set_ignore_time_scale()
      .set_on_complete([ref] {
        if (engine::GameObject* s = ref.get())
          engine::Tweens::scale(*s, {1, 1, 1}, 0.1f).set_ignore_time_scale();
      });
}

void HudScript::ShowHeadShot() {
  engine::GameObject* banner = headShot.get();
  if (!banner) return;
  banner->set_active(true);
  engine::Ref<engine::GameObject> ref(banner);
  // Read once and passed to both tweens, so only x and y change and the banner keeps its own depth
  // scale.
  const float z = banner->transform().local_scale().z;
  engine::Tweens::scale(*banner, {1.2f, 1.2f, z}, 0.5f).set_on_complete([ref, z] {
    if (engine::GameObject* b = ref.get()) {
      engine::Tweens::scale(*b, {1, 1, z}, 0.4f);
      b->set_active(false);
    }
  });
}

// Takes a zero-based index, while the public methods count from 1: ToggleToSquadMember3 passes 2.
void HudScript::toggleToSquadMember(int n) {
  for (const auto& icon : _squadIcons) show(icon, false);
  // Members past the scene's icons or buttons have none to show or hide.
  if (n < static_cast<int>(_squadIcons.size()))
    show(_squadIcons[static_cast<std::size_t>(n)], true);
  // The previously hidden button comes back before the new one is hidden. Choosing the same member
  // twice therefore still ends with its button hidden; the reverse order would show it again. The
  // reset leaves nothing remembered when n has no button.
  show(_disabledButton, true);
  _disabledButton.reset();
  if (n < static_cast<int>(_squadButtons.size())) {
    const auto& button = _squadButtons[static_cast<std::size_t>(n)];
    show(button, false);
    _disabledButton = button;
  }
}

void HudScript::ToggleToSquadMember1() {
  _squadSwitcher.ToggleToSquadMember1();
  toggleToSquadMember(0);
}
void HudScript::ToggleToSquadMember2() {
  _squadSwitcher.ToggleToSquadMember2();
  toggleToSquadMember(1);
}
void HudScript::ToggleToSquadMember3() {
  _squadSwitcher.ToggleToSquadMember3();
  toggleToSquadMember(2);
}
void HudScript::ToggleToSquadMember4() {
  _squadSwitcher.ToggleToSquadMember4();
  toggleToSquadMember(3);
}

// Ranks count from 1. With 10 rows, rank 10 fills index 9, and rank 0 or 11 is ignored.
void HudScript::setUserData(int rank, const std::string& name, int score) {
  if (rank < 1 || static_cast<int>(LBData.rows.size()) < rank) return;
  LeaderBoardRow& row = LBData.rows[static_cast<std::size_t>(rank - 1)];
  write(row.rank, std::to_string(rank));
  write(row.name, name);
  write(row.score, std::to_string(score));
}

void HudScript::setPlayerDataInRow(int rank, const std::string& name, int score) {
  if (rank < 1 || LBData.rows.empty()) return;
  // Unlike setUserData, a rank beyond the table is clamped to the last row, so the player is still
  // listed. With 10 rows, rank 57 lands in index 9 but is written as 57.
  const std::size_t at = std::min(static_cast<std::size_t>(rank - 1), LBData.rows.size() - 1);
  LeaderBoardRow& row = LBData.rows[at];
  write(row.rank, std::to_string(rank));
  write(row.name, name);
  write(row.score, std::to_string(score));
  row.highlighted = true;
}

void HudScript::OnEnemyKilled() {
  updateHUD();
  if (!OrvantTutorialPreferenceManager::GetHasBeenThroughGamePlayTutorial())
    start_routine(waitOneFrame());
}

void HudScript::OnDummyHit() {
  updateHUD();
}

engine::Routine HudScript::waitOneFrame() {
  co_await engine::next_frame();
}

// Seconds between two passes of ShowHitCount: 1 for up to one hit, then shorter in equal steps.
// With a threshold of 0.3 and maxHintForSpeedUp of 10, each further hit takes off 0.07, so 5 hits
// give 1 - 0.07 * 4 = 0.72, and 10 or more give 0.3. Testing the upper limit first also keeps a
// zero maxHintForSpeedUp from reaching the division.
float HudScript::setBlinkingTime(float threshold) {
  const int hits = Constants::HitCount;
  if (hits <= 0) return 1;
  if (hits >= maxHintForSpeedUp) return threshold;
  return 1 - (1 - threshold) / static_cast<float>(maxHintForSpeedUp) * static_cast<float>(hits - 1);
}

// Turns the period into a font increment: a period of 1 gives 0, and shorter ones give more. With
// maxFontInc 20, a period of 0.72 gives 20 - 14.4 = 5.6, which the caller rounds to 6.
float HudScript::setFont(float speed) {
  return static_cast<float>(maxFontInc) - static_cast<float>(maxFontInc) * speed;
}

engine::Routine HudScript::ShowHitCount() {
  while (!isLevelEnd) {
    const float period = setBlinkingTime(0.3f);
    if (Constants::HitCount >= 2) {
      show(HitCountParent, true);
      write(HitCount, std::to_string(Constants::HitCount));
      if (engine::Text* t = HitCount.get())
        t->font_size += static_cast<int>(std::lround(setFont(period)));
      // Counts passes of this loop, not seconds. At a period of 0.72, 10 passes last about 7.2 s,
      // so a higher hit count also runs out sooner.
      Constants::HitRemainningTime -= 1;
      if (Constants::HitRemainningTime <= 0) {
        Constants::HitCount = 0;
        Constants::HitRemainningTime = Constants::HitCountResetTime;
        show(HitCountParent, false);
      }
    }
    // The level end is noticed only after this wait, so the loop can outlive it by up to one
    // period.
    co_await engine::wait_seconds(period);
  }
}

engine::Routine HudScript::TimerProgress() {
  // Share of the bar lost per second. With 60 seconds to complete, a frame of 0.5 s takes off 0.5
  // / 60, about 0.0083.
  rate = timeToComplete > 0 ? 1.0f / static_cast<float>(timeToComplete) : 0;
  i_timerBar = 1;
  while (i_timerBar > 0) {
    i_timerBar -= world().time().delta_time() * rate;
    // Without a positive time limit the bar would never drain and the loop would never finish, so
    // it stops here with the bar still at 1.
    if (rate <= 0) co_return;
    co_await engine::next_frame();
  }
}
