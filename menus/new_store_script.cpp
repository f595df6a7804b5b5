/*
 * Runs the gun shop: it shows one gun at a time, sells it, equips it and leaves for the level or
 * the menu. Both openings end in onSniperButton, which sets gunMoveCounter; the buttons, the
 * purchase and the equip step then act on that index. It counts from 0, while the saves, unlock
 * table and purchases number guns from 1, hence the many +1 and -1. Closing goes through the menu
 * controller's back stack, whose entry clears isOpen. The last part applies timed upgrades to a
 * gun's saved stats.
 */
#include "menus/new_store_script.h"

#include <charconv>
#include <optional>

#include "core/constants.h"
#include "core/gun_purchase.h"
#include "core/guns_unlock_data.h"
#include "core/load_gun_data.h"
#include "core/methods.h"
#include "core/preference_manager.h"
#include "core/stat_constants.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_content/gun_buy_store_tutorial.h"
#include "level_content/orvant_menu_tutorial_manager.h"
#include "level_content/orvant_tutorial_preference_manager.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/switch_screen_script.h"
#include "menus/generic_timer.h"
#include "menus/main_menu_manager.h"
#include "menus/promo_screen_script.h"
#include "menus/scene_spawn_manager.h"
#include "menus/top_bar_script.h"

namespace {

void show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->set_active(on);
}

void show_child(const engine::Ref<engine::GameObject>& object, const char* name, bool on) {
  engine::GameObject* o = object.get();
  engine::Transform* child = o ? o->transform().find(name) : nullptr;
  if (child) child->game_object().set_active(on);
}

void slide(const engine::Ref<AnimateTweenUsingPositionArray>& panel, int position, float delay) {
  if (AnimateTweenUsingPositionArray* p = panel.get()) p->MoveToPostion(position, false, delay);
}

// A maximum of 0 gives an empty bar instead of a division by zero; 30 out of 120 fills 0.25.
void fill(const engine::Ref<engine::Image>& bar, float value, float max) {
  if (engine::Image* image = bar.get()) image->set_fill_amount(max != 0 ? value / max : 0);
}

// Every label named "LvlNumber" under the level-needed panel, at any depth.
void write_level_labels(const engine::Transform& under, const std::string& level) {
  for (engine::Transform* child : under.children()) {
    if (child->game_object().name() == "LvlNumber")
      if (auto* label = child->game_object().get<engine::Text>()) label->text = level;
    // The search goes on below a matching child too, so nested labels are also written.
    write_level_labels(*child, level);
  }
}

bool buy_gun_tutorial_done() {
  return OrvantTutorialPreferenceManager::GetHasBeenThroughStoreTutorialBuyGun();
}

// Null once the buy-gun tutorial is done, so callers need only a null test to skip their tutorial
// step.
GunBuyStoreTutorial* tutorial(engine::World& world) {
  return buy_gun_tutorial_done() ? nullptr : world.find_object_of_type<GunBuyStoreTutorial>();
}

// The whole number a balance label shows; a label that shows none counts from
// the target, so a purchase never counts from a stray value.
std::optional<int> shown_number(const engine::Ref<engine::Text>& label) {
  engine::Text* text = label.get();
  if (!text) return std::nullopt;
  int value = 0;
  const std::string& t = text->text;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // The whole text must be a number: "1200" gives 1200, while "1,200" stops at the comma and
  // counts as none. An empty label fails in from_chars itself.
  if (ec != std::errc{} || end != t.data() + t.size()) return std::nullopt;
  return value;
}

}  // namespace

// Puts back the first-visit flag and drops the event listeners, so that one test's subscribers are
// not called in the next.
void NewStoreScript::reset_for_tests() {
  isForceStoreFirstTime = true;
  OnStorePlayPressed.clear();
  OnGunUpgraded.clear();
  OnShieldUpgraded.clear();
}

// --- life cycle -------------------------------------------------------------------------------

