/*
 * Fills a result panel from the global run state and then leaves it for another scene. Switching
 * the panel on runs on_enable, where SetValues picks the layout, writes the labels and pays out a
 * win, and AnimateStats then counts up from the numbers left in those labels. Separately, start
 * polls for the leaderboard, whose rows arrive through setUserData and setPlayerDataInRow. The
 * button handlers clear the run counters, so the labels and payouts have to be finished before a
 * button is handled. Constants carries the state between scenes, while PreferenceManager holds
 * what is saved.
 */
#include "level_flow/level_win_fail.h"

#include <cstdlib>

#include "core/constants.h"
#include "core/methods.h"
#include "core/preference_manager.h"
#include "engine/core/math.h"
#include "engine/net/url_opener.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "level_content/orvant_tutorial_preference_manager.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/hud_rules.h"
#include "level_flow/level_records.h"
#include "level_flow/riot_definition_loader.h"
#include "level_flow/tavrik_spawn_manager.h"
#include "menus/energy_manager.h"
#include "menus/main_menu_manager.h"
#include "menus/scene_spawn_manager.h"
#include "menus/services/leader_board_manager.h"

namespace {

// An empty reference is skipped, so a scene may leave out any of the panel's optional objects.
void show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->set_active(on);
}

void set_text(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.get()) t->text = text;
}

void play_click() {
  if (MainMenuManager* menu = MainMenuManager::existing()) menu->playClickSound();
}

void load_menu_items() {
  if (MainMenuManager* menu = MainMenuManager::existing()) menu->LoadMenuItems();
}

// The tutorial run covers levels 1 to 5 until its last level is won.
bool tutorial_run_unfinished(bool count_player_flag) {
  // Both limits apply: a selected level above 5 or a saved end mark of 5 or more ends the run.
  // With count_player_flag the played flag ends it too. On level 3 with an end mark of 2 and the
  // flag at 1, a win still gets true and a loss gets false.
  if (Constants::Selected_Level > 5 || PreferenceManager::getEndTutorial() >= 5) return false;
  return !count_player_flag || PreferenceManager::GetTutorialPlayed() != 1;
}

// Shared by the next, retry and menu buttons. It wipes HeadShots, which SetValues multiplies into
// the reward, so it must not run before the labels are written.
void reset_run_counters() {
  Constants::reset();
  Constants::Total_Dragons = 0;
  Constants::KIll_count_dragons = 0;
  Constants::WingShots = 0;
  Constants::HeadShots = 0;
}

}  // namespace

// --- set-up ----------------------------------------------------------------------------------

void LevelWinFail::on_enable() {
  Constants::Current_Scene = Constants::Android_Scene::LEVELFAILCOMPLETE;
  Methods::resumeGame();
  // The saturating sum stays at the largest int instead of wrapping to a negative count.
  PreferenceManager::setHuntsNumber(engine::saturating_add(PreferenceManager::getHuntsNumber(), 1));
  show(HudItems, false);
  show(GameItems, false);
  Constants::BeginPressed = false;
  SetValues();
  if (Constants::isGameOver) {
    waitTime = 2;
    // A death by bite lengthens the wait from 2 to 4. The flag is cleared once used, so that a
    // later loss of another kind gets the shorter wait.
    if (Constants::isDeadByBite) {
      waitTime = 4;
      Constants::isDeadByBite = false;
    }
  }
  ShowLevelWinFail();
}

void LevelWinFail::ShowLevelWinFail() {
  if (AnimateTweenUsingPositionArray* panel = MainScreen.get()) panel->InAnimation();
  ShowAdd();
}

