// The gun shop of "Menu", played by taps on its buttons: what a purchase
// costs and keeps, what Equip saves, how the shop is left, and what is
// refused (short balances, owned guns, a save that will not commit).
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <memory>

#include "core/constants.h"
#include "engine/ui/text.h"
#include "menus/generic_timer.h"
#include "menus/new_store_script.h"
#include "tests/menus/menu_fixture.h"

namespace {

namespace fs = std::filesystem;
using Save = std::map<std::string, engine::PrefValue>;

// Reads what the shop screen shows and taps it by name, in any world.
class ShopScreen {
 public:
  explicit ShopScreen(engine::World& world) : world_(world) {}
  bool press(const std::string& name) { return world_.service<engine::UiSystem>().press(name); }
  bool can_tap(const std::string& name) const {
    for (engine::Button* b : world_.service<engine::UiSystem>().find_buttons(name))
      if (b->can_press()) return true;
    return false;
  }
  // By the transform tree, so an object switched off is found and reads false.
  engine::GameObject* at(const std::string& path) const {
    engine::GameObject* shop = world_.find("MenuCanvas/Store");
    engine::Transform* t = shop ? shop->transform().find(path) : nullptr;
    return t ? &t->game_object() : nullptr;
  }
  bool active(const std::string& path) const {
    engine::GameObject* o = at(path);
    EXPECT_NE(o, nullptr) << path;
    return o && o->active_in_hierarchy();
  }
  std::string text(const std::string& path) const {
    engine::GameObject* o = world_.find("MenuCanvas/Store/" + path);
    engine::Text* t = o ? o->get<engine::Text>() : nullptr;
    return t ? t->text : "<no label>";
  }
  // A shop panel at rest at its shown spot.
  bool panel_shown(const std::string& name) const {
    engine::GameObject* o = world_.find("MenuCanvas/Store/" + name);
    auto* p = o ? o->get<AnimateTweenUsingPositionArray>() : nullptr;
    return p && (p->transform().local_position() - p->positionTarget[0]).length() < 1;
  }
  NewStoreScript* store() const { return world_.find_object_of_type<NewStoreScript>(); }
  int shown_gun() const { return store() ? store()->gunMoveCounter + 1 : 0; }
  // From the main menu of a save whose tutorial run is over: Play, then the
  // episode screen's shop button.
  void open_from_menu() {
    press("Play");
    world_.step_seconds(1);
    press("StoreButton");
    world_.step_seconds(1.5);
  }
  void open_again() {
    press("StoreButton");
    world_.step_seconds(1.5);
  }

 private:
  engine::World& world_;
};

std::string file_name(std::string name) {
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// A scratch save file, removed afterwards.
class SaveFile {
 public:
  SaveFile() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = fs::temp_directory_path() /
            ("vostrand-shop-" + std::to_string(::getpid()) + "-" + file_name(info->name()) + ".db");
    remove();
  }
  ~SaveFile() { remove(); }
  std::string path() const { return path_.string(); }

 private:
  void remove() {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path_.string() + suffix, ec);
  }
  fs::path path_;
};

class Shop : public vtest::MenuTest {
 protected:
  ShopScreen screen{world};
};

// One run of the game on a save file, with the statics of a fresh process.
class GameProcess {
 public:
  explicit GameProcess(const std::string& save) {
    vtest::reset_shared_statics(world);
    SwitchScreenScript::Target = "Quorvale";
    TopBarScript::Instance.reset();
    SceneSpawnManager::instance.reset();
    SoundManager::INSTANCE.reset();
    world.service<engine::Prefs>().open_file(save, world.log());
    content::register_scenes(world);
    world.load_scene("Menu");
    world.step_frames(1);
    world.step_seconds(1);
  }
  engine::Prefs& prefs() { return world.service<engine::Prefs>(); }
  engine::World world;
  ShopScreen screen{world};
};

