/*
 * Fills in the result screen each time it is enabled and handles its buttons. on_enable works out
 * the medal from the stopwatch and setValues shows the won or lost widgets, while delayed tweens
 * call animDone, which uses counter to reveal one stat after another. The tweens ignore the time
 * scale, so they also play while the game is paused. Retry and Home resume the game and leave
 * through the loading scene; Next raises OnContinuePressed and hides the screen.
 */
#include "modes/wave/level_complete_fail_script.h"

#include <cmath>
#include <string>

#include "core/methods.h"
#include "core/preference_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/switch_screen_script.h"
#include "menus/scene_spawn_manager.h"
#include "modes/wave/player_script_old.h"
#include "modes/wave/timer.h"

namespace {

void show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* g = object.get()) g->set_active(on);
}

void slide_x(const engine::Ref<engine::GameObject>& object, float x) {
  if (engine::GameObject* g = object.get())
    engine::Tweens::move_local_x(*g, x, 0.5f)
        .set_ease(engine::Ease::OutBack)
        .set_ignore_time_scale();
}

void write(const engine::Ref<engine::TextMesh>& label, const std::string& text) {
  if (engine::TextMesh* t = label.get()) t->text = text;
}

}  // namespace

void LevelCompleteFailScript::on_enable() {
  Constants::Current_Scene = Constants::Android_Scene::LEVELFAILCOMPLETE;
  for (engine::GameObject* unit : world().find_all_with_tag("enemy"))
    for (engine::AudioSource* source : unit->get_all<engine::AudioSource>())
      Methods::stopSound(source);
  // animDone uses this as the index of the next section, so each showing has to start from 0.
  counter = 0;
  animateStats();
  const PlayerScript_old* p = player.get();
  Timer* clock = p ? p->timer.get() : nullptr;
  // A missing player or timer counts as 0 seconds, which gives GOLD.
  MEDAL = calculateMedals(clock ? clock->stopTime() : 0);
  // Cleared only after calculateMedals has read it. Cleared earlier, the allowance would be 0 and
  // a time above 0 would give BRONZE.
  Constants::totalEnemies = 0;
  Constants::totalSpawn = 0;
  setValues();
  if (!PreferenceManager::HasRatedUs()) {
    Constants::RATEUS_COUNTER += 1;
    // The counter goes up before the test, so with a value of 3 and a count from 0 the pop-up
    // comes on results 3, 6 and 9.
    if (Constants::RATEUS_COUNTER % Constants::SHOW_RATEUS_VALUE == 0) show(rateUs, true);
  }
}

Constants::Medals LevelCompleteFailScript::calculateMedals(float levelTime) {
  const float allowance = Constants::totalEnemies * Constants::TIME_PER_KILL;
  // Limits are rounded up and inclusive. An allowance of 33 s gives GOLD up to 17 s (from 16.5),
  // SILVER up to 27 s (from 26.4) and BRONZE beyond.
  if (levelTime <= std::ceil(allowance * 0.5f)) return Constants::Medals::GOLD;
  if (levelTime <= std::ceil(allowance * 0.8f)) return Constants::Medals::SILVER;
  return Constants::Medals::BRONZE;
}

void LevelCompleteFailScript::animateStats() {
  for (std::size_t i = 0; i < DestroySections.size(); ++i) {
    engine::GameObject* section = DestroySections[i].get();
    if (!section) continue;
    // Section i starts after i * 0.5 s and grows for 0.3 s, so section 2 is done at 1.3 s. The
    // callbacks thus arrive in index order, which animDone relies on.
    engine::Tweens::scale(*section, {1.2f, 1.2f, 1}, 0.3f)
        .set_delay(static_cast<float>(i) * 0.5f)
        .set_ignore_time_scale()
        .set_on_complete([self = engine::Ref<LevelCompleteFailScript>(this)] {
          // The screen may be gone when a delayed tween ends, so it is looked up again through the
          // reference.
          if (LevelCompleteFailScript* s = self.get()) s->animDone();
        });
  }
  slide_x(Continue_Btn, 109);
  slide_x(Retry_Button, 109);
  slide_x(Home_Btn, -222);
}

void LevelCompleteFailScript::animDone() {
  if (counter < 0 || counter >= static_cast<int>(DestroySections.size())) return;
  // DestroyText may be shorter than DestroySections; a section without a text just settles back to
  // its normal size.
  if (counter < static_cast<int>(DestroyText.size())) show(DestroyText[counter], true);
  if (engine::GameObject* section = DestroySections[counter].get())
    engine::Tweens::scale(*section, {1, 1, 1}, 0.1f).set_ignore_time_scale();
  ++counter;
}