// Reads the run's results and turns them into labels, saved progress and coins. A win is paid
// here, so each call while isGameOver is false adds the coins again.
void LevelWinFail::SetValues() {
  const int level = Constants::Selected_Level;
  const int cash = Constants::getLevelCash();
  if (Constants::getLevelKP() == 0) IsMissionAFailure = true;

  using Tutorials = OrvantTutorialPreferenceManager;
  // Reaching this screen counts as having been through the level's tutorial, whether the run was
  // won or lost, because the chain stands before the isGameOver test. Each branch checks its saved
  // flag first, so a replay of the level writes nothing.
  if (level == 1 && !Tutorials::GetHasBeenThroughGamePlayMovementTutorial()) {
    Tutorials::SetHasBeenThroughGamePlayMovementTutorial(true);
    if (!Tutorials::GetHasBeenThroughMenuTutorial()) Tutorials::SetHasBeenThroughMenuTutorial(true);
    Constants::EventTutorialString += ":TutorialComplete";
    world().log().debug(Constants::EventTutorialString);
    Constants::EventTutorialFinish = "TutorialComplete";
    world().log().debug(Constants::EventTutorialFinish);
  } else if (level == 2 && !Tutorials::GetHasBeenThroughGamePlayTutorial()) {
    Tutorials::SetHasBeenThroughGamePlayTutorial(true);
  } else if (level == 3 && !Tutorials::GetHasBeenThroughGamePlayTutorial2()) {
    Tutorials::SetHasBeenThroughGamePlayTutorial2(true);
  } else if (level == 4 && !Tutorials::GetHasBeenThroughGamePlayTutorial3()) {
    Tutorials::SetHasBeenThroughGamePlayTutorial3(true);
  } else if (level == 5 && !Tutorials::GetHasBeenThroughSquadChangeTutorial()) {
    Tutorials::SetHasBeenThroughSquadChangeTutorial(true);
  }

  // Replaying a level already marked as finished leaves the latest level alone.
  if (!PreferenceManager::GetHasFinishedLevel(level)) PreferenceManager::setLatestLevel(level);

  if (Constants::isGameOver) {
    for (const auto& o : WinContextComponents) show(o, false);
    for (const auto& o : FailContextComponents) show(o, true);
    Constants::shoulShowSuggestionScreen = true;
    show(LoseTitle, true);
    show(WinTitle, false);
    // The two buttons are moved under the fail layout's bar, so they follow its position and
    // visibility. Without a bar they keep their present parent.
    if (engine::GameObject* bar = BottomBarFailed.get()) {
      if (engine::GameObject* menu = MenuButton.get())
        menu->transform().set_parent(&bar->transform());
      if (engine::GameObject* retry = RetryButton.get())
        retry->transform().set_parent(&bar->transform());
    }
    show(LeaderBoard, false);
    show(LevelData, false);
    show(RetryButton, true);
    show(NextButton, false);
    // EmptyObject and MenuButton are opposites: one is on exactly when the other is off, so the
    // place of the menu button is taken during the unfinished tutorial run.
    const bool placeholder = tutorial_run_unfinished(true);
    show(MenuButton, !placeholder);
    show(EmptyObject, placeholder);
    reward = cash;
    // The cast drops the fraction: a cash value of 300 gives 1.5 and is stored as 1, and 199 gives
    // 0.
    Constants::Level_XP = static_cast<int>(static_cast<float>(cash) * 0.005f);
    set_text(CashReward, "0");
    set_text(HeadShots, "0");
    set_text(TotalReward, "0");
  } else {
    show(LoseTitle, false);
    show(WinTitle, true);
    show(MenuButton, true);
    int points = 0;
    // Without a spawn manager in the scene the points stay 0 and their label is blank, but the
    // collected cash is still paid out.
    if (TavrikSpawnManager* builder = world().find_object_of_type<TavrikSpawnManager>()) {
      points = builder->LevelPoint;
      set_text(ValuableCoins, std::to_string(points));
    } else {
      set_text(ValuableCoins, "");
    }
    // Points of 50 and collected cash of 120 make a total of 170. This sum is what the player is
    // paid; the level cash and head-shot reward further down are shown in labels of their own.
    const int total = engine::saturating_add(points, Constants::cashcollected);
    set_text(Coins, std::to_string(Constants::cashcollected));
    set_text(TotalCoins, std::to_string(total));
    // The coins are raised before they are read back, so the leaderboard gets a balance that
    // includes this win.
    PreferenceManager::incrementPlayerCoins(total);
    LeaderBoardManager::Instance()->OnAddScoreToLeaderBorad(PreferenceManager::getPlayerCoins());
    const bool placeholder = tutorial_run_unfinished(false);
    show(MenuButton, !placeholder);
    show(EmptyObject, placeholder);
    for (const auto& o : WinContextComponents) show(o, true);
    for (const auto& o : FailContextComponents) show(o, false);
    Constants::shoulShowSuggestionScreen = false;
    // Negative level numbers move the random-level counter on by one, and a win on an ordinary
    // level leaves it as it is.
    if (level < 0)
      PreferenceManager::setRandomLevelNumber(PreferenceManager::getRandomLevelNumber() + 1);
    set_text(CashReward, std::to_string(cash));
    // A head shot is worth 10: with 7 of them and a level cash of 200, the labels read 70 and 270.
    set_text(HeadShots, std::to_string(Constants::HeadShots * 10));
    set_text(TotalReward, std::to_string(cash + Constants::HeadShots * 10));
  }

  // Must follow the label texts above, because the routine parses its end values out of them.
  start_routine(AnimateStats());
  Constants::AppendIfContainsAndLog(Constants::EventTutorialFinish, ":LoadingStart",
                                    "TutorialComplete");
  Constants::AppendIfContainsAndLog(Constants::EventFlowString2, ":Result", ":Play");
  Constants::AppendIfContainsAndLog(Constants::EventTutorialFinish, ":LoadingEnd",
                                    "TutorialComplete");
}

