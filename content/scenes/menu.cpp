/*
 * Builds the menu as sliding panels on one canvas, plus top-level managers, background guards and
 * a controller. Small helpers make a child object with one component, and each builder uses them
 * to make a panel, add its script and fill that script's slots. Scripts on different panels are
 * joined by looking objects up by path, such as "MenuCanvas/Store", so names and build order both
 * matter: bars and level screens come before the shop, the shop before its tutorial, and the
 * controller last. Guns are numbered from 1 in names and button arguments but from 0 in lists.
 */
#include "content/scenes/menu.h"

#include <iterator>
#include <string>

#include "core/constants.h"
#include "core/load_gun_data.h"
#include "enemies/enemies_type.h"
#include "engine/audio/audio_source.h"
#include "engine/input/drag_recognizer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"
#include "level_content/gun_buy_store_tutorial.h"
#include "level_content/orvant_menu_tutorial_manager.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "menus/back_button_script.h"
#include "menus/bottom_bar_script.h"
#include "menus/button_animaton.h"
#include "menus/chapters_info.h"
#include "menus/coming_soon_new_levels.h"
#include "menus/energy_manager.h"
#include "menus/episode_panel_data.h"
#include "menus/game_modes.h"
#include "menus/generic_timer.h"
#include "menus/get_more_energy_script.h"
#include "menus/level_screen_bottom_bar_script.h"
#include "menus/level_up_script.h"
#include "menus/main_menu_bg.h"
#include "menus/main_menu_manager.h"
#include "menus/medals_bar.h"
#include "menus/new_store_script.h"
#include "menus/orvant_episode_info.h"
#include "menus/orvant_level_manager.h"
#include "menus/orvant_level_window.h"
#include "menus/rate_us_script.h"
#include "menus/scene_spawn_manager.h"
#include "menus/show_random_enemies_in_menu.h"
#include "menus/top_bar_script.h"
#include "menus/workshop_touch_handler.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;

// Sets the number of level slots, the chapter size given to the level screen and the unlock step
// between chapters, so the three stay in agreement.
constexpr int kLevelsInChapter = 20;
constexpr float kWindowSpacing = 250;

// A null parent makes a top-level object.
GameObject* child(engine::World& world, GameObject* parent, const std::string& name) {
  return world.create(name, parent ? &parent->transform() : nullptr);
}

// A panel that slides between its shown spot (entry 0) and a hidden spot
// below the screen (entry 1); `hidden_at` keeps hidden panels apart.
AnimateTweenUsingPositionArray* panel(engine::World& world, GameObject* parent,
                                      const std::string& name, float hidden_at, bool shown) {
  GameObject* object = child(world, parent, name);
  auto* slide = object->add<AnimateTweenUsingPositionArray>();
  slide->positionTarget = {Vec3{0, 0, 0}, Vec3{0, hidden_at, 0}};
  // Starting from the slide's own array keeps the object and the slide in agreement about where
  // the panel stands.
  object->transform().set_local_position(slide->positionTarget[shown ? 0 : 1]);
  return slide;
}

engine::Text* label(engine::World& world, GameObject* parent, const std::string& name,
                    const std::string& text = "") {
  auto* t = child(world, parent, name)->add<engine::Text>();
  t->text = text;
  return t;
}

engine::Image* image(engine::World& world, GameObject* parent, const std::string& name) {
  return child(world, parent, name)->add<engine::Image>();
}

// Makes a button that calls `method`, by name, on `target`. With a null target the button exists
// but is bound to nothing, and `arg` goes unused. The name is a plain string, so renaming a
// handler means changing it here too.
engine::Button* button(engine::World& world, GameObject* parent, const std::string& name,
                       engine::Component* target, const std::string& method,
                       engine::Value arg = {}) {
  auto* b = child(world, parent, name)->add<engine::Button>();
  if (target) b->bind(target, method, std::move(arg));
  return b;
}

