/*
 * Builds the older menu as a tree under one root whose menu component is the hub: the builders add
 * branches, point that component's slots at the new objects and bind buttons to handlers by method
 * name. Panels share one kind of slide component and start at their off-screen entry. The mode
 * screen has its own selection component, which is given the level screens once they exist. The
 * two older selectors stand apart and fill no menu slot. Handler names are plain strings here, so
 * renaming a handler means changing its string as well.
 */
#include "content/scenes/main_menu_scene.h"

#include <string>

#include "content/scenes/scene_ui.h"
#include "engine/animation/animator.h"
#include "engine/kits/screen_fader.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/text_mesh.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/animated_move_to_position.h"
#include "menus/chapters_button.h"
#include "menus/controller3d_example1.h"
#include "menus/energy_bar.h"
#include "menus/energy_manager.h"
#include "menus/enter_exit_door.h"
#include "menus/episode_button_script.h"
#include "menus/level_button_controller.h"
#include "menus/level_buttons_initializer.h"
#include "menus/main_menu.h"
#include "menus/mode_ini.h"
#include "menus/mode_selection.h"
#include "menus/scene_spawn_manager.h"
#include "menus/survivalunlocked.h"
#include "menus/top_bar_manipulator.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;
using scene_ui::button;
using scene_ui::node;

engine::TextMesh* text(engine::World& world, const char* name, GameObject& parent) {
  return node(world, name, parent)->add<engine::TextMesh>();
}

// Entry 0 is where the panel shows, entry 1 a spot off screen.
AnimateTweenUsingPositionArray* panel(engine::World& world, const char* name, GameObject& parent,
                                      float hidden_y, bool shown = false) {
  // Callers in this file leave `shown` at false, so their panels start at entry 1 and wait for
  // their slide to be run. The hidden heights all differ, from -1300 to 1600, which gives each
  // waiting panel a spot of its own.
  GameObject* g = node(world, name, parent);
  auto* slide = g->add<AnimateTweenUsingPositionArray>();
  slide->positionTarget = {Vec3{0, 0, 0}, Vec3{0, hidden_y, 0}};
  // The start spot comes from the array the slide itself uses, so the two agree: with `hidden_y`
  // -700 a hidden panel starts at (0, -700, 0).
  g->transform().set_local_position(slide->positionTarget[shown ? 0 : 1]);
  return slide;
}

void build_top_bar(engine::World& world, GameObject& root, MainMenu& menu) {
  GameObject* bar = node(world, "TopBar", root);
  bar->transform().set_local_position({0, 5, 0});
  auto* mover = bar->add<AnimatedMoveToPosition>();
  // Copied after the bar was placed, so the target is (0, 5, 0). Read any earlier, it would hold
  // the position from before the placing.
  mover->positionTarget = bar->transform().local_position();
  // The mover waits switched off until other code enables it.
  mover->set_enabled(false);
  bar->add<engine::MeshRenderer>()->set_enabled(false);
  auto* top = bar->add<TopBarManipulator>();
  top->menu = &menu;
  // The bar and the menu point at each other, so either can reach the other's parts.
  menu.TopBar = top;
  top->Coin = node(world, "Coin", *bar);
  top->Cash = node(world, "Cash", *bar);
  // The labels hang under the coin and cash nodes, so those nodes have to exist first, and a label
  // moves along with its node.
  menu.coinCurrency = text(world, "CoinCurrency", *top->Coin);
  menu.cashCurrency = text(world, "CashCurrency", *top->Cash);
  GameObject* energy = node(world, "Energy", *bar);
  top->Energy = energy;
  top->EnergyIcon = node(world, "EnergyIcon", *energy);
  GameObject* energy_bar = node(world, "EnergyBar", *energy);
  top->EnergyBar = energy_bar;
  auto* filler = energy_bar->add<EnergyBar>();
  filler->max = 100;
  // The menu gets the filler component, while the bar script above gets the object that carries
  // it.
  menu.mEnergyBar = filler;
  top->EnergyButton = button(world, "EnergyButton", *energy, &menu, "OnEnergyPressed");
  menu.levelNumber = text(world, "LevelNumber", *bar);
  menu.levelBar = node(world, "LevelBar", *bar);
}