// The label text itself stores the end value while the label is hidden. The three figures appear
// about 2, 2.25 and 2.75 seconds after the start, each counting up from 0. Text that is not a
// number parses as 0.
engine::Routine LevelWinFail::AnimateStats() {
  auto hide = [](const engine::Ref<engine::Text>& t) {
    if (engine::Text* label = t.get()) label->game_object().set_active(false);
  };
  hide(CashReward);
  hide(HeadShots);
  hide(TotalReward);
  co_await engine::wait_seconds(2);
  if (engine::Text* label = CashReward.get()) {
    label->game_object().set_active(true);
    Constants::AnimateText(*this, label, 0, static_cast<float>(std::atoi(label->text.c_str())),
                           0.2f);
  }
  co_await engine::wait_seconds(0.25);
  if (engine::Text* label = HeadShots.get()) {
    label->game_object().set_active(true);
    Constants::AnimateText(*this, label, 0, static_cast<float>(std::atoi(label->text.c_str())),
                           0.2f);
  }
  co_await engine::wait_seconds(0.5);
  if (engine::Text* label = TotalReward.get()) {
    // The value is taken before the text is overwritten with "0"; in the other order the total
    // would count from 0 to 0.
    const float value = static_cast<float>(std::atoi(label->text.c_str()));
    label->text = "0";
    label->game_object().set_active(true);
    Constants::AnimateText(*this, label, 0, value, 0.2f);
  }
}

// --- leaderboard -------------------------------------------------------------------------------

void LevelWinFail::start() {
  // Rows are blanked but their number is kept, since the setters below accept ranks by the size of
  // this list and do not grow it.
  for (RankRow& row : LBData) row = RankRow{};
  start_routine(WaitingLeaderboard());
}