engine::AudioSource* sound(engine::World& world, GameObject* parent, const std::string& name,
                           float length) {
  auto* source = child(world, parent, name)->add<engine::AudioSource>();
  source->clip = engine::make_clip(name, length);
  // Without this the sound could play as soon as the menu loads instead of when a script asks for
  // it.
  source->play_on_awake = false;
  return source;
}

void build_top_bar(engine::World& world, GameObject* canvas) {
  auto* bar = panel(world, canvas, "TopBar", 600, false);
  // The script and its widgets go on the panel's own object, so the whole bar slides as one. The
  // energy button's name is also part of a path that decorate_menu looks up.
  GameObject* object = &bar->game_object();
  auto* script = object->add<TopBarScript>();
  script->EnergyBar = image(world, object, "EnergyBar");
  script->LevelupBar = image(world, object, "LevelupBar");
  script->LevelupValue = label(world, object, "LevelupValue");
  script->PlayerCash = label(world, object, "PlayerCash");
  script->PlayerCoins = label(world, object, "PlayerCoins");
  script->energyConsumedSound = sound(world, object, "EnergyConsumedSound", 0.5f);
  button(world, object, "EnergyButton", script, "OnEnergyPressed");
}

void build_bars(engine::World& world, GameObject* canvas) {
  auto* bottom = panel(world, canvas, "MainMenuBottomBar", -600, false);
  auto* play = bottom->game_object().add<BottomBarScript>();
  // The tutorial finds this button by the path "MenuCanvas/MainMenuBottomBar/Play", so neither
  // name can change alone.
  button(world, &bottom->game_object(), "Play", play, "onPlay");

  auto* back = panel(world, canvas, "BackButton", -700, false);
  auto* back_script = back->game_object().add<BackButtonScript>();
  button(world, &back->game_object(), "Back", back_script, "OnBack");

  auto* level_bar = panel(world, canvas, "LevelScreenBottomBar", -800, false);
  auto* store = level_bar->game_object().add<LevelScreenBottomBarScript>();
  // Looked up by path in build_store_tutorial, which points at it as the way into the shop.
  button(world, &level_bar->game_object(), "StoreButton", store, "OnStoreButton");
}

void build_energy_popup(engine::World& world, GameObject* canvas) {
  auto* popup = panel(world, canvas, "Energy", 1400, false);
  GameObject* object = &popup->game_object();
  auto* script = object->add<GetMoreEnergyScript>();
  script->energyTime = label(world, object, "EnergyTime");
  script->energyFillText = label(world, object, "EnergyFillText");
  script->energyRefillSound = sound(world, object, "EnergyRefillSound", 1.0f);
  // The slot takes the button's object, not the button component, hence the `game_object()` on the
  // result.
  script->energyFillButton =
      &button(world, object, "EnergyFillButton", script, "OnEnergyRefillPressed")->game_object();
  button(world, object, "Cancel", script, "OnCancel");
}

GameObject* build_episode_panel_template(engine::World& world) {
  GameObject* root = world.create_template("EpisodePanel");
  auto* data = root->add<EpisodePanelData>();
  GameObject* active = world.create("Active", &root->transform());
  // A fresh copy starts with the inactive look on and the active look off, until a script swaps
  // them.
  active->set_active(false);
  data->ActivePanel = active;
  data->InActivePanel = world.create("Inactive", &root->transform());
  // Nothing is bound to this button here; a press does nothing until code that uses the template
  // adds a handler.
  world.create("EpisodeButton", &root->transform())->add<engine::Button>();
  return root;
}

