/*
 * Checks the object pool, the single-instance base class and the start-up root, each through a
 * small fixture on top of CoreTest. That base resets the shared statics first, so the fixtures
 * call its SetUp or inherit it unchanged. Pool and instance tests hold objects through
 * engine::Ref, which turns false once its object is destroyed, and run a frame before looking. The
 * start-up tests build a GameState by hand, drive it with frames, queued keys and settings, and
 * read the results from Constants, the preferences and the log.
 */
#include "core/game_state.h"
#include "core/object_pool.h"
#include "core/object_pool_extensions.h"
#include "core/preference_manager.h"
#include "core/singelton_base.h"
#include "engine/input/input.h"
#include "level_flow/hud_script.h"
#include "menus/main_menu_manager.h"
#include "tests/core/core_fixture.h"

namespace {

// --- object pool ------------------------------------------------------------

class Bullet : public engine::Behaviour<Bullet> {
 public:
  int awakes = 0;
  void awake() override { ++awakes; }
};

// Supplies a template carrying Bullet, by which pooled copies can be recognised, and two scenes
// for the test that moves from one to the other.
class Pool : public vtest::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    prefab = world.create_template("Bullet");
    prefab->add<Bullet>();
    world.register_scene("Arena", 1, [](engine::World& w) { w.create("Floor"); });
    world.register_scene("Other", 2, [](engine::World& w) { w.create("Sky"); });
  }
  engine::GameObject* prefab = nullptr;
};

// Count gives the free copies, not all that were made. Spawning takes one from under _ObjectPool
// and leaves it without a parent; recycling switches it off and hangs it back there.
TEST_F(Pool, CountsFollowSpawnAndRecycle) {
  ObjectPool::CreatePool(*prefab, 3);
  EXPECT_EQ(ObjectPool::Count(*prefab), 3);
  ASSERT_NE(world.find("_ObjectPool"), nullptr);

  engine::GameObject* a = ObjectPoolExtensions::Spawn(*prefab, {1, 2, 3});
  EXPECT_EQ(ObjectPool::Count(*prefab), 2);
  EXPECT_TRUE(a->active_in_hierarchy());
  EXPECT_EQ(a->transform().parent(), nullptr);
  EXPECT_EQ(a->transform().position(), (engine::Vec3{1, 2, 3}));

  ObjectPoolExtensions::Recycle(*a);
  EXPECT_EQ(ObjectPool::Count(*prefab), 3);
  EXPECT_FALSE(a->active_self());
  EXPECT_EQ(&a->transform().parent()->game_object(), world.find("_ObjectPool"));

  // Reused, not made again: the same object comes back.
  std::vector<engine::GameObject*> out;
  // Drains the pool. The order in which copies come out is not part of the contract, so the
  // recycled one is searched for among all three.
  for (int i = 0; i < 3; ++i) out.push_back(ObjectPool::Spawn(*prefab));
  EXPECT_NE(std::find(out.begin(), out.end(), a), out.end());
  EXPECT_EQ(ObjectPool::Count(*prefab), 0);
  // An empty list makes a new copy, recorded against the template.
  engine::GameObject* extra = ObjectPool::Spawn(*prefab);
  ObjectPool::Recycle(*extra);
  EXPECT_EQ(ObjectPool::Count(*prefab), 1);
  // A destroyed object would be gone after this frame; the extra copy is still there, so it was
  // kept for reuse.
  frames(1);
  EXPECT_TRUE(extra->get<Bullet>() != nullptr);
}

// Without CreatePool, Spawn still hands out a copy, but there is no list to return it to, so
// Recycle destroys it. The same goes for an object that Spawn never made.
TEST_F(Pool, AnUnpooledCopyIsDestroyedOnRecycle) {
  engine::GameObject* loose = ObjectPool::Spawn(*prefab, {0, 1, 0});
  engine::Ref<engine::GameObject> handle = loose;
  ASSERT_TRUE(handle);
  ObjectPool::Recycle(*loose);
  frames(1);
  EXPECT_FALSE(handle);
  EXPECT_EQ(ObjectPool::Count(*prefab), 0);

  engine::GameObject* stranger = make("Stranger");
  engine::Ref<engine::GameObject> s = stranger;
  ObjectPool::Recycle(*stranger);
  frames(1);
  EXPECT_FALSE(s);
}

TEST_F(Pool, ADestroyedCopyInTheFreeListIsSkipped) {
  ObjectPool::CreatePool(*prefab, 1);
  // Takes the pooled copy from under the pool's holder, but only if it carries Bullet, so an
  // unrelated child fails the assertion below.
  engine::GameObject* pooled =
      world.find("_ObjectPool")->transform().child(0)->game_object().get<Bullet>()
          ? &world.find("_ObjectPool")->transform().child(0)->game_object()
          : nullptr;
  ASSERT_NE(pooled, nullptr);
  // Destroyed behind the pool's back. The dead entry must neither be counted nor handed out: the
  // next Spawn has to return a live object.
  world.destroy(pooled);
  frames(1);
  EXPECT_EQ(ObjectPool::Count(*prefab), 0);
  engine::GameObject* fresh = ObjectPool::Spawn(*prefab);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->active_in_hierarchy());
}