// Shows moving dots until the leaderboard is ready, then reveals the body and lets the manager
// assign its data. There is no time limit, so the dots go on for as long as the board is not
// ready.
engine::Routine LevelWinFail::WaitingLeaderboard() {
  set_text(LoadingLB, "");
  // The manager is looked up again on each test, so one created after this routine began is still
  // found. No manager counts as not ready.
  auto ready = [] {
    LeaderBoardManager* board = LeaderBoardManager::existing();
    return board && board->isLeaderBoardReady;
  };
  if (!ready()) show(LeaderBoardBody, false);
  co_await engine::wait_seconds(1);
  static const char* const kDots[] = {"Loading.", "Loading..", "Loading..."};
  // The step runs 0, 1, 2 and back to 0, which keeps the index inside the three texts.
  for (int step = 0; !ready(); step = (step + 1) % 3) {
    set_text(LoadingLB, kDots[step]);
    co_await engine::wait_seconds(1);
  }
  set_text(LoadingLB, "");
  show(LeaderBoardBody, true);
  if (LeaderBoardManager* board = LeaderBoardManager::existing()) board->assignData();
  co_await engine::wait_seconds(0.1);
}

// Rank 1 goes to index 0. A rank below 1 or beyond the last row is ignored, so a longer list of
// results is cut to the rows on the panel.
void LevelWinFail::setUserData(int rank, std::string name, int score) {
  if (rank < 1 || static_cast<int>(LBData.size()) < rank) return;
  LBData[static_cast<std::size_t>(rank - 1)] = RankRow{rank, std::move(name), score, false};
}

// The player gets a row even when ranked below the visible ones. With 10 rows, rank 4 goes to
// index 3, while rank 57 goes to index 9 and still reads 57. It replaces what the row held, so it
// has to come after setUserData for that row, which would otherwise clear the isPlayer mark.
void LevelWinFail::setPlayerDataInRow(int rank, std::string name, int score) {
  if (rank < 1 || LBData.empty()) return;
  const int rows = static_cast<int>(LBData.size());
  const int index = rank < rows ? rank - 1 : rows - 1;
  LBData[static_cast<std::size_t>(index)] = RankRow{rank, std::move(name), score, true};
}

// --- buttons -----------------------------------------------------------------------------------

void LevelWinFail::ShowAdd() {
  hud_rules::show_interstitial(world());
}

void LevelWinFail::leave_for(const std::string& target) {
  hud_rules::leave_for(world(), target);
}

// Moves on to the next level if there is energy and a level left, and otherwise goes to the menu.
// Energy is spent just on the branches that start a level.
void LevelWinFail::OnNext() {
  ShowAdd();
  reset_run_counters();
  Constants::AppendIfContainsAndLog(Constants::EventTutorialFinish, ":Next", "TutorialComplete");
  Constants::AppendIfContainsAndLog(Constants::EventFlowString2, ":Next", ":Play");
  std::string target;
  if (Constants::SelectedGameMode == Constants::GAME_MODE::RIOT) {
    // The next riot night, straight in its own scene; after the last one, the menu.
    if (EnergyManager::HasEnoughEnergyToPlay() && Constants::Selected_Level < kRiotLevels) {
      EnergyManager::UseEnergy();
      Constants::Selected_Level += 1;
      play_click();
      world().load_scene(Constants::SceneName::Riot);
      return;
    }
    Constants::isFromGame = true;
    target = Constants::SceneName::Menu;
  } else if (EnergyManager::HasEnoughEnergyToPlay() && Constants::Selected_Level < 20) {
    EnergyManager::UseEnergy();
    const int next = Constants::Selected_Level + 1;
    // The next level must not start with this level's texts and rewards.
    if (std::optional<LevelRecord> record = level_records::find(world(), next))
      level_records::apply(*record);
    // Selected_Level is changed before the scene is left, because it tells the next scene what to
    // play.
    Constants::Selected_Level = next;
    target = SceneSpawnManager::sceneFor(world(), next);
  } else {
    Constants::isFromGame = true;
    target = Constants::SceneName::Menu;
  }
  play_click();
  leave_for(target);
  Constants::isFromGame = true;
  load_menu_items();
}