// Makes the pattern for one level window. Button, outline and image share the root with the window
// script, so the whole window is the press area, while the texts are children that the script
// reaches through its slots.
GameObject* build_level_window_template(engine::World& world) {
  GameObject* root = world.create_template("LevelWindow");
  auto* window = root->add<OrvantLevelWindow>();
  auto* press = root->add<engine::Button>();
  // Bound to the window script on the same object, which lets one handler serve all windows
  // without a level argument.
  press->bind(window, "OnLevelWindowClicked");
  root->add<engine::Outline>();
  window->LevelButton = press;
  window->LevelBtnImage = root->add<engine::Image>();
  window->selected_sprite = "LevelSelected";
  auto text = [&](const char* name) {
    return world.create(name, &root->transform())->add<engine::Text>();
  };
  window->LevelNumber = text("LevelNumber");
  window->CashReward = text("CashReward");
  window->EnergyRequired = text("EnergyRequired");
  window->LevelMessage = text("LevelMessage");
  window->LevelTitle = text("LevelTitle");
  GameObject* spider = world.create("Spider", &root->transform());
  // Hidden in the template, so a window shows it only after it is switched on.
  spider->set_active(false);
  window->spider = spider;
  return root;
}

void build_level_screens(engine::World& world, GameObject* canvas) {
  // The episode chooser.
  auto* modes_panel = panel(world, canvas, "LevelModes", 1600, false);
  auto* modes = modes_panel->game_object().add<GameModes>();
  modes->ContentPanel = child(world, &modes_panel->game_object(), "EpisodeContent");
  // The panel gets the template and an empty content object; no episode panel is placed at this
  // point.
  modes->episodePanelTemplate = build_episode_panel_template(world);

  // The level screen with the windows of one chapter.
  auto* levels_panel = panel(world, canvas, "LevelsEpisode", 1800, false);
  GameObject* screen_object = &levels_panel->game_object();
  auto* screen = screen_object->add<OrvantLevelManager>();
  auto* episodes = screen_object->add<OrvantEpisodeInfo>();
  episodes->EpisodeData = OrvantEpisodeInfo::FromRecords(world);
  // The level screen and the episode data are two components on one object, and the screen reaches
  // the data through this slot.
  screen->EpisodeInfo = episodes;
  screen->levelsInChapter = kLevelsInChapter;
  screen->isScrollablePanel = true;
  GameObject* scroll = child(world, screen_object, "ContentWindow");
  screen->ContentWindow = scroll;
  screen->Content = child(world, scroll, "Content");
  screen->LevelButtonContainer = child(world, screen_object, "LevelButtonContainer");
  // The slots hang beside Content under the same window, so moving Content alone leaves them where
  // they are, while moving the window carries both.
  GameObject* slots = child(world, scroll, "LevelPositions");
  for (int i = 0; i < kLevelsInChapter; ++i) {
    GameObject* slot = child(world, slots, "Slot" + OrvantLevelWindow::level_number_text(i + 1));
    // Slots run to the right from x = 0: the fourth is at 3 * 250 = 750 and the twentieth at 19 *
    // 250 = 4750.
    slot->transform().set_local_position({kWindowSpacing * static_cast<float>(i), 0, 0});
    // Entry i belongs to the level with number i + 1 within the chapter.
    screen->levelPositions.emplace_back(slot);
  }
  screen->levelWindowTemplate = build_level_window_template(world);
  GameObject* chapter_bar = child(world, screen_object, "Chapters");
  for (int c = 0; c < 2; ++c) {
    // The handler receives the chapter counted from 1, though `chapters` is filled from entry 0.
    // Both tutorials look up "Chapter1" by its path.
    engine::Button* b = button(world, chapter_bar, "Chapter" + std::to_string(c + 1), screen,
                               "Selected_chepter", c + 1);
    // Chapter 1 needs 0 levels and so is open from the start; chapter 2 needs 1 * 20 = 20.
    b->game_object().add<ChaptersInfo>()->levelsToUnlock = c * kLevelsInChapter;
    screen->chapters.emplace_back(b->game_object().get<ChaptersInfo>());
  }
}

void build_popups(engine::World& world, GameObject* canvas) {
  auto* coming = panel(world, canvas, "ComingSoon", 2000, false);
  auto* level_up = panel(world, canvas, "LevelUp", 2200, false);
  GameObject* object = &level_up->game_object();
  auto* script = object->add<LevelUpScript>();
  // The coming-soon panel is made first because this script holds its object.
  script->ComingSoon = &coming->game_object();
  script->LevelNo = label(world, object, "LevelNo");
  script->levelUpReward = label(world, object, "LevelUpReward");
  button(world, object, "Proceed", script, "OnProceed");
  // The close button sits on the coming-soon panel but calls the level-up script, since that one
  // script handles both pop-ups.
  button(world, &coming->game_object(), "ComingSoonClose", script, "ComingSoonClicked");
}