void build_panels(engine::World& world, GameObject& root, MainMenu& menu) {
  auto* back = panel(world, "BackButton", root, -700);
  button(world, "Back", back->game_object(), &menu, "OnBackButtonPressed");
  menu.BackButton = back;

  auto* energy = panel(world, "Energy", root, 1400);
  menu.Energy = energy;
  menu.energyFillText = text(world, "EnergyFillText", energy->game_object());
  menu.energyTime = text(world, "EnergyTime", energy->game_object());
  menu.energyFillButton =
      button(world, "EnergyFillButton", energy->game_object(), &menu, "OnEnergyRefillPressed");
  button(world, "Cancel", energy->game_object(), &menu, "OnEnergyRefillCanceled");
  menu.energyRefillSound = scene_ui::sound(energy->game_object(), "EnergyRefillSound", 1);

  auto* level_up = panel(world, "LevelUp", root, 1500);
  menu.LevelUp = level_up;
  menu.levelUpScreenVal = text(world, "LevelUpValue", level_up->game_object());
  menu.levelUpSound = scene_ui::sound(level_up->game_object(), "LevelUpSound", 1);
  button(world, "Continue", level_up->game_object(), &menu, "OnLevelUpContinuePressed");

  auto* rate = panel(world, "RateUs", root, 1600);
  menu.RateUs = rate;
  button(world, "Yes", rate->game_object(), &menu, "RateUsYES");
  button(world, "No", rate->game_object(), &menu, "RateUsNO");
  button(world, "Later", rate->game_object(), &menu, "RateUsLATER");
}

// Buttons named "1" to `count`, each with an open look carrying the press, a
// locked look and, on escape buttons, three stars and a selected look that
// also starts the level.
LevelButtonsInitializer* build_level_buttons(engine::World& world, GameObject& screen,
                                             MainMenu& menu, int count, bool escape) {
  auto* levels = screen.add<LevelButtonsInitializer>();
  levels->isEscapeLevel = escape;
  for (int n = 1; n <= count; ++n) {
    GameObject* g = node(world, std::to_string(n).c_str(), screen);
    // Ten buttons to a row, 1.2 apart, with rows going down. Both terms use whole-number
    // arithmetic on n - 1: button 12 gives 11 % 10 = 1 and 11 / 10 = 1, so it lands at (1.2,
    // -1.2).
    g->transform().set_local_position(
        {static_cast<float>((n - 1) % 10) * 1.2f, -static_cast<float>((n - 1) / 10) * 1.2f, 0});
    auto* b = g->add<LevelButtonController>();
    b->level = n;
    b->isEscapeLevel = escape;
    b->menu = &menu;
    // The press goes to this button's own controller instead of the menu, so the handler has
    // `level` at hand and needs no argument.
    b->activeState = button(world, "Active", *g, b, "OnPlayPressed", false);
    b->lockedState = node(world, "Locked", *g);
    if (escape) {
      // Riot buttons skip this block: their `SelectedState` stays unset and `Active_Stars` empty,
      // which code handling both kinds has to allow for.
      b->SelectedState = button(world, "Selected", *g, b, "OnPlayPressed", false);
      for (int s = 1; s <= 3; ++s)
        b->Active_Stars.emplace_back(node(world, ("Star" + std::to_string(s)).c_str(), *g, false));
    }
    // Appended in level order, so level n sits at entry n - 1.
    levels->levels.emplace_back(b);
  }
  return levels;
}

void build_mode_screen(engine::World& world, GameObject& root, MainMenu& menu) {
  auto* levels_main = panel(world, "LevelsMain", root, -900);
  // Has to be set before the selection is wired, because `ModeScreen` below copies this slot.
  menu.LevelsMain = levels_main;
  GameObject& main = levels_main->game_object();

  // Hidden by a switch as well as by its parent's slide: moving LevelsMain into view shows no mode
  // buttons until this object is activated too.
  GameObject* modes = node(world, "ModeObj", main, false);
  menu.ModeObj = modes;
  auto* selection = modes->add<ModeSelection>();
  selection->menu = &menu;
  selection->ModeScreen = menu.LevelsMain;
  GameObject* escape = button(world, "Escape", *modes, selection, "OnEscapePressed");
  auto* escape_caption = escape->add<ModeIni>();
  escape_caption->Levelbar = node(world, "LevelBar", *escape);
  escape_caption->Levelvalue = text(world, "LevelValue", *escape);
  GameObject* riot = button(world, "Riot", *modes, selection, "OnRiotPressed");
  auto* riot_caption = riot->add<ModeIni>();
  // The escape caption above keeps the default of this flag; the riot caption has to clear it, as
  // both use the same component.
  riot_caption->isEscapeLevel = false;
  riot_caption->Levelbar = node(world, "LevelBar", *riot);
  riot_caption->Levelvalue = text(world, "LevelValue", *riot);
  GameObject* survival = button(world, "Survival", *modes, selection, "OnSurvivalPressed");
  auto* survival_caption = survival->add<Survivalunlocked>();
  survival_caption->survmax = text(world, "SurvMax", *survival);
  survival_caption->survLast = text(world, "SurvLast", *survival);

  auto* escape_screen = panel(world, "LevelScreen", root, -1100);
  menu.LevelScreen = escape_screen;
  // The menu and the selection hold the same panel, so a slide started through either moves the
  // same object.
  selection->LevelScreen = escape_screen;
  // The menu keeps the button list of the escape screen alone.
  menu.levels =
      build_level_buttons(world, escape_screen->game_object(), menu, kMainMenuEscapeButtons, true);

  auto* riot_screen = panel(world, "RiotLevelScreen", root, -1300);
  menu.RiotLevelScreen = riot_screen;
  selection->RiotLevelScreen = riot_screen;
  // The returned list is dropped here, so the riot list is reached through the component on the
  // riot screen's object. Its eight buttons fill a single row.
  build_level_buttons(world, riot_screen->game_object(), menu, kMainMenuRiotButtons, false);
}