void NewStoreScript::awake() {
  // Makes the next UpdateGunsStats show its gun's model directly, without waiting for the slide.
  isFromAwake = true;
  // A label without a gun at its index keeps the text it has.
  for (std::size_t i = 0; i < GunNames.size(); ++i)
    if (engine::Text* label = GunNames[i].get())
      if (const GunData* g = gun(static_cast<int>(i)))
        label->text = Constants::ResolveTextSize(g->name, 30);
}

void NewStoreScript::start() {
  // The controller wakes after the menu's screens, so the slot is filled here.
  MainMenuManager* controller = MainMenuManager::Instance();
  MenuScript = controller;
  if (!controller->StoreMenu) controller->StoreMenu = this;
  // CheckGunStatus compares against this copy, so a level won later counts only after it is read
  // again.
  LatestLevel = PreferenceManager::getLatestLevel();
}

// Null for a missing data object or an index outside the list; callers test the result instead of
// the range. The pointer goes into the live list, so it must not be kept across a change of that
// list.
const GunData* NewStoreScript::gun(int index) const {
  LoadGunData* data = gundata.get();
  if (!data || index < 0 || index >= static_cast<int>(data->GunDataList.size())) return nullptr;
  return &data->GunDataList[static_cast<std::size_t>(index)];
}

int NewStoreScript::gunCount() const {
  LoadGunData* data = gundata.get();
  return data ? static_cast<int>(data->GunDataList.size()) : 0;
}

// False for an unknown gun as well, so test gun() first where that differs from a cash price.
bool NewStoreScript::coinPriced(int index) const {
  const GunData* g = gun(index);
  return g && g->currency == Constants::WEAPON_PURCHASE_CURRENCY_GOLD;
}

// --- opening and showing a gun ------------------------------------------------------------------

void NewStoreScript::OnMachineGunByName(int gunNumber) {
  if (gunNumber > 0) {
    OnMachineGun(gunNumber);
  } else {
    OnMachineGun();
  }
}

// Leaves the button and bottom bars to the caller: the menu controller slides them in before it
// calls this.
void NewStoreScript::OnMachineGun() {
  isOpen = true;
  if (engine::GameObject* strip = SniperGunSection.get()) {
    // Only x goes back to 0, which undoes sideways scrolling and keeps the strip's height and
    // depth.
    engine::Vec3 at = strip->transform().local_position();
    strip->transform().set_local_position({0, at.y, at.z});
  }
  if (!OrvantTutorialPreferenceManager::GetHasBeenThroughStoreTutorial())
    if (auto* menu_tutorial = world().find_object_of_type<OrvantMenuTutorialManager>())
      menu_tutorial->ForceWeaponSwipe();
  // The controller that opened the shop has added ":Gunshop" to the second
  // trail already; adding it again here would name the shop twice.
  showBalances();
  CheckGunStatus(1);
  world().log().debug("MachineGun");
  gunMoveCounter = 0;
  slide(CategoryScreenUpgrdaesection, 0, 0.7f);
  // Until the buy-gun tutorial is done the shop opens on gun 2, because onSniperButton(1) triggers
  // the tutorial's buy step; opening on gun 1 would fire it before the player picks a gun.
  onSniperButton(buy_gun_tutorial_done() ? 1 : 2);
}

// Opens over the level screens: it sends both away and brings in the bars itself, with delays from
// 0.5 to 0.7 s so that the panels arrive one after another.
void NewStoreScript::OnMachineGun(int gunNumber) {
  isOpen = true;
  showBalances();
  CheckGunStatus(1);
  slide(LevelScreen, 1, 0.5f);
  slide(LevelScreen2, 1, 0.5f);
  slide(MachineBottomBar, 0, 0.5f);
  gunMoveCounter = 0;
  slide(ButtonsCategorySection, 0, 0.65f);
  slide(CategoryScreenUpgrdaesection, 0, 0.7f);
  onSniperButton(gunNumber - 1);
}