// --- the gun shop -----------------------------------------------------------------

// The shop's list in gun-number order: name, price, and whether it is paid in
// coins. Gun 2 is free; the stats grow along each family of guns.
struct ShopGun {
  const char* name;
  int price;
  bool coins;
};
// A row's place is its gun number less one, and the id, button name, model name and list entries
// all follow from it. Inserting or moving a row renumbers the guns after it, so a new gun belongs
// at the end.
const ShopGun kShopGuns[] = {{"Marksman", 1000, false},
                             {"Scout", 0, false},
                             {"Longshot", 1500, false},
                             {"Farsight", 2500, false},
                             {"Stinger", 24, true},
                             {"Hornet", 40, true},
                             {"Rattler", 3200, false},
                             {"Tempest", 60, true},
                             {"Hammerhead", 4000, false},
                             {"Thunder Clap", 80, true},
                             {"Crowbar Special", 4800, false},
                             {"Night Owl", 100, true},
                             {"Eagle Eye", 5500, false},
                             {"Hawk", 6000, false},
                             {"Falcon", 6500, false},
                             {"Condor", 7000, false},
                             {"Viper", 120, true},
                             {"Cobra", 7500, false},
                             {"Mamba", 140, true},
                             {"Taipan", 8000, false},
                             {"Breacher", 160, true},
                             {"Wrecker", 8500, false},
                             {"Demolisher", 180, true},
                             {"Juggernaut", 9000, false},
                             {"Cyclone", 200, true},
                             {"Horizon", 9500, false},
                             {"Zenith", 10000, false},
                             {"Apex", 220, true},
                             {"Silent Widow", 12000, false}};
// Taken from the table, so a new row gets its button, label and model without further changes.
constexpr int kShopGunCount = static_cast<int>(std::size(kShopGuns));

// Pads to two digits: 7 gives "07" and 29 gives "29". It expects a number from 0 up; 100 or more
// simply keeps its three digits.
std::string two_digits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

// Turns one table row into the record the shop reads. `index` counts from 0 and is not checked, so
// it must stay below `kShopGunCount`.
GunData shop_gun(int index) {
  const ShopGun& g = kShopGuns[index];
  GunData data;
  data.id = index + 1;
  data.name = g.name;
  // The flag decides what the price is counted in: gun 5 costs 24 in gold, gun 7 costs 3200 in
  // cash.
  data.currency =
      g.coins ? Constants::WEAPON_PURCHASE_CURRENCY_GOLD : Constants::WEAPON_PURCHASE_CURRENCY_CASH;
  data.price = g.price;
  // Within each family of four the later guns hit harder and hold steadier.
  const int step = index % 4;
  // Damage rises by 45 within a family, then drops at the start of the next. Gun 8 (index 7, step
  // 3) gets 60 + 120 + 35 = 215, and gun 9 (index 8, step 0) gets 60 + 0 + 40 = 100. At the same
  // step each family is 20 above the one before.
  data.GunDamage = 60 + 40 * step + 5 * index;
  // This and the stats below depend on the step alone, so they repeat in each family: stability 20
  // to 50, clip 2 to 5, zoom 2 to 9.5 and rate of fire 0.5 to 1.25.
  data.GunStability = 20 + 10 * step;
  data.GunClipSize = 2 + step;
  data.GunZoom = 2.0f + 2.5f * static_cast<float>(step);
  data.GunRateOfFire = 0.5f + 0.25f * static_cast<float>(step);
  return data;
}