void LevelCompleteFailScript::setValues() {
  spawnManager = world().find_with_tag("SpawnManager");
  write(CashText, "0");
  write(CoinsText, "0");
  // The lost branch returns early, so the medal objects and kill counts keep the state they had.
  if (Constants::isGameOver) {
    show(WinText, false);
    show(btnRetry, true);
    show(btnContinue, false);
    show(FailText, true);
    return;
  }
  show(WinText, true);
  show(MedalsRoot, true);
  show(FailText, false);
  show(btnRetry, false);
  show(btnContinue, true);
  show(GoldMedal, MEDAL == Constants::Medals::GOLD);
  show(SilverMedal, MEDAL == Constants::Medals::SILVER);
  show(BrawnsMedal, MEDAL == Constants::Medals::BRONZE);
  if (engine::GameObject* medals = medalParent.get())
    engine::Tweens::move_local_y(*medals, -70, 1)
        .set_delay(1)
        .set_ease(engine::Ease::InBack)
        .set_ignore_time_scale();
  // The order must match the labels in PlaneKillCount, as the two are paired by index. Fewer than
  // six labels is fine, and labels past the sixth are left alone.
  const int kills[] = {Constants::kill_count_classic1, Constants::kill_count_classic2,
                       Constants::kill_count_planeMg,  Constants::kill_count_planeRocket,
                       Constants::kill_count_copter,   Constants::kill_count_bomberMirage};
  for (std::size_t i = 0; i < PlaneKillCount.size() && i < 6; ++i)
    write(PlaneKillCount[i], std::to_string(kills[i]));
}

// Pushes each button further out the way it lies: from 109 to 525 on one side, from -222 to -570
// on the other.
void LevelCompleteFailScript::slideButtonsOut() {
  for (const auto* b : {&Continue_Btn, &Retry_Button})
    if (engine::GameObject* g = b->get())
      engine::Tweens::move_local_x(*g, 525, 0.5f)
          .set_ease(engine::Ease::OutBack)
          .set_ignore_time_scale();
  if (engine::GameObject* g = Home_Btn.get())
    engine::Tweens::move_local_x(*g, -570, 0.5f)
        .set_ease(engine::Ease::OutBack)
        .set_ignore_time_scale();
}

void LevelCompleteFailScript::moveMedalsOut() {
  if (engine::GameObject* medals = medalParent.get())
    engine::Tweens::move_local_y(*medals, 240, 0.1f)
        .set_delay(0.1f)
        .set_ease(engine::Ease::OutBack)
        .set_ignore_time_scale();
}

void LevelCompleteFailScript::OnRetry() {
  slideButtonsOut();
  moveMedalsOut();
  Constants::isGotHit = false;
  Constants::reset();
  Methods::resumeGame();
  Constants::Current_Scene = Constants::Android_Scene::LOADING;
  // Target is set before the load, so that it is in place when the loading scene starts.
  SwitchScreenScript::Target = SceneSpawnManager::sceneFor(world(), Constants::Selected_Level);
  world().load_scene("LoadingScene");
}

void LevelCompleteFailScript::OnHome() {
  moveMedalsOut();
  Constants::isGotHit = false;
  Methods::resumeGame();
  Constants::Current_Scene = Constants::Android_Scene::MENU;
  SwitchScreenScript::Target = "Menu";
  world().load_scene("LoadingScene");
}

void LevelCompleteFailScript::onLevelSelection() {
  slideButtonsOut();
  Constants::LevelSwitchFromMenu = false;
  show(LevelSelectionPanel, true);
  show(OtherRoot, false);
}

void LevelCompleteFailScript::OnNext() {
  moveMedalsOut();
  Constants::isGotHit = false;
  // With no listener Current_Scene stays as it is, though the screen still closes. It is set
  // before the raise so that listeners already see GAMEPLAY.
  if (!OnContinuePressed.empty()) {
    Constants::Current_Scene = Constants::Android_Scene::GAMEPLAY;
    OnContinuePressed.raise();
  }
  if (auto* s = completeSound.get()) s->stop();
  game_object().set_active(false);
}

void LevelCompleteFailScript::animateText(engine::TextMesh* label, float value) {
  engine::Ref<engine::TextMesh> target = label;
  engine::Tweens::value(game_object(), 0, value, 2,
                        [target](float v) {
                          // The label may be destroyed during the two-second count, so it is
                          // looked up at each step. The cast drops the fraction: 7.9 shows as 7.
                          if (engine::TextMesh* t = target.get())
                            t->text = std::to_string(static_cast<int>(v));
                        })
      .set_delay(1)
      .set_ignore_time_scale();
}

void LevelCompleteFailScript::ShowMopub() {
  world().log().debug("LevelCompleteFailScript: ShowMopub");
}