// Takes the number counted from 1: button 2 selects index 1, whose stats, buttons and price are
// then shown.
void NewStoreScript::onSniperButton(int gunNumber) {
  if (gunNumber == 1)
    if (GunBuyStoreTutorial* steps = tutorial(world())) steps->EnforceGunBuy();
  // Must be set before CheckGunStatus, which takes the Gold or Cash tag from gunMoveCounter and
  // not from its argument.
  gunMoveCounter = gunNumber - 1;
  UpdateGunsStats(gunMoveCounter);
  CheckGunStatus(gunMoveCounter);
  if (AnimateTweenUsingPositionArray* models = GunsModel.get()) {
    // The slide may outlive the shop, so the callback holds a Ref and does nothing once the shop
    // is gone. The models are swapped in the callback, after the old one has moved out.
    engine::Ref<NewStoreScript> self = this;
    models->MoveToPostion(1, false, 0, [self] {
      if (NewStoreScript* shop = self.get()) shop->ChangeGun();
    });
  }
  if (engine::Text* price = GunPrice.get())
    if (const GunData* g = gun(gunMoveCounter)) price->text = std::to_string(g->price);
}

// Second half of the gun change: leaves only the model at gunMoveCounter active, then slides the
// holder back in. An index with no model hides them all.
void NewStoreScript::ChangeGun() {
  for (std::size_t i = 0; i < Guns.size(); ++i)
    show(Guns[i], static_cast<int>(i) == gunMoveCounter);
  slide(GunsModel, 0, 0);
}

void NewStoreScript::ChangeGun(int gunNumber) {
  gunMoveCounter = gunNumber - 1;
  ChangeGun();
}

void NewStoreScript::UpdateGunsStats(int index) {
  const GunData* g = gun(index);
  // An unknown gun leaves the bars as they were and keeps isFromAwake set for the next valid one.
  if (!g) return;
  fill(StabilityBar, static_cast<float>(g->GunStability), static_cast<float>(g->maxGunStability));
  fill(ZoomBar, g->GunZoom, static_cast<float>(g->maxGunZoom));
  fill(DamageBar, static_cast<float>(g->GunDamage), static_cast<float>(g->maxGunDamage));
  fill(ClipSizeBar, static_cast<float>(g->GunClipSize), static_cast<float>(g->maxGunClipSize));
  if (isFromAwake) {
    for (std::size_t i = 0; i < Guns.size(); ++i) show(Guns[i], static_cast<int>(i) == index);
    isFromAwake = false;
  }
}

// Ends in one of four states: equipped, owned, for sale or waiting for a level. Index 4 is looked
// up as gun 5.
void NewStoreScript::CheckGunStatus(int index) {
  const int number = index + 1;
  // Hidden first, since only the equipped branch below turns it on again.
  show(EquippedTag, false);
  if (Constants::getIsGunUnLocked(number)) {
    show(LevelNeededGO, false);
    show(ButtonquipGun, true);
    show(ButtonBuyGun, false);
    if (number == PreferenceManager::getSelectedGun()) {
      show(ButtonquipGun, false);
      show(EquippedTag, true);
    }
    return;
  }
  show(ButtonquipGun, false);
  // The unlock table names the level some guns wait for; a gun it does not
  // name waits for none.
  auto entry = GunsUnlockData::_GunsUnlockData.find(number);
  const int need = entry == GunsUnlockData::_GunsUnlockData.end() ? 0 : entry->second;
  // With a needed level of 7 and LatestLevel 5, Buy is hidden and the labels read "7"; at
  // LatestLevel 7 the gun is for sale.
  if (LatestLevel < need) {
    show(ButtonBuyGun, false);
    show(LevelNeededGO, true);
    if (engine::GameObject* panel = LevelNeededGO.get())
      write_level_labels(panel->transform(), std::to_string(need));
  } else {
    show(ButtonBuyGun, true);
    show(LevelNeededGO, false);
  }
  const bool coins = coinPriced(gunMoveCounter);
  show_child(ButtonBuyGun, "Gold", coins);
  show_child(ButtonBuyGun, "Cash", !coins);
}

// --- buying and equipping -----------------------------------------------------------------------