// Builds the shop as one script on the Store object with four panels below it: gun list, models,
// buy controls and bottom bar. It looks up the level screen and its bar by path, so both must be
// built before it.
void build_shop(engine::World& world, GameObject* canvas) {
  GameObject* root = child(world, canvas, "Store");
  root->set_tag(Constants::T_STORE);
  auto* shop = root->add<NewStoreScript>();
  auto* list = root->add<LoadGunData>();
  // Filled in table order, so gun n is at entry n - 1, as in `GunNames` and `Guns` below.
  for (int i = 0; i < kShopGunCount; ++i) list->GunDataList.push_back(shop_gun(i));
  shop->gundata = list;
  shop->gunBuySound = sound(world, root, "GunBuySound", 1.0f);

  auto* category = panel(world, root, "ShopCategory", 2400, false);
  shop->CategoryScreenUpgrdaesection = category;
  for (int n = 1; n <= kShopGunCount; ++n) {
    // All gun buttons share one handler and differ in the number passed, which starts at 1. The
    // padded name of the first, "Gun01", is used in a path by the store tutorial.
    engine::Button* b =
        button(world, &category->game_object(), "Gun" + two_digits(n), shop, "onSniperButton", n);
    shop->GunNames.emplace_back(label(world, &b->game_object(), "GunName"));
  }

  auto* models = panel(world, root, "ShopModels", 2600, false);
  shop->GunsModel = models;
  GameObject* strip = child(world, &models->game_object(), "SniperGunSection");
  shop->SniperGunSection = strip;
  for (int n = 1; n <= kShopGunCount; ++n) {
    GameObject* model = child(world, strip, "GunModel" + two_digits(n));
    // All models start hidden, so none shows until the shop switches one on.
    model->set_active(false);
    shop->Guns.emplace_back(model);
  }

  auto* controls = panel(world, root, "ShopButtons", 2800, false);
  shop->ButtonsCategorySection = controls;
  GameObject* at = &controls->game_object();
  GameObject* holder = child(world, at, "BuyHolder");
  engine::Button* buy = button(world, holder, "Buy", shop, "OnBuyGun");
  // The two currency marks get no slot in the shop script; they can be reached by name below the
  // buy button.
  child(world, &buy->game_object(), "Gold");
  child(world, &buy->game_object(), "Cash");
  shop->ButtonBuyGun = &buy->game_object();
  shop->ButtonquipGun = &button(world, at, "Equip", shop, "OnSelectGun")->game_object();
  shop->EquippedTag = child(world, at, "EquippedTag");
  GameObject* needed = child(world, at, "LevelNeeded");
  label(world, needed, "LvlNumber");
  // Switching off the parent hides its number label along with it.
  needed->set_active(false);
  shop->LevelNeededGO = needed;
  shop->GunPrice = label(world, at, "GunPrice");
  shop->txtPlayerCash = label(world, at, "ShopCash");
  shop->txtPlayerCoins = label(world, at, "ShopCoins");
  shop->DamageBar = image(world, at, "DamageBar");
  shop->StabilityBar = image(world, at, "StabilityBar");
  shop->ZoomBar = image(world, at, "ZoomBar");
  shop->ClipSizeBar = image(world, at, "ClipSizeBar");

  auto* bottom = panel(world, root, "ShopBottomBar", 3000, false);
  shop->MachineBottomBar = bottom;
  button(world, &bottom->game_object(), "ShopPlay", shop, "onPlayPressed");
  button(world, &bottom->game_object(), "ShopBack", shop, "onBackPressed");

  // The episode screen that the shop slides away when it opens on a gun.
  if (GameObject* levels = world.find("MenuCanvas/LevelsEpisode"))
    shop->LevelScreen = levels->get<AnimateTweenUsingPositionArray>();
  // If the bar is not found, the slot is left unset and the build goes on.
  if (GameObject* bar = world.find("MenuCanvas/LevelScreenBottomBar"))
    shop->LevelScreen2 = bar->get<AnimateTweenUsingPositionArray>();

  // The upgrade timer, kept across loads (one per id however often "Menu" loads).
  auto* timer = world.create("GunUpgrade")->add<GenericTimer>();
  timer->id = "GunUpgrade";
}