// The pool belongs to the scene that was open when it was made, so a copy in use goes with it too.
// The template outlives the load and can be spawned from again.
TEST_F(Pool, ASceneLoadTakesThePoolAndItsCopiesWithIt) {
  world.load_scene("Arena");
  frames(1);
  ObjectPool::CreatePool(*prefab, 2);
  engine::Ref<engine::GameObject> out = ObjectPool::Spawn(*prefab);
  engine::Ref<ObjectPool> old_pool = &ObjectPool::instance();
  EXPECT_EQ(ObjectPool::Count(*prefab), 1);

  world.load_scene("Other");
  frames(1);
  EXPECT_FALSE(old_pool);
  EXPECT_FALSE(out);
  // The next request makes a new, empty pool that knows no template.
  EXPECT_EQ(ObjectPool::Count(*prefab), 0);
  EXPECT_NE(&ObjectPool::instance(), nullptr);
  // The new pool has no list for this template, so the copy is loose again and recycling destroys
  // it.
  engine::GameObject* loose = ObjectPool::Spawn(*prefab);
  engine::Ref<engine::GameObject> h = loose;
  ObjectPool::Recycle(*loose);
  frames(1);
  EXPECT_FALSE(h);
}

// --- singleton base -----------------------------------------------------------

class Registry : public SingeltonBase<Registry> {
 public:
  int value = 0;
};

using Singleton = vtest::CoreTest;

// The object count goes up by one on the first request and stays there on the second, so asking
// again has no side effect.
TEST_F(Singleton, MadeOnceWhenNoneExists) {
  const std::size_t before = world.object_count();
  Registry* first = Registry::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(world.object_count(), before + 1);
  EXPECT_TRUE(first->game_object().is_persistent());
  EXPECT_EQ(Registry::Instance(), first);
  EXPECT_EQ(world.object_count(), before + 1);
}

// A copy already in the scene is adopted and made persistent; no new one is created. The later
// copy takes its whole object with it when it goes, not just the component.
TEST_F(Singleton, TheSceneCopyIsFoundAndASecondCopyDestroysItself) {
  engine::GameObject* holder = make("Registry");
  Registry* scene_copy = holder->add<Registry>();
  EXPECT_EQ(Registry::Instance(), scene_copy);
  EXPECT_TRUE(holder->is_persistent());

  engine::GameObject* duplicate = make("Registry (2)");
  engine::Ref<engine::GameObject> dup = duplicate;
  duplicate->add<Registry>();
  frames(1);
  EXPECT_FALSE(dup);
  EXPECT_EQ(Registry::Instance(), scene_copy);
}

// The copy is already registered as the instance by the time it wakes, and it must not take itself
// for a duplicate then. The 5 written early shows that the same object survived.
TEST_F(Singleton, AnInstanceFoundBeforeItWokeStays) {
  world.register_scene("Menu", 1, [](engine::World& w) {
    w.create("Registry")->add<Registry>();
    // Asked for during the build, before the copy's creation call.
    Registry::Instance()->value = 5;
  });
  world.load_scene("Menu");
  frames(2);
  auto all = world.find_objects_of_type<Registry>();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]->value, 5);
  EXPECT_EQ(Registry::Instance(), all[0]);
}

// The stored instance is dead after this frame, so the next request has to notice that and make a
// new one instead of returning it.
TEST_F(Singleton, ADestroyedInstanceIsReplaced) {
  Registry* first = Registry::Instance();
  world.destroy(&first->game_object());
  frames(1);
  Registry* second = Registry::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(world.find_objects_of_type<Registry>().size(), 1u);
}

// --- the start-up root ---------------------------------------------------------------

class StartUp : public vtest::CoreTest {
 protected:
  GameState* create_root() {
    root = make("GameState");
    splash = make("Splash");
    splash->set_active(false);
    GameState* state = root->add<GameState>();
    // Assigned after add(), so the root cannot count on having it while it is being created. The
    // splash is needed only a tenth of a second later.
    state->VideoObj = splash;
    return state;
  }
  // Presses and lets go in separate frames, so code that reacts to the release sees a full stroke.
  void release(const char* key) {
    auto& input = world.service<engine::Input>();
    input.queue({0, engine::InputKind::KeyDown, key});
    frames(1);
    input.queue({0, engine::InputKind::KeyUp, key});
    frames(1);
  }
  engine::GameObject* root = nullptr;
  engine::GameObject* splash = nullptr;
};

TEST_F(StartUp, TheSplashComesOnAtATenthOfASecondAndNotBefore) {
  create_root();
  EXPECT_TRUE(root->is_persistent());
  // A negative time means not yet seen. The loop gives up after one second, and the checks below
  // then fail on the -1.
  double switched_on = -1;
  while (now() < 1 && switched_on < 0) {
    frames(1);
    if (splash->active_self())
      switched_on = now();
    else
      EXPECT_LT(now(), 0.1 + 1e-6) << "still off after 0.1 s";
  }
  // The first frame at or after 0.1 s (the delay is a float, so 0.1f lands
  // a hair past the sixth 1/60 s frame).
  EXPECT_GE(switched_on, 0.1 - 1e-6);
  EXPECT_LE(switched_on, 0.1 + 2.0 / 60);
}