void NewStoreScript::OnBuyGun() {
  // The trail is extended before the checks below, so a refused tap is recorded as well.
  Constants::EventFlowString += ":Buy";
  Constants::ReportEventFlowString();
  Constants::AppendIfContainsAndLog(Constants::EventFlowString2, ":Buy", ":Play");
  if (GunBuyStoreTutorial* steps = tutorial(world())) steps->EnforceGunEquip();
  const GunData* g = gun(gunMoveCounter);
  if (!g) return;
  // While its offer runs, the offered gun is sold only by the offer screen.
  if (PromoScreenScript::OfferRunsFor(gunMoveCounter + 1, world().clock().now())) return;
  BuyWeapon(gunMoveCounter);
}

// The index must be gunMoveCounter, as OnBuyGun passes it, because updateAfterBuying marks the gun
// that is on show.
void NewStoreScript::BuyWeapon(int index) {
  const GunData* g = gun(index);
  if (!g) return;
  const GunCurrency currency = coinPriced(index) ? GunCurrency::Coins : GunCurrency::Cash;
  // The balance test, the charge and the purchase flag are one commit; an
  // owned gun is refused there, so nothing is ever paid twice.
  if (GunPurchase::BuyGun(index + 1, currency, g->price)) updateAfterBuying(true);
}

// Runs only after a successful charge. It switches the buttons directly and marks the loaded gun
// data, so the screen is right without another CheckGunStatus.
void NewStoreScript::updateAfterBuying(bool) {
  show(ButtonBuyGun, false);
  show(ButtonquipGun, true);
  if (LoadGunData* data = gundata.get())
    if (gunMoveCounter >= 0 && gunMoveCounter < static_cast<int>(data->GunDataList.size()))
      data->GunDataList[static_cast<std::size_t>(gunMoveCounter)].isUnlocked = true;
  // The purchase flag that ownership reads was saved with the charge.
  updateCashCoin();
  if (TopBarScript* bar = TopBarScript::Instance.get()) {
    bar->UpdatePlayerCashInTopBar();
    bar->UpdatePlayerCoinsInTopBar();
  }
  PlayGunBuySound();
  Constants::EventFlowString += ":Success";
  Constants::ReportEventFlowString();
  Constants::AppendIfContainsAndLog(Constants::EventFlowString2, ":Success", ":Play");
}

void NewStoreScript::updateCashCoin() {
  // A negative balance is saved back as 0 before it is shown.
  if (Constants::getPlayerCoins() < 0) Constants::setPlayerCoins(0);
  if (Constants::getPlayerCash() < 0) Constants::setPlayerCash(0);
  const auto count = [this](const engine::Ref<engine::Text>& label, int to) {
    // The label still holds the old balance here, although the charge is already saved: "500" with
    // a new balance of 350 counts down from 500. An unreadable label starts at 350 and so stands
    // still.
    const float from = static_cast<float>(shown_number(label).value_or(to));
    Constants::AnimateText(*this, label.get(), from, static_cast<float>(to), 1);
  };
  count(txtPlayerCoins, Constants::getPlayerCoins());
  count(txtPlayerCash, Constants::getPlayerCash());
}

// Writes the balances at once, for the opening; updateCashCoin animates them after a purchase and
// needs these plain numbers as its start.
void NewStoreScript::showBalances() {
  if (engine::Text* label = txtPlayerCash.get())
    label->text = std::to_string(Constants::getPlayerCash());
  if (engine::Text* label = txtPlayerCoins.get())
    label->text = std::to_string(Constants::getPlayerCoins());
}

void NewStoreScript::PlayGunBuySound() {
  Methods::playSound(gunBuySound.get());
}

void NewStoreScript::OnSelectGun() {
  if (GunBuyStoreTutorial* steps = tutorial(world())) steps->EnforceGunBuyConfirmation();
  const int number = gunMoveCounter + 1;
  // Ownership is asked again here, so a gun that is not owned is never saved as the selected one.
  if (!Constants::getIsGunUnLocked(number)) return;
  PreferenceManager::setSelectedGun(number);
  // Equipping also closes the shop, by popping its entry from the back stack.
  if (MainMenuManager* menu = MenuScript.get()) menu->OnBackButtonPressed();
}