TEST(ShopAcrossProcesses, GunsBoughtForCashAndCoinsStayOwnedAndEquippable) {
  SaveFile save;
  {
    GameProcess first(save.path());
    first.prefs().set_int("tutorialPlayer", 1);
    ShopScreen& shop = first.screen;
    shop.open_from_menu();
    // Before the buy-gun tutorial is done the shop opens on the free gun 2.
    EXPECT_EQ(shop.shown_gun(), 2);
    EXPECT_TRUE(shop.can_tap("Equip"));
    EXPECT_FALSE(shop.can_tap("Buy"));

    ASSERT_TRUE(shop.press("Gun01"));
    first.world.step_frames(1);
    EXPECT_EQ(shop.shown_gun(), 1);
    EXPECT_TRUE(shop.can_tap("Buy"));
    EXPECT_FALSE(shop.can_tap("Equip"));
    EXPECT_TRUE(shop.active("ShopButtons/BuyHolder/Buy/Cash"));
    EXPECT_FALSE(shop.active("ShopButtons/BuyHolder/Buy/Gold"));
    EXPECT_EQ(shop.text("ShopButtons/GunPrice"), "1000");
    EXPECT_EQ(shop.text("ShopButtons/ShopCash"), "1200");

    ASSERT_TRUE(shop.press("Buy"));
    EXPECT_EQ(first.prefs().get_int("PlayerCash"), 200);
    EXPECT_EQ(first.prefs().get_int("SERVER_PURCAHSED_WEAPON_ID1"), 1);
    EXPECT_FALSE(shop.can_tap("Buy"));
    EXPECT_TRUE(shop.can_tap("Equip"));
    first.world.step_seconds(0.5);
    const std::string halfway = shop.text("ShopButtons/ShopCash");
    EXPECT_NE(halfway, "1200");
    EXPECT_NE(halfway, "200") << "the label counts down over a second";
    first.world.step_seconds(0.55);
    EXPECT_EQ(shop.text("ShopButtons/ShopCash"), "200");
    EXPECT_TRUE(first.world.log().contains("Gunshop:Buy"));
    EXPECT_TRUE(first.world.log().contains("Gunshop:Buy:Success"));

    ASSERT_TRUE(shop.press("Equip"));
    EXPECT_EQ(first.prefs().get_int("SelectedGun"), 1);
    first.world.step_seconds(1);
    EXPECT_FALSE(shop.panel_shown("ShopButtons")) << "Equip closes the shop";
    EXPECT_FALSE(shop.panel_shown("ShopCategory"));

    // Reopened: a coin gun for exactly the coins there are.
    shop.open_again();
    ASSERT_TRUE(shop.press("Gun05"));
    first.world.step_frames(1);
    EXPECT_TRUE(shop.active("ShopButtons/BuyHolder/Buy/Gold"));
    EXPECT_FALSE(shop.active("ShopButtons/BuyHolder/Buy/Cash"));
    ASSERT_TRUE(shop.press("Buy"));
    ASSERT_TRUE(shop.press("Equip"));
    EXPECT_EQ(first.prefs().get_int("PlayerCoins", -1), 0);
    EXPECT_EQ(first.prefs().get_int("SERVER_PURCAHSED_WEAPON_ID5"), 1);
    EXPECT_EQ(first.prefs().get_int("SelectedGun"), 5);
    first.world.step_seconds(1.1);
    EXPECT_EQ(shop.text("ShopButtons/ShopCoins"), "0");
    EXPECT_EQ(first.prefs().get_int("PlayerCash"), 200) << "a coin gun takes no cash";
  }
  GameProcess second(save.path());
  ShopScreen& shop = second.screen;
  shop.open_from_menu();
  for (const char* gun : {"Gun01", "Gun02", "Gun05"}) {
    ASSERT_TRUE(shop.press(gun));
    second.world.step_frames(1);
    EXPECT_FALSE(shop.can_tap("Buy")) << gun;
    EXPECT_TRUE(shop.can_tap("Equip") || shop.active("ShopButtons/EquippedTag")) << gun;
    ASSERT_TRUE(shop.press("Equip")) << gun;
    EXPECT_EQ(second.prefs().get_int("SelectedGun"), std::stoi(std::string(gun).substr(3)));
    second.world.step_seconds(1);
    shop.open_again();
  }
  EXPECT_EQ(second.prefs().get_int("PlayerCash"), 200);
}

// --- what the shop refuses ----------------------------------------------------------