// The overlay that walks a new player through a first purchase.
void build_store_tutorial(engine::World& world, GameObject* canvas) {
  // Has to run after build_shop, build_bars and build_level_screens, whose objects are looked up
  // by path below.
  GameObject* root = child(world, canvas, "StoreTutorial");
  auto* steps = root->add<GunBuyStoreTutorial>();
  // Makes one hint, switched off, so the overlay shows nothing until its script picks a step.
  auto hint = [&](const char* name) {
    GameObject* h = child(world, root, name);
    h->set_active(false);
    return h;
  };
  steps->Welcome = hint("Welcome");
  steps->SelectGun = hint("SelectGun");
  steps->ClickBuy = hint("ClickBuy");
  GameObject* confirm = hint("ConfirmBuy");
  steps->ConfirmBuy = confirm;
  // The button hangs under the confirm hint and so appears with it, but it reports to the shop
  // script, not to this tutorial. If the store is not found, no button is made.
  if (GameObject* store = world.find("MenuCanvas/Store"))
    button(world, confirm, "TutorialDone", store->get<NewStoreScript>(), "GunBuyTutorialComplete");
  steps->EquipGun = hint("EquipGun");
  steps->Back = hint("BackHint");
  steps->PlayPanel = hint("PlayPanel");
  steps->HandAnimation = hint("Hand");
  // These four slots point at the real buttons, not at copies. The first is gun 1 of the table,
  // priced at 1000 cash.
  steps->gunButton = world.find("MenuCanvas/Store/ShopCategory/Gun01");
  steps->BuyButton = world.find("MenuCanvas/Store/ShopButtons/BuyHolder/Buy");
  steps->ShopButtonEp1 = world.find("MenuCanvas/LevelScreenBottomBar/StoreButton");
  steps->StartButtonEp1 = world.find("MenuCanvas/LevelsEpisode/Chapters/Chapter1");
}

// --- pop-ups and decorations ---------------------------------------------------------

// The rate-us pop-up: switched on by the controller, off screen once answered.
GameObject* build_rate_us(engine::World& world, GameObject* canvas) {
  // Built at its shown spot and hidden by the switch below, so activating the object is enough to
  // show it; it need not slide in first.
  auto* popup = panel(world, canvas, "RateUs", 2300, true);
  GameObject* object = &popup->game_object();
  auto* script = object->add<RateUsScript>();
  // The script holds its own panel's slide, which lets it move the pop-up away after an answer.
  script->self = popup;
  button(world, object, "RateYes", script, "OnYes");
  button(world, object, "RateMaybe", script, "OnMayBe");
  button(world, object, "RateNever", script, "OnDontShow");
  object->set_active(false);
  return object;
}

// Guards that step into the menu's background one by one once the first
// levels were played.
void build_menu_guards(engine::World& world) {
  GameObject* root = world.create("MenuGuards");
  auto* show = root->add<ShowRandomEnemiesInMenu>();
  for (int i = 1; i <= 3; ++i) {
    GameObject* guard = world.create("MenuGuard" + std::to_string(i), &root->transform());
    guard->add<EnemiesType>();
    // The three stand in a row at x = -4, 0 and 4, all at depth 6.
    guard->transform().set_local_position({-4.0f + 4.0f * static_cast<float>(i - 1), 0, 6});
    // Off until the script on the root, which gets them in this order, brings them in.
    guard->set_active(false);
    show->enemies.emplace_back(guard);
  }
}