// Restores normal time, music and the resumed state first, then leaves the scene change to a
// routine. Selected_Level is untouched, so the same level is played again.
void LevelWinFail::OnRetry() {
  ShowAdd();
  reset_run_counters();
  // A flow text that already contains "Retry" is left alone, so repeated tries do not pile up in
  // it.
  if (Constants::EventFlowString.find("Retry") == std::string::npos)
    Constants::AppendIfContainsAndLog(Constants::EventFlowString, ":Retry", "FreeDialogue");
  world().time().set_time_scale(1);
  hud_rules::set_music_volume(world(), hud_rules::kMusicVolume);
  Methods::resumeGame();
  start_routine(onRetryPressedRoutine());
  play_click();
}

// Waits one fixed step before changing scene. Energy is checked after that wait, and without
// enough of it the player lands in the menu instead of the level.
engine::Routine LevelWinFail::onRetryPressedRoutine() {
  Constants::isLevelComplete = false;
  ShowAdd();
  co_await engine::fixed_step();
  if (EnergyManager::HasEnoughEnergyToPlay()) {
    Constants::Bullet_Fired = 0;
    EnergyManager::UseEnergy();
    if (Constants::SelectedGameMode == Constants::GAME_MODE::RIOT)
      world().load_scene(Constants::SceneName::Riot);
    else
      leave_for(SceneSpawnManager::sceneFor(world(), Constants::Selected_Level));
  } else {
    leave_for(Constants::SceneName::Menu);
    Constants::isFromGame = true;
    load_menu_items();
  }
}

// Leaving for the menu costs no energy. isFromGame is set here as on the other ways back to the
// menu.
void LevelWinFail::OnMainMenu() {
  ShowAdd();
  reset_run_counters();
  Constants::AppendIfContainsAndLog(Constants::EventFlowString2, ":Menu", ":Play");
  leave_for(Constants::SceneName::Menu);
  Constants::isFromGame = true;
  play_click();
  load_menu_items();
}

void LevelWinFail::OnMoreGames() {
  // The link is a setting; the opener refuses anything but https and store links.
  const std::string url = world().settings().get("moreGamesUrl");
  // An unset link makes the button do nothing.
  if (url.empty()) return;
  world().service<engine::UrlOpener>().open(url);
}

void LevelWinFail::slideBottomArea() {
  if (AnimateTweenUsingPositionArray* panel = BottomArea.get()) panel->MoveToPostion(0);
}

void LevelWinFail::slideMainScreen() {
  if (AnimateTweenUsingPositionArray* panel = MainScreen.get()) panel->MoveToPostion(0);
}

// The bottom area starts to slide after 0.2 seconds and the main screen 0.4 seconds later. Exactly
// one of the two backgrounds is on, chosen by isGameOver.
void LevelWinFail::LevelWinFailAnimation() {
  invoke("slideBottomArea", 0.2f);
  invoke("slideMainScreen", 0.6f);
  show(bgscreenFail, Constants::isGameOver);
  show(bgscreenWin, !Constants::isGameOver);
}

// The names given to invoke, such as "slideBottomArea", are matched by entries here, so a renamed
// method needs both strings changed together.
void LevelWinFail::register_methods(engine::MethodTable<LevelWinFail>& m) {
  m.add("OnNext", &LevelWinFail::OnNext);
  m.add("OnRetry", &LevelWinFail::OnRetry);
  m.add("OnMainMenu", &LevelWinFail::OnMainMenu);
  m.add("OnMoreGames", &LevelWinFail::OnMoreGames);
  m.add("ShowAdd", &LevelWinFail::ShowAdd);
  m.add("ShowAd", &LevelWinFail::ShowAd);
  m.add("showLB", &LevelWinFail::showLB);
  m.add("LevelWinFailAnimation", &LevelWinFail::LevelWinFailAnimation);
  m.add("slideBottomArea", &LevelWinFail::slideBottomArea);
  m.add("slideMainScreen", &LevelWinFail::slideMainScreen);
}