void build_hero_model(engine::World& world, GameObject& root, MainMenu& menu) {
  GameObject* hero = node(world, "Player", root);
  hero->transform().set_local_position({0, 0, 3});
  auto* anim = hero->add<engine::Animator>();
  menu.player = hero;
  menu.playerAnim = anim;
  auto* walk = hero->add<EnterExitDoor>();
  walk->Anim = anim;
  auto* hands = hero->add<Controller3DExample1>();
  // Weapon1 to Weapon4 become entries 0 to 3.
  for (int n = 1; n <= 4; ++n)
    hands->weapons.emplace_back(node(world, ("Weapon" + std::to_string(n)).c_str(), *hero));
}

void build_older_selectors(engine::World& world, GameObject& root) {
  GameObject* episode = node(world, "EpisodeButton", root);
  episode->add<engine::BoxCollider>();
  auto* gate = episode->add<EpisodeButtonScript>();
  gate->text = text(world, "Caption", *episode);
  gate->lockSprite = node(world, "LockSprite", *episode, false);

  GameObject* chapters = node(world, "Chapters", root);
  auto* selector = chapters->add<ChaptersButton>();
  // Builds a child of the chapter selector in a given on or off state. All three chapters start
  // with the disabled look on, and the enabled looks and level groups off, until the selector
  // changes them.
  auto part = [&](const char* name, bool active) { return node(world, name, *chapters, active); };
  selector->Chapter_1_EnabledButton = part("Chapter1Enabled", false);
  selector->Chapter_1_DisabledButton = part("Chapter1Disabled", true);
  selector->Chapter_2_EnabledButton = part("Chapter2Enabled", false);
  selector->Chapter_2_DisabledButton = part("Chapter2Disabled", true);
  selector->Chapter_3_EnabledButton = part("Chapter3Enabled", false);
  selector->Chapter_3_DisabledButton = part("Chapter3Disabled", true);
  selector->Group1 = part("Group1", false);
  selector->Group2 = part("Group2", false);
  selector->Group3 = part("Group3", false);
}

}  // namespace

void build_main_menu_scene(engine::World& world) {
  // Both managers are created at the top level, outside the menu's root, so they do not depend on
  // that tree.
  world.create("EnergyManager")->add<EnergyManager>();
  world.create("SceneSpawnManager")->add<SceneSpawnManager>();

  GameObject* root = world.create("MainMenu");
  auto* menu = root->add<MainMenu>();
  menu->waitingBG = node(world, "WaitingBG", *root);
  menu->fadeOverlay = node(world, "FadeOverlay", *root)->add<engine::ScreenFader>();
  menu->door = node(world, "Door", *root);
  GameObject* store = node(world, "StoreScreen", *root);
  // The store starts turned half a circle about z, which is its put-away pose; it has no slide
  // panel like the others.
  store->transform().set_local_euler_angles({0, 0, -180});
  menu->StoreScreen = store;
  menu->WeaponLockingItem = node(world, "WeaponLockingItem", *store);
  menu->PlayButton = button(world, "Play", *root, menu, "OnPlayButtonPressed");
  button(world, "StoreButton", *root, menu, "onStorePressed");
  button(world, "LeaderboardButton", *root, menu, "OnLeaderboardPressed");
  // None of these builders reads a menu slot that another one fills, so they are tied only to the
  // root and the menu component made above.
  build_hero_model(world, *root, *menu);
  build_top_bar(world, *root, *menu);
  build_panels(world, *root, *menu);
  build_mode_screen(world, *root, *menu);
  build_older_selectors(world, *root);
}

}  // namespace content
