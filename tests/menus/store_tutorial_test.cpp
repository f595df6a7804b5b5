// The store tutorial in "Menu": a new player's first visit to the gun shop,
// step by step as the shop's buttons are tapped, its forced visit and its
// end, after which no step acts again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/tween/tweens.h"
#include "level_content/gun_buy_store_tutorial.h"
#include "level_content/orvant_tutorial_preference_manager.h"
#include "menus/new_store_script.h"
#include "tests/menus/menu_fixture.h"

namespace {

using engine::Vec3;

// This order decides the strings that hints_on_show builds, so "Hand" comes last in "ClickBuy
// Hand". A hint object whose name is not listed here would go unnoticed by the tests.
const char* const kHints[] = {"Welcome",  "SelectGun", "ClickBuy", "ConfirmBuy",
                              "EquipGun", "PlayPanel", "Hand"};

// The helpers look hints up through their parents because a hidden hint must still be found. Each
// lookup gives null when the parent or the child is absent, and hints_on_show passes over such a
// name.
class StoreTutorial : public vtest::MenuTest {
 protected:
  // The tutorial state is set before the menu opens. The function returns void because ASSERT_TRUE
  // leaves by a bare return.
  void open_episode_screen() {
    finished_tutorial();
    open_menu();
    ASSERT_TRUE(press("Play"));
    seconds(1);
  }
  // By the transform tree: hidden hints are inactive objects.
  engine::GameObject* under(const std::string& parent, const std::string& name) {
    engine::GameObject* root = world.find(parent);
    engine::Transform* t = root ? root->transform().find(name) : nullptr;
    return t ? &t->game_object() : nullptr;
  }
  engine::GameObject* overlay(const std::string& name) {
    return under("MenuCanvas/StoreTutorial", name);
  }
  // The hints on show, in the overlay's order.
  std::string hints_on_show() {
    std::string out;
    for (const char* name : kHints)
      if (engine::GameObject* hint = overlay(name); hint && hint->active_self())
        out += std::string(out.empty() ? "" : " ") + name;
    return out;
  }
  Vec3 hand() { return overlay("Hand")->transform().local_position(); }
  bool buy_holder_shown() {
    engine::GameObject* holder = under("MenuCanvas/Store/ShopButtons", "BuyHolder");
    return holder && holder->active_self();
  }
  NewStoreScript* store() { return world.find_object_of_type<NewStoreScript>(); }
  GunBuyStoreTutorial* steps() { return world.find_object_of_type<GunBuyStoreTutorial>(); }
};

void expect_near(Vec3 got, Vec3 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 0.01) << what;
  EXPECT_NEAR(got.y, want.y, 0.01) << what;
  EXPECT_NEAR(got.z, want.z, 0.01) << what;
}