// --- leaving
// --------------------------------------------------------------------------------------

void NewStoreScript::onPlayPressed() {
  game_object().set_active(false);
  OnStorePlayPressed.raise();
  // StoreFromMenu is set when the menu opens the shop. Otherwise no scene is loaded: the shop only
  // hides itself, and the event above tells its listeners to go on.
  if (Constants::StoreFromMenu) {
    // The loading target may still name "Menu" from the way back out of a
    // level; Play starts the level chosen on the episode screen.
    Constants::Current_Scene = Constants::Android_Scene::LOADING;
    SwitchScreenScript::Target = SceneSpawnManager::sceneFor(world(), Constants::Selected_Level);
    world().load_scene(Constants::SceneName::Loading);
  } else {
    Constants::Current_Scene = Constants::Android_Scene::GAMEPLAY;
  }
}

void NewStoreScript::onBackPressed() {
  // Through the back stack, as Equip closes the shop: its entry slides the
  // shop out and the episode screen back in. Reloading "Menu" here would
  // bring back a menu that the controller does not rebuild.
  if (!isOpen) return;
  if (MainMenuManager* menu = MenuScript.get()) menu->OnBackButtonPressed();
}

void NewStoreScript::GunBuyTutorialComplete() {
  if (GunBuyStoreTutorial* steps = tutorial(world())) steps->enforcePlay();
  // Equip has closed the shop already; a second pop would close the episode
  // screen under the tutorial's pointer to its start button.
  if (isOpen)
    if (MainMenuManager* menu = MenuScript.get()) menu->OnBackButtonPressed();
  // Set last: once it is true, tutorial() returns null and enforcePlay above would be skipped.
  OrvantTutorialPreferenceManager::SetHasBeenThroughStoreTutorialBuyGun(true);
}

engine::Routine NewStoreScript::ForceStore() {
  if (PreferenceManager::getLatestLevel() != 3 || !isForceStoreFirstTime) co_return;
  // Searched directly and not through tutorial(), so the steps are switched off even when the
  // tutorial is already done.
  if (auto* steps = world().find_object_of_type<GunBuyStoreTutorial>()) steps->DisableAll();
  OnMachineGun();
  // Cleared before the wait, so a second call during the 1.3 s ends at the first test.
  isForceStoreFirstTime = false;
  co_await engine::wait_seconds(1.3f);
  // Looked up again after the wait instead of being held across it, since the object may be gone
  // by then.
  if (GunBuyStoreTutorial* steps = tutorial(world())) steps->EnforceGunSelection();
}

// --- analytics and upgrades
// ------------------------------------------------------------------------

std::string NewStoreScript::getGunSelectGAEventString() const {
  const GunData* g = gun(gunMoveCounter);
  const int price = g ? g->price : 0;
  const auto& types = STATCONSTANTS::gunPurchasePriceType;
  const bool gold = gunMoveCounter >= 0 && gunMoveCounter < static_cast<int>(types.size()) &&
                    types[static_cast<std::size_t>(gunMoveCounter)] == 2;
  return (gold ? "GoldGun" : "CashGun") + std::to_string(price);
}

namespace {

// The equipped gun's index in the statistics tables.
int equipped_index() {
  return PreferenceManager::getSelectedGun() - 1;
}

template <class Table>
auto entry(const Table& table, int index) -> typename Table::value_type {
  // Outside the table both the minimum and the maximum read as 0, so the upgrade step becomes 0
  // instead of reading past the end.
  if (index < 0 || index >= static_cast<int>(table.size())) return 0;
  return table[static_cast<std::size_t>(index)];
}

}  // namespace

void NewStoreScript::StepCountDamage() {
  const int e = equipped_index();
  // One step is a tenth of the range from minimum to maximum. The int drops the fraction: a range
  // of 55 gives 5.
  const int step =
      (entry(STATCONSTANTS::GunMaxDamage, e) - entry(STATCONSTANTS::GunMinDamage, e)) / 10;
  PreferenceManager::upgradeAirGunDamage(DelayedGunId, static_cast<float>(step));
}