TEST_F(StartUp, SwitchesComeFromTheSettings) {
  // Starts on the opposite value, so the false below can only have come from the settings.
  Constants::is_Dev_mode = true;
  create_root();
  EXPECT_FALSE(Constants::is_Dev_mode);  // "devMode" is false by default

  world.settings().set_bool("devMode", true);
  make("Root2")->add<GameState>();
  EXPECT_TRUE(Constants::is_Dev_mode);
}

TEST_F(StartUp, PreparesThePromotionalWeaponUnlessItemThreeIsOwned) {
  create_root();
  ASSERT_TRUE(Constants::discountedWeaponInfo.has_value());
  const WeaponInfo& bat = *Constants::discountedWeaponInfo;
  EXPECT_EQ(bat.id, 3);
  EXPECT_EQ(bat.name, "Metal Bat");
  EXPECT_DOUBLE_EQ(bat.buyingAmount, 20.0);
  EXPECT_DOUBLE_EQ(bat.discountedbuyingAmount, 10.0);
  EXPECT_DOUBLE_EQ(bat.count, 0);
  EXPECT_FALSE(bat.isUnlocked);

  // Cleared by hand, since the first root has already filled it. Otherwise the second root could
  // skip its work and the old weapon would still be there.
  Constants::discountedWeaponInfo.reset();
  PreferenceManager::setitemBought(3);
  make("Root2")->add<GameState>();
  EXPECT_FALSE(Constants::discountedWeaponInfo.has_value());
}

TEST_F(StartUp, WipesTheSaveOnlyWhenToldTo) {
  PreferenceManager::setPlayerCoins(500);
  create_root();
  EXPECT_EQ(PreferenceManager::getPlayerCoins(), 500);
  world.settings().set_bool("clearPrefs", true);
  make("Root2")->add<GameState>();
  // After a wipe the balance reads 24, not 0. The 500 had survived the first root, which ran
  // without the switch.
  EXPECT_EQ(PreferenceManager::getPlayerCoins(), 24);
}

// Follows the key through both scenes. In the menu, escape closes the pushed entry and clears the
// play button, unless the back button is disabled. In a level, p counts a menu press only when a
// HUD exists and its level is over, and another key does nothing.
TEST_F(StartUp, TheBackKeyActsOnTheMenuAndOnAFinishedLevel) {
  create_root();
  MainMenuManager* menu = MainMenuManager::Instance();
  int closed = 0;
  auto entry = std::make_shared<MenuAct>();
  entry->MenuPop.add([&] { ++closed; });
  menu->PushMenuAct(entry);
  menu->isPlayButtonPressed = true;

  Constants::Current_Scene = Constants::Android_Scene::MENU;
  Constants::isBackButtonDisabled = true;
  release("escape");
  EXPECT_EQ(closed, 0);
  Constants::isBackButtonDisabled = false;
  release("escape");
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(menu->isPlayButtonPressed);

  // In a level: nothing while it runs, the HUD's menu once it is over.
  Constants::Current_Scene = Constants::Android_Scene::GAMEPLAY;
  release("p");  // no HUD at all: skipped
  engine::GameObject* hud_object = make("HUD");
  hud_object->set_tag("Hud");
  HudScript* hud = hud_object->add<HudScript>();
  release("p");
  EXPECT_EQ(hud->menuPressedCount, 0);
  hud->levelOver = true;
  release("p");
  EXPECT_EQ(hud->menuPressedCount, 1);
  release("q");
  EXPECT_EQ(hud->menuPressedCount, 1);
}

// A pause right after the start returns early and leaves appGoingBG at its minimum. After 26 more
// seconds the same call stores the current clock time.
TEST_F(StartUp, EarlyPausesOnlyLogTheRealTime) {
  GameState* state = create_root();
  world.application_pause(true);
  EXPECT_TRUE(logged("returning, realtime is : "));
  EXPECT_EQ(state->appGoingBG, engine::DateTime::min());
  seconds(26);
  world.application_pause(true);
  EXPECT_EQ(state->appGoingBG, world.clock().now());
}

}  // namespace

namespace {

TEST_F(StartUp, TheServiceHooksOnlyLogAndTheWaitEndsAfterThreeSeconds) {
  GameState* state = create_root();
  state->LoginToLeaderboard();
  state->OnAchievementsLoaded(7);
  EXPECT_TRUE(logged("GPGUI: Loaded Achievements: 7"));
  state->HandleAdLoaded();
  EXPECT_TRUE(logged("HandleAdLoaded event received."));

  // Started by name. Running at 2.9 s and finished by 3.1 s puts the end of the wait at three
  // seconds, with a tenth to spare on either side.
  engine::RoutineHandle wait = state->start_routine("WaitAndContinue");
  ASSERT_TRUE(wait.running());
  seconds(2.9);
  EXPECT_TRUE(wait.running());
  seconds(0.2);
  EXPECT_FALSE(wait.running());
}

}  // namespace