// The steps build on each other, so their order matters: Buy is only pressed once Gun01 is
// selected, and TutorialDone only once Equip has closed the shop.
TEST_F(StoreTutorial, WalksAFirstPurchaseFromSelectionToPlay) {
  open_episode_screen();
  ASSERT_TRUE(press("StoreButton"));
  engine::GameObject* swipe = under("MenuCanvas/MenuTutorial", "WeaponSwipeHint");
  ASSERT_NE(swipe, nullptr);
  // The two waits bracket the delay: at 1.9 s the hint must be off and the flag 0, and at 2.1 s
  // both must have changed.
  seconds(1.9);
  EXPECT_FALSE(swipe->active_self());
  EXPECT_EQ(prefs().get_int("ORVANT_STORE_TUTORIAL"), 0);
  seconds(0.2);
  EXPECT_TRUE(swipe->active_self()) << "the swipe hint shows 2 s after the shop opens";
  EXPECT_EQ(prefs().get_int("ORVANT_STORE_TUTORIAL"), 1);

  ASSERT_TRUE(press("Gun01"));
  EXPECT_EQ(hints_on_show(), "ClickBuy Hand");
  EXPECT_TRUE(buy_holder_shown());
  // The hand is sampled in mid-move and again at 1.05 s, just past the end of its one-second
  // tween. A hand that jumped straight to its place would fail the first check.
  seconds(0.5);
  const Vec3 halfway = hand();
  EXPECT_GT((halfway - GunBuyStoreTutorial::kHandAtBuy).length(), 1) << "the hand is moving";
  seconds(0.55);
  expect_near(hand(), GunBuyStoreTutorial::kHandAtBuy, "hand at Buy after 1 s");

  ASSERT_TRUE(press("Buy"));
  EXPECT_EQ(hints_on_show(), "EquipGun Hand");
  ASSERT_TRUE(press("Equip"));
  EXPECT_EQ(hints_on_show(), "ConfirmBuy Hand");
  seconds(1.05);
  expect_near(hand(), GunBuyStoreTutorial::kHandAtEquip, "hand at Equip after 1 s");
  EXPECT_EQ(prefs().get_int("SelectedGun"), 1);
  EXPECT_TRUE(shown("LevelsEpisode")) << "Equip has closed the shop";
  // The count is taken after Equip and before TutorialDone, so a step that closed one screen too
  // many would show up as a smaller number.
  const std::size_t entries = menu()->backStackSize();

  ASSERT_TRUE(press("TutorialDone"));
  EXPECT_EQ(hints_on_show(), "PlayPanel");
  engine::GameObject* shop_button = under("MenuCanvas/LevelScreenBottomBar", "StoreButton");
  ASSERT_NE(shop_button, nullptr);
  EXPECT_FALSE(shop_button->active_self());
  EXPECT_FLOAT_EQ(shop_button->transform().position().z, -200);
  EXPECT_EQ(prefs().get_int("ORVANT_STORE_TUTORIAL_BUY_GUN"), 1);
  EXPECT_EQ(menu()->backStackSize(), entries) << "the shop was closed already: no other screen is";
  engine::GameObject* chapter = world.find("MenuCanvas/LevelsEpisode/Chapters/Chapter1");
  // The starting values lie on the wrong side of the expected extremes, 0 against 1.1 and 1
  // against 0, so both results have to come from the scales sampled over the 60 frames.
  float widest = 0, flattest = 1;
  for (int i = 0; i < 60; ++i) {
    frames(1);
    widest = std::max(widest, chapter->transform().local_scale().x);
    flattest = std::min(flattest, chapter->transform().local_scale().z);
  }
  EXPECT_NEAR(widest, 1.1, 0.01) << "Chapter1 pulses to 1.1";
  EXPECT_NEAR(flattest, 0, 0.01);
  EXPECT_TRUE(engine::Tweens::is_tweening(*chapter));

  // Done: no step acts any more, and the next visit opens on gun 1.
  ASSERT_TRUE(press("Gun03"));
  ASSERT_TRUE(press("Gun01"));
  EXPECT_EQ(hints_on_show(), "PlayPanel");
  // The steps are called directly, past the buttons, to show that each one checks for itself that
  // the tutorial is over.
  steps()->EnforceGunSelection();
  steps()->EnforceGunBuyConfirmation();
  steps()->enforcePlay();
  EXPECT_EQ(hints_on_show(), "PlayPanel");
  // The handler is called directly because the last step switched the shop's button off. The
  // counter starts at zero, so 0 means gun 1.
  menu()->OnStoreButtonPressed();
  seconds(1.5);
  EXPECT_EQ(store()->gunMoveCounter, 0);
}

TEST_F(StoreTutorial, TheWelcomeShowsAloneAndHidesTheBuyButton) {
  open_episode_screen();
  ASSERT_TRUE(steps()->call("enforceWelcomeDialogue"));
  EXPECT_EQ(hints_on_show(), "Welcome");
  EXPECT_FALSE(buy_holder_shown());
  // Not held back by a finished tutorial.
  OrvantTutorialPreferenceManager::SetHasBeenThroughStoreTutorialBuyGun(true);
  // The hints are cleared first, so "Welcome" can only be back because the second call showed it.
  steps()->DisableAll();
  steps()->enforceWelcomeDialogue();
  EXPECT_EQ(hints_on_show(), "Welcome");
}

TEST_F(StoreTutorial, TheForcedVisitAtLevelThreeComesOnceAProcess) {
  prefs().set_int("Latest_Level", 3);
  open_episode_screen();
  ASSERT_TRUE(store()->call("ForceStore"));
  seconds(1.25);
  EXPECT_EQ(hints_on_show(), "");
  EXPECT_EQ(store()->gunMoveCounter, 1) << "the shop opened on gun 2";
  seconds(0.1);
  EXPECT_EQ(hints_on_show(), "SelectGun Hand");
  EXPECT_FALSE(buy_holder_shown());
  EXPECT_FALSE(NewStoreScript::isForceStoreFirstTime);

  ASSERT_TRUE(store()->call("ForceStore"));
  seconds(1.5);
  EXPECT_EQ(hints_on_show(), "SelectGun Hand") << "a second forced visit does nothing";
}

// The flag stays true here: a call at a level that does not qualify leaves the one forced visit
// unspent.
TEST_F(StoreTutorial, NoForcedVisitAtAnotherLatestLevel) {
  prefs().set_int("Latest_Level", 4);
  open_episode_screen();
  ASSERT_TRUE(store()->call("ForceStore"));
  seconds(1.5);
  EXPECT_EQ(hints_on_show(), "");
  EXPECT_TRUE(NewStoreScript::isForceStoreFirstTime);
}

}  // namespace