void NewStoreScript::StepCountStability() {
  const int e = equipped_index();
  // The cast comes before the division, so here a range of 55 gives 5.5.
  const float step = static_cast<float>(entry(STATCONSTANTS::GunMaxStability, e) -
                                        entry(STATCONSTANTS::GunMinStability, e)) /
                     10;
  PreferenceManager::upgradeAirGunStability(DelayedGunId, step);
}

void NewStoreScript::StepCountZoom() {
  const int e = equipped_index();
  const float step =
      (entry(STATCONSTANTS::GunMaxZoom, e) - entry(STATCONSTANTS::GunMinZoom, e)) / 10;
  PreferenceManager::upgradeAirGunZoom(DelayedGunId, step);
}

void NewStoreScript::StepCountClipSize() {
  const int e = equipped_index();
  const int step =
      (entry(STATCONSTANTS::GunMaxCapacity, e) - entry(STATCONSTANTS::GunMinCapacity, e)) / 10;
  PreferenceManager::upgradeAirGunCapacity(DelayedGunId, step);
}

// True only when damage, stability, zoom and capacity are all exactly at level 9.
bool NewStoreScript::checkUpgradeAchievements(int index) const {
  return PreferenceManager::getAirGunDamageLevel(index) == 9 &&
         PreferenceManager::getAirGunStabilityLevel(index) == 9 &&
         PreferenceManager::getAirGunZoomLevel(index) == 9 &&
         PreferenceManager::getAirGunCapacityLevel(index) == 9;
}

// Checks the timer once per frame, then applies the pending upgrade. A timer already at 0 passes
// without a wait, and one that has been destroyed ends the loop too.
engine::Routine NewStoreScript::waittimer(engine::Ref<GenericTimer> timer) {
  while (GenericTimer* t = timer.get()) {
    if (t->RemainingSeconds() <= 0) break;
    co_await engine::next_frame();
  }
  // DelayedUpdateId and DelayedGunId are read only now, so they must keep their values for the
  // whole wait.
  switch (DelayedUpdateId) {
    case 1:
      StepCountDamage();
      break;
    case 2:
      StepCountStability();
      break;
    case 3:
      StepCountZoom();
      break;
    case 4:
      StepCountClipSize();
      break;
    default:
      break;
  }
  // Cleared after the step is saved, and for an unknown id too, so the gun does not stay marked as
  // upgrading.
  PreferenceManager::setGunUpgrading(DelayedGunId, 0);
}

void NewStoreScript::register_methods(engine::MethodTable<NewStoreScript>& m) {
  // Callers use these names as strings, as the menu controller does with "OnMachineGun", so a
  // renamed entry breaks them without a compile error.
  m.add("OnMachineGun", &NewStoreScript::OnMachineGunByName);
  m.add("onSniperButton", &NewStoreScript::onSniperButton);
  m.add("OnBuyGun", &NewStoreScript::OnBuyGun);
  m.add("OnSelectGun", &NewStoreScript::OnSelectGun);
  m.add("onPlayPressed", &NewStoreScript::onPlayPressed);
  m.add("onBackPressed", &NewStoreScript::onBackPressed);
  m.add("GunBuyTutorialComplete", &NewStoreScript::GunBuyTutorialComplete);
  m.add("Sniper2Tutorial", &NewStoreScript::Sniper2Tutorial);
  // The cast picks the overload without an argument; the bare name would be ambiguous.
  m.add("ChangeGun", static_cast<void (NewStoreScript::*)()>(&NewStoreScript::ChangeGun));
  m.add("ForceStore", &NewStoreScript::ForceStore);
  m.add("ToGunShop", &NewStoreScript::ToGunShop);
  m.add("refreshItems", &NewStoreScript::refreshItems);
  m.add("refreshItemsForInit", &NewStoreScript::refreshItemsForInit);
}