// Another connection holding the save's write lock, as a second process would.
class LockedSave {
 public:
  explicit LockedSave(const std::string& path) {
    sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  }
  ~LockedSave() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
  }

 private:
  sqlite3* db_ = nullptr;
};

struct RefusedCase {
  const char* name;
  const char* gun;   // shown before Buy
  bool by_name;      // Buy called as a scene binding would, the button being hidden
  bool locked_save;  // the save refuses every commit
};

class RefusedPurchase : public Shop, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedPurchase, ChargesNothingAndRecordsNothing) {
  const RefusedCase& c = GetParam();
  SaveFile file;
  if (c.locked_save) {
    ASSERT_TRUE(prefs().open_file(file.path(), world.log()));
  }
  finished_tutorial();
  open_menu();
  screen.open_from_menu();
  ASSERT_TRUE(screen.press(c.gun));
  frames(1);
  seconds(2.5);  // the store tutorial's flag is saved 2 s after the opening
  const Save before = prefs().all();
  std::unique_ptr<LockedSave> lock;
  if (c.locked_save) lock = std::make_unique<LockedSave>(file.path());
  if (c.by_name) {
    ASSERT_TRUE(screen.store()->call("OnBuyGun"));
  } else {
    ASSERT_TRUE(screen.press("Buy"));
  }
  seconds(1.1);
  EXPECT_TRUE(logged("Gunshop:Buy"));
  EXPECT_FALSE(logged("Gunshop:Buy:Success"));
  lock.reset();
  EXPECT_EQ(prefs().all(), before);
  for (const char* key :
       {"SERVER_PURCAHSED_WEAPON_ID3", "SERVER_CASH_AMOUNT", "SERVER_GOLD_AMOUNT"})
    EXPECT_FALSE(prefs().has(key)) << key;
  EXPECT_EQ(screen.text("ShopButtons/ShopCash"), "1200");
  EXPECT_EQ(screen.can_tap("Buy"), !c.by_name) << "an unsold gun keeps its Buy button";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedPurchase,
    ::testing::Values(RefusedCase{"AGunTheCashDoesNotReach", "Gun03", false, false},
                      RefusedCase{"AnOwnedGun", "Gun02", true, false},
                      RefusedCase{"ASaveThatWillNotCommit", "Gun01", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- leaving the shop ----------------------------------------------------------------

TEST_F(Shop, BackReturnsToTheEpisodeScreen) {
  finished_tutorial();
  open_menu();
  screen.open_from_menu();
  ASSERT_TRUE(shown("Store/ShopButtons"));
  ASSERT_TRUE(screen.press("ShopBack"));
  seconds(1);
  EXPECT_EQ(world.active_scene(), "Menu");
  EXPECT_TRUE(hidden("Store/ShopButtons"));
  EXPECT_TRUE(hidden("Store/ShopCategory"));
  EXPECT_TRUE(shown("LevelsEpisode"));
  EXPECT_TRUE(screen.can_tap("StoreButton"));
  screen.open_again();
  EXPECT_TRUE(shown("Store/ShopButtons")) << "the shop opens again";
}

TEST_F(Shop, PlayStartsTheChosenLevelEvenAfterALevelLeftTheLoadingTargetOnMenu) {
  finished_tutorial();
  open_menu();
  SwitchScreenScript::Target =
      Constants::SceneName::Menu;  // as the way back from a level leaves it
  Constants::Selected_Level = 6;
  screen.open_from_menu();
  ASSERT_TRUE(screen.press("ShopPlay"));
  frames(1);
  EXPECT_EQ(world.active_scene(), "LoadingScene");
  EXPECT_EQ(SwitchScreenScript::Target, "Quorvale");
  EXPECT_TRUE(until([&] { return world.active_scene() == "Quorvale"; }, 5));
}

TEST_F(Shop, EveryLoadOfTheMenuKeepsOneUpgradeTimer) {
  for (int load = 0; load < 3; ++load) {
    world.load_scene("Menu");
    frames(2);
  }
  int timers = 0;
  for (GenericTimer* t : world.find_objects_of_type<GenericTimer>(true))
    timers += t->id == "GunUpgrade";
  EXPECT_EQ(timers, 1);
}

}  // namespace