// Adds extras to objects that the other builders made, so it runs after them. Each lookup is
// checked, and a part that is not found just goes without its extra.
void decorate_menu(engine::World& world) {
  // Not on Play: the menu tutorial pulses that one itself and stops it.
  if (GameObject* energy = world.find("MenuCanvas/TopBar/EnergyButton")) {
    auto* pulse = energy->add<ButtonAnimaton>();
    pulse->colors = {engine::Color::white(), engine::Color{1, 0.85f, 0.3f, 1}};
  }
  if (GameObject* coming = world.find("MenuCanvas/ComingSoon")) coming->add<ComingSoonNewLevels>();
  if (GameObject* bar = world.find("MenuCanvas/TopBar")) {
    // Hung under the top bar so that it slides in and out with it.
    auto* cash = child(world, bar, "MedalsBar")->add<medalsBar>();
    cash->max = 100000;
  }
  // The gun models turn on a turntable dragged with one finger.
  if (GameObject* models = world.find("MenuCanvas/Store/ShopModels/SniperGunSection")) {
    // The turntable is a sibling of the gun models but is not added to the shop's `Guns`, so the
    // entries there still match the gun numbers.
    GameObject* table = child(world, models, "Turntable");
    auto* touch = table->add<WorkshopTouchHandler>();
    // The recognizer sits on the same object as the handler, which gets it through this slot.
    touch->drag = table->add<engine::DragRecognizer>();
    GameObject* cam = child(world, table, "WorkshopCam");
    touch->workShopCam = cam;
  }
}

// Pairs hidden hints with real buttons found by path, so the bars and level screens must be built
// first.
void build_tutorial(engine::World& world, GameObject* canvas) {
  GameObject* root = child(world, canvas, "MenuTutorial");
  auto* tutorial = root->add<OrvantMenuTutorialManager>();
  auto hint = [&](const char* name) {
    GameObject* h = child(world, root, name);
    h->set_active(false);
    // Returned as a `Ref`, the form the tutorial's slots are given here; the similar helper in
    // build_store_tutorial returns a plain pointer.
    return engine::Ref<GameObject>(h);
  };
  tutorial->PlayButton = hint("PlayButtonHint");
  tutorial->LevelStart = hint("LevelStartHint");
  tutorial->GunShop = hint("GunShopHint");
  tutorial->WeaponSwipe = hint("WeaponSwipeHint");
  tutorial->WeaponBuy = hint("WeaponBuyHint");
  tutorial->WeaponSelect = hint("WeaponSelectHint");
  tutorial->LevelButton = world.find("MenuCanvas/MainMenuBottomBar/Play");
  tutorial->StartButton = world.find("MenuCanvas/LevelsEpisode/Chapters/Chapter1");
}

}  // namespace

void build_menu(engine::World& world) {
  world.create("EnergyManager")->add<EnergyManager>();
  world.create("SceneSpawnManager")->add<SceneSpawnManager>();

  GameObject* canvas = world.create("MenuCanvas");
  canvas->add<engine::Canvas>();
  // With a hidden offset of 0 both entries are the same spot, so the background stays in place
  // even if its slide is run.
  panel(world, canvas, "BG", 0, true)->game_object().add<MainMenuBG>();
  build_top_bar(world, canvas);
  build_bars(world, canvas);
  build_energy_popup(world, canvas);
  build_level_screens(world, canvas);
  build_popups(world, canvas);
  // From here on the order is fixed by path lookups: the shop needs the bars and level screens,
  // and its tutorial needs the shop.
  build_shop(world, canvas);
  build_store_tutorial(world, canvas);
  GameObject* rate_us = build_rate_us(world, canvas);
  GameObject* waiting = child(world, canvas, "WaitingBG");
  GameObject* marker = child(world, canvas, "CurrentLevelPosition");
  build_tutorial(world, canvas);
  build_menu_guards(world);
  decorate_menu(world);

  // Last: its start opens the menu through the slots the scripts above fill.
  GameObject* controller_object = world.create("MainMenuManager");
  auto* controller = controller_object->add<MainMenuManager>();
  // These three objects were made earlier and kept in locals, so the controller gets them directly
  // without a path lookup.
  controller->waitingBG = waiting;
  controller->currentLevelPosition = marker;
  controller->RateUs = rate_us;
  auto* click = controller_object->add<engine::AudioSource>();
  click->clip = engine::make_clip("ButtonClick", 0.2f);
  click->play_on_awake = false;
  controller->clickSound = click;
}

}  // namespace content
