// "DevYard": the development labels, the aim box, the device facts, the
// screenshot key and the config fetch, each in the yard's own scene.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "content/scenes.h"
#include "content/scenes/dev_yard.h"
#include "content/scenes/startup.h"
#include "core/copy_animation.h"
#include "core/copy_mesh.h"
#include "core/create_floor.h"
#include "core/debug_skeleton.h"
#include "core/get_config.h"
#include "core/label_transform.h"
#include "core/path_gizmo.h"
#include "core/temp_env_color.h"
#include "core/test_camera_script.h"
#include "core/test_scripts.h"
#include "core/test_world_labels.h"
#include "engine/input/input_driver.h"
#include "engine/kits/camera_path_animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/net/file_store.h"
#include "engine/net/image_info.h"
#include "engine/net/screen_capture.h"
#include "engine/net/web_request.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "tests/core/core_fixture.h"
#include "tests/support/loopback_server.h"

namespace {

namespace fs = std::filesystem;

// Compares only x and z. Both vectors are copies, so flattening them leaves the caller's values
// alone.
float flat(engine::Vec3 a, engine::Vec3 b) {
  a.y = b.y = 0;
  return engine::distance(a, b);
}

// A loopback server with one JSON record and one plain text. Both routes are registered before
// start(), so no request can arrive while one is still absent. The record carries Level 3 on
// purpose: a test that later reads 25 knows the value was changed after it arrived.
class CreatureServer : public vtest::LoopbackServer {
 public:
  CreatureServer() {
    server_.Get("/Games/JSON/Creature.json", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"Name":"Marsh \"Ogre\"","Level":3,"stats":[4,{"hp":9}]})",
                      "application/json");
    });
    server_.Get("/motd.txt", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("Gates open at dawn", "text/plain");
    });
    start();
  }
};

class DevYard : public vtest::CoreTest {
 protected:
  // The statics go back first, then the data folder and the scene list are prepared, all before
  // load() builds the yard. The folder name carries the process id, so test processes running side
  // by side do not share files. Tests within one process do share the path, which is why it is
  // emptied here as well as in TearDown.
  void SetUp() override {
    CoreTest::SetUp();
    TestWorldLabels::reset_statics();
    TempEnvColor::reset_statics();
    root = fs::temp_directory_path() / ("vostrand-devyard-" + std::to_string(::getpid()));
    fs::remove_all(root);
    world.settings().set("dataFolder", root.string());
    content::register_scenes(world);
  }
  void TearDown() override { fs::remove_all(root); }
  // Two frames run before a test takes its own start time. A delay that began with the scene can
  // therefore look up to two frames (2/60 s) short, and the 2.5/60 tolerances below allow for that
  // plus half a frame.
  void load() {
    world.load_scene(content::kDevYardSceneName);
    frames(2);
  }
  // Finds the first drawn command whose text matches exactly, or null when nothing drew it. The
  // pointer leads into the drawing record, so read it before running more frames.
  const engine::GuiCommand* drawn(const std::string& text) {
    for (const auto& c : world.service<engine::UiSystem>().gui_record())
      if (c.text == text) return &c;
    return nullptr;
  }
  engine::InputDriver& hands() { return world.service<engine::InputDriver>(); }
  // Looks the label up afresh on each call, because the component comes and goes during a test.
  // Null means the warrior carries no label now; the warrior itself has to exist.
  LabelTransform* warriorLabel() { return world.find("Warrior")->get<LabelTransform>(); }
  fs::path root;
};

// The screen is 1920 by 1080, so its centre is (960, 540). The label is 300 wide and starts at 960
// - 150 = 810, which centres it sideways, while its top edge lies on the centre line.
TEST_F(DevYard, ALabelStraightAheadSitsAtTheScreenCentreShiftedByItsOffset) {
  load();
  const engine::GuiCommand* c = drawn("Marker");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->kind, engine::GuiKind::Label);
  EXPECT_NEAR(c->rect.x, 810, 1e-2f);
  EXPECT_NEAR(c->rect.y, 540, 1e-2f);
  EXPECT_EQ(c->rect.width, 300);
  EXPECT_EQ(c->rect.height, 100);
}

// The hint is looked for on the sword first and must be absent there, then on the warrior. Waiting
// a second without a press shows that the two seconds count from the press and not from the load.
TEST_F(DevYard, TheAttackHintMovesToTheWarriorAndGoesTwoSecondsAfterALeftPress) {
  load();
  EXPECT_EQ(world.find("Warrior/RightHand/Sword")->get<LabelTransform>(), nullptr);
  ASSERT_NE(warriorLabel(), nullptr);
  EXPECT_EQ(warriorLabel()->text, TestWorldLabels::kAttackHint);
  frames(1);  // it takes its camera when it starts
  EXPECT_NE(drawn(TestWorldLabels::kAttackHint), nullptr);
  seconds(1);
  ASSERT_NE(warriorLabel(), nullptr);  // no press yet: it stays
  hands().mouse_down(0, {100, 100});
  frames(1);
  // Taken after the frame that handles the press, so the two seconds are measured from when the
  // script could first see it.
  const double pressed = now();
  hands().mouse_up(0, {100, 100});
  // Still there at 1.9 s and gone within 1.5 frames of 2.0 s: the first check catches a label
  // removed early, the last one a label removed late.
  ASSERT_TRUE(until([&] { return now() >= pressed + 1.9; }, 3));
  EXPECT_NE(warriorLabel(), nullptr);
  ASSERT_TRUE(until([&] { return warriorLabel() == nullptr; }, 1));
  EXPECT_NEAR(now() - pressed, 2.0, 1.5 / 60);
}

TEST_F(DevYard, SpaceTwiceWritesTwoNumberedScreenshots) {
  load();
  // A frame runs after the press and another after the release, so the second press counts as a
  // new one and not as the same key held down.
  for (int i = 0; i < 2; ++i) {
    hands().press_key(engine::KeyCode::Space);
    frames(1);
    hands().release_key(engine::KeyCode::Space);
    frames(1);
  }
  auto& store = world.service<engine::FileStore>();
  for (const char* name : {"screenshot0.png", "screenshot1.png"}) {
    auto bytes = store.read(engine::ScreenCapture::kFolder, name);
    ASSERT_TRUE(bytes.has_value()) << name;
    // Reading the width back from the bytes shows that the file holds a real image of full screen
    // width, not just that something was written.
    EXPECT_EQ(engine::read_image_info(*bytes).width, 1920) << name;
  }
  // Numbering starts at 0, so two presses end at 1. A third file would mean that one press saved
  // twice.
  EXPECT_FALSE(store.exists(engine::ScreenCapture::kFolder, "screenshot2.png"));
}

TEST_F(DevYard, TheAimBoxAndTheDeviceFactsAreDrawn) {
  load();
  const engine::GuiCommand* box = drawn("Box In Rect");
  ASSERT_NE(box, nullptr);  // the marker lies straight ahead, inside the centred box
  // A 400 by 300 box centred on (960, 540): 960 - 200 = 760 and 540 - 150 = 390.
  EXPECT_EQ(box->rect, (engine::GuiRect{760, 390, 400, 300}));
  bool facts = false;
  // find(...) == 0 asks for the text to begin with these facts. The device id that follows differs
  // between machines, so matching stops just before its value.
  for (const auto& c : world.service<engine::UiSystem>().gui_record())
    if (c.text.find("\n deviceModel:Headless Phone\n deviceName:vostrand\n deviceType:Handheld\n "
                    "\n graphicsDeviceID:") == 0) {
      facts = true;
      // The whole screen less a margin of 10 on each side: 1920 - 20 by 1080 - 20.
      EXPECT_EQ(c.rect, (engine::GuiRect{10, 10, 1900, 1060}));
      EXPECT_NE(c.text.find("\n supportsShadows:False"), std::string::npos);
    }
  EXPECT_TRUE(facts);
}

TEST_F(DevYard, TheConfigFetchLogsTheServedRecordWithLevelTwentyFive) {
  CreatureServer server;
  // Set before load(), because the fetch belongs to the scene and has to find its address there.
  world.settings().set("devConfigUrl", server.url("/Games/JSON/Creature.json"));
  // The answer lands the frame after it is asked for, however slow the loopback.
  world.settings().set("webWaitForAnswers", "true");
  load();
  auto* config = world.find("Config")->get<GetConfig>();
  // The server sends 3, so waiting for 25 covers both the arrival and the later change.
  ASSERT_TRUE(until([&] { return config->creature.Level == 25; }, 5));
  EXPECT_TRUE(logged("Marsh \"Ogre\""));
  // The first check looks for the name with its quotes decoded, this one for the whole record
  // written out as JSON again. The quotes must be escaped once more, and the mixed list under
  // stats must come through whole although only Level was changed.
  EXPECT_TRUE(logged(R"({"Name":"Marsh \"Ogre\"","Level":25,"stats":[4,{"hp":9}]})"));
}

// Runs the same fetch twice, once against the server and once against an address where no listener
// is expected. Exactly one of the two outcomes may show up in the log each time.
TEST_F(DevYard, TheTextFetchLogsTheAnswerOrTheError) {
  CreatureServer server;
  struct Case {
    std::string url;
    bool answered;
  } cases[] = {{server.url("/motd.txt"), true}, {"http://127.0.0.1:1/motd.txt", false}};
  for (const Case& c : cases) {
    world.settings().set("devTextUrl", c.url);
    world.settings().set("webWaitForAnswers", "true");
    // Both cases share one world. Without this the answer logged by the first case would end the
    // second case's wait at once.
    world.log().clear();
    load();
    // Waits for either outcome, so a wrong one fails at the checks below instead of running into
    // the timeout.
    ASSERT_TRUE(until([&] { return logged("Gates open at dawn") || logged("txtDownload: "); }, 5))
        << c.url;
    EXPECT_EQ(logged("Gates open at dawn"), c.answered) << c.url;
    bool error = false;
    // The message must be logged as an error and start with the prefix; rfind from position 0 only
    // matches at the very beginning of the line.
    for (const engine::LogLine& l : world.log().lines())
      error |= l.level == engine::LogLevel::Error && l.text.rfind("txtDownload: ", 0) == 0;
    EXPECT_EQ(error, !c.answered) << c.url;
  }
}

// SetUp leaves both fetch addresses unset. The request list must stay empty for the whole scene,
// and Level keeps its starting 0.
TEST_F(DevYard, WithoutAConfigAddressNothingIsFetched) {
  load();
  seconds(1);
  EXPECT_TRUE(world.service<engine::WebClient>().requested().empty());
  EXPECT_EQ(world.find("Config")->get<GetConfig>()->creature.Level, 0);
}

// The camera flight waits a second before it first looks at its switch, then looks ten times a
// second; it plays once.
struct FlightCase {
  const char* name;
  double switchAt;  // seconds after the load
  double playsBy;   // the flight is under way by then, not a frame before `from`
  // The earliest moment the flight may be seen playing. The first case uses 0.95 and not 1,
  // because the one-second wait began up to two frames before the test's own clock: 1 - 2/60 is
  // about 0.967.
  double from;
};

class DevYardFlight : public DevYard, public ::testing::WithParamInterface<FlightCase> {};

// Turns the switch on at a chosen time and checks the window in which the flight starts. Switched
// at 0, it must wait out the first second and start between 0.925 and 1.025. Switched at 3, it
// must be caught by a look within the next tenth, between 2.975 and 3.125. Both windows include
// 1.5 frames of slack at each end.
TEST_P(DevYardFlight, TheFlightStartsAtTheFirstLookAfterItsSwitch) {
  const FlightCase& c = GetParam();
  load();
  const double loaded = now();
  auto* trial = world.find("CameraTrial")->get<testCameraScript>();
  auto* path = world.find("Flight")->get<engine::CameraPathAnimator>();
  ASSERT_TRUE(until([&] { return now() - loaded >= c.switchAt; }, c.switchAt + 1));
  trial->startCameraBtn = true;
  ASSERT_TRUE(until([&] { return path->is_playing(); }, 2));
  EXPECT_GE(now() - loaded, c.from - 1.5 / 60);
  EXPECT_LE(now() - loaded, c.playsBy + 1.5 / 60);
  ASSERT_TRUE(until([&] { return !path->is_playing(); }, 3));
  // The camera has to stay where the path ends, not jump back to its start.
  EXPECT_NEAR(engine::distance(world.find("Camera")->transform().position(), {0, 5, 10}), 0, 1e-3f);
  // Some ten further looks at the switch would fit into this second, enough to show a routine that
  // was still running.
  seconds(1);
  EXPECT_FALSE(path->is_playing());  // the routine has ended: no second flight
  trial->TestEvent();
  ASSERT_FALSE(world.log().lines().empty());
  EXPECT_EQ(world.log().lines().back().level, engine::LogLevel::Error);
  EXPECT_EQ(world.log().lines().back().text, "Test Event");
}

// The lambda turns each case's name into the suffix of its test. The test library accepts only
// letters, digits and underscores there, so new names must keep to them.
INSTANTIATE_TEST_SUITE_P(Cases, DevYardFlight,
                         ::testing::Values(FlightCase{"SwitchedAtOnce", 0, 1, 0.95},
                                           FlightCase{"SwitchedLater", 3, 3.1, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DevYard, TheDelayedSwitchesAndTheFlipperKeepTheirTimes) {
  load();
  engine::GameObject* heavy = world.find("GrandDaddy");
  engine::GameObject* menu = nullptr;
  // The object is still switched off at this point, so it is picked from the list of roots by
  // name.
  for (engine::GameObject* g : world.root_objects())
    if (g->name() == "MainmenuManager") menu = g;
  ASSERT_NE(menu, nullptr);
  const double loaded = now();
  EXPECT_FALSE(menu->active_self());
  ASSERT_TRUE(until([&] { return menu->active_self(); }, 1));
  EXPECT_NEAR(now() - loaded, 0.5, 2.5 / 60);
  auto* flipper = world.find("Flipper")->get<testScripts>();
  // The flag turns over once a frame: one frame must change it and a second must bring it back.
  // Checking after two frames alone could not tell this from a flag that never moves.
  const bool before = flipper->isRight;
  frames(1);
  EXPECT_NE(flipper->isRight, before);
  frames(1);
  EXPECT_EQ(flipper->isRight, before);
  EXPECT_TRUE(heavy->active_self());
  // The pointer was taken while the object was active, so its state can still be read after it
  // switches itself off. The limit of 6 leaves a second beyond the expected 5.
  ASSERT_TRUE(until([&] { return !heavy->active_self(); }, 6));
  EXPECT_NEAR(now() - loaded, 5, 2.5 / 60);
}

// Projects a known floor point to the screen and clicks there, so the ray from the camera should
// come back to the same point. The log, the agent's destination and the walker's final position
// are then all compared with it.
TEST_F(DevYard, AClickOnTheFloorSendsTheWalkerThereAndLogsThePoint) {
  load();
  engine::Camera* cam = engine::Camera::main(world);
  const engine::Vec3 spot{3, content::DevYardLayout::kFloorY, 14};
  const engine::Vec3 s = cam->world_to_screen_point(spot);
  // A click on the sky finds nothing.
  hands().mouse_down(0, {s.x, 1070});
  frames(1);
  hands().mouse_up(0, {s.x, 1070});
  frames(1);
  EXPECT_FALSE(logged("(3.00"));
  auto* agent = world.find("Npc")->get<engine::NavMeshAgent>();
  EXPECT_FALSE(agent->has_path());
  hands().mouse_down(0, {s.x, s.y});
  frames(1);
  hands().mouse_up(0, {s.x, s.y});
  EXPECT_TRUE(logged("(3.00, -3.00, 14.00)"));
  EXPECT_NEAR(engine::distance(agent->destination(), spot), 0, 0.1f);
  ASSERT_TRUE(
      until([&] { return flat(world.find("Npc")->transform().position(), spot) < 0.5f; }, 10));
}

TEST_F(DevYard, TheResetKeyLoadsTheFirstSceneOfTheBuild) {
  load();
  std::vector<std::string> loaded;
  // Hooked up after load(), so the yard's own loading is not recorded and the first entry comes
  // from the key.
  world.on_scene_loaded = [&](const std::string& name) { loaded.push_back(name); };
  hands().press_key(engine::KeyCode::R);
  frames(2);
  ASSERT_FALSE(loaded.empty());
  // Only the first entry is compared, so a scene that the start-up scene goes on to load does not
  // disturb the test.
  EXPECT_EQ(loaded.front(), content::kStartupSceneName);
}

// Seven rounds with six clicks: round 0 checks the shade shown on arrival, and round 6 checks that
// the list wraps from night back to sunny.
TEST_F(DevYard, EachClickOfTheColourTrialMovesToTheNextShadeAndNightTintsNothing) {
  load();
  auto* trial = world.find("EnvColors")->get<TempEnvColor>();
  engine::Text* label = world.find("ShadeName")->get<engine::Text>();
  struct Shade {
    const char* name;
    engine::Color sky, ocean;
  };
  // Turns 0 to 255 channels into fractions with full alpha. Night is written out directly because
  // its alpha is 0 too.
  auto c = [](float r, float g, float b) { return engine::Color{r / 255, g / 255, b / 255, 1}; };
  const Shade shades[] = {{"sunny", c(128, 128, 128), c(64, 128, 192)},
                          {"devils evening", c(180, 119, 119), c(158, 100, 100)},
                          {"pale water", c(197, 151, 106), c(188, 161, 124)},
                          {"open ocean", c(31, 114, 184), c(36, 58, 176)},
                          {"dusk", c(193, 124, 60), c(193, 124, 60)},
                          {"night", {0, 0, 0, 0}, {0, 0, 0, 0}},
                          {"sunny", c(128, 128, 128), c(64, 128, 192)}};
  for (int i = 0; i < 7; ++i) {
    if (i > 0) trial->OnClick();
    const Shade& shade = shades[i];
    EXPECT_EQ(label->text, shade.name) << i;
    EXPECT_EQ(trial->matSkybox->get_color("_Tint"), shade.sky) << i;
    EXPECT_EQ(trial->matOcean->get_color("_TopColor"), shade.ocean) << i;
  }
  // The counter stands at 1 while the first of the shades is showing, so it points to the next
  // one. It is static and would carry over, which is why SetUp resets it.
  EXPECT_EQ(TempEnvColor::curr, 1);
}

// The parent follows its child only by what its own turn adds to the child's offset.
struct DragCase {
  const char* name;
  float parentYaw;
  engine::Vec3 moved;  // of the parent, in one frame
};

class DevYardDrag : public DevYard, public ::testing::WithParamInterface<DragCase> {};

// The move is the child's turned offset minus the unturned one. Without a turn they are equal and
// the parent stays. A quarter turn swings a unit offset from one horizontal axis to the other, so
// the difference is one unit on both x and z, here (-1, 0, -1).
TEST_P(DevYardDrag, TheHandleMovesItsParentByItsTurnedOffset) {
  const DragCase& c = GetParam();
  load();
  engine::Transform& parent = world.find("Dragged")->transform();
  parent.set_position({2, 0, 0});
  parent.set_euler_angles({0, c.parentYaw, 0});
  // Exactly one frame, because the table gives the move of a single frame and a second one could
  // add to it.
  frames(1);
  EXPECT_NEAR(engine::distance(parent.position(), engine::Vec3(2, 0, 0) + c.moved), 0, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, DevYardDrag,
                         ::testing::Values(DragCase{"Straight", 0, {0, 0, 0}},
                                           DragCase{"QuarterTurn", 90, {-1, 0, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DevYard, TheTransformHelpersHoldTurnAndScaleAndTheLeftoversGo) {
  load();
  const double loaded = now();
  engine::Transform& turner = world.find("Turner")->transform();
  for (int i = 1; i <= 5; ++i) {
    // The parent turns from 30 to 150 degrees in five steps. The child must face along z after
    // each step, so its helper has to undo the parent's turn every frame and not just once.
    turner.set_euler_angles({0, 30.0f * static_cast<float>(i), 0});
    frames(1);
    EXPECT_NEAR(engine::dot(world.find("Turner/Upright")->transform().forward(), {0, 0, 1}), 1,
                1e-5f);
  }
  engine::Transform& scaled = world.find("Scaled")->transform();
  // The scale is disturbed on purpose. One frame must bring back 2.4, which shows that it is held
  // and not merely set at the start.
  scaled.set_local_scale({1, 1, 1});
  frames(1);
  EXPECT_EQ(scaled.local_scale(), engine::Vec3(2.4f, 2.4f, 2.4f));
  // Searched by name on each pass, because the object is destroyed and a kept pointer would not
  // survive it.
  ASSERT_TRUE(until([&] { return world.find("Leftovers") == nullptr; }, 3));
  EXPECT_NEAR(now() - loaded, 2.5, 2.5 / 60);
}

// The copy and its twin are bones of the same name in two skeletons. Stray has no such partner: it
// logs that and drops its component, while the bone object itself stays in the scene.
TEST_F(DevYard, ACopiedBoneRepeatsItsTwinsChangesAndAStrayOneRemovesItself) {
  load();
  EXPECT_TRUE(
      logged("The bone object Stray couldn't find its pair with the CopyAnimation script."));
  EXPECT_EQ(world.find("Rig/Copy/Bip01/Spine/Stray")->get<CopyAnimation>(), nullptr);
  auto* copy = world.find("Rig/Copy/Bip01/Spine/Arm")->get<CopyAnimation>();
  ASSERT_NE(copy, nullptr);
  engine::GameObject* twin = world.find("Rig/Bip01/Spine/Arm");
  EXPECT_EQ(copy->pair(), twin);
  const engine::Quat turn = engine::Quat::euler(0, 0, 40);
  twin->transform().set_local_position({0.7f, 0.1f, 0});
  twin->transform().set_local_rotation(turn);
  twin->transform().set_local_scale({1.5f, 1, 1});
  frames(1);
  const engine::Transform& arm = copy->transform();
  // The copy ends at x 0.8 while the twin stands at 0.7. What the twin changed is added to the
  // copy's own starting place, so the 0.1 between them remains.
  EXPECT_NEAR(engine::distance(arm.local_position(), {0.8f, 0.1f, 0}), 0, 1e-5f);
  // Compares what the rotations do to two axes and not their components, since a quaternion and
  // its negative mean the same turn. Two axes are enough to fix a rotation.
  for (engine::Vec3 axis : {engine::Vec3::right(), engine::Vec3::up()})
    EXPECT_NEAR(engine::distance(arm.local_rotation() * axis, turn * axis), 0, 1e-5f);
  EXPECT_NEAR(engine::distance(arm.local_scale(), {1.5f, 1, 1}), 0, 1e-5f);
}

TEST_F(DevYard, TheSkeletonAndPathDrawingsAndTheMeshReference) {
  load();
  std::vector<GizmoLine> bones = world.find("Rig/Bip01")->get<DebugSkeleton>()->gizmo_lines();
  ASSERT_EQ(bones.size(), 3u);
  // Bip01 to Spine, Spine to Arm, Arm to Hand: red, green, then red again.
  const engine::Color colours[] = {engine::Color::red(), engine::Color::green(),
                                   engine::Color::red()};
  // Far ends of the lines in world space, one for each step down the chain; colours alternate with
  // the step.
  const engine::Vec3 ends[] = {{0, 1, 0}, {0.5f, 1, 0}, {0.8f, 1, 0}};
  for (std::size_t i = 0; i < bones.size(); ++i) {
    EXPECT_EQ(bones[i].color, colours[i]) << i;
    EXPECT_NEAR(engine::distance(bones[i].to, ends[i]), 0, 1e-5f) << i;
  }
  auto* trail = world.find("Trail")->get<PathGizmo>();
  std::vector<GizmoLine> legs = trail->gizmo_lines();
  std::vector<GizmoSphere> stops = trail->gizmo_spheres();
  // Three entries give two legs, and two spheres because the first entry gets none. That is why
  // stops[0] sits where legs[1] begins.
  ASSERT_EQ(legs.size(), 2u);
  ASSERT_EQ(stops.size(), 2u);  // none at the first entry
  EXPECT_EQ(legs[1].from, engine::Vec3(10, 0, 30));
  EXPECT_EQ(legs[1].to, engine::Vec3(20, 0, 30));
  EXPECT_EQ(stops[0].centre, engine::Vec3(10, 0, 30));
  EXPECT_FLOAT_EQ(stops[0].radius, 0.2f);
  EXPECT_EQ(stops[0].color, engine::Color::white());

  engine::GameObject* shown = world.find("ShownMesh");
  auto* mesh = shown->get<CopyMesh>();
  EXPECT_EQ(mesh->mesh(), world.find("OtherMesh")->get<engine::MeshFilter>()->shared_mesh());
  // The component only refers to the other object's mesh; its own object keeps showing a different
  // one.
  EXPECT_NE(shown->get<engine::MeshFilter>()->shared_mesh(), mesh->mesh());
}

// Sorts the children of the laid floor into water, level tiles and walls, then checks each group
// by count and position. The counts catch extra pieces, the positions missing or doubled ones.
TEST_F(DevYard, OneTileLaysAGridWithASunkenWaterCellWalledTowardsItsDryNeighbours) {
  load();
  EXPECT_TRUE(world.find_objects_of_type<CreateFloor>().empty());  // the copies carry none
  const float top = content::DevYardLayout::kLaidFloorY;
  std::vector<engine::Vec3> flat, walls;
  int pools = 0;
  engine::Transform& ground = world.find("LaidFloor")->transform();
  for (int i = 0; i < ground.child_count(); ++i) {
    engine::GameObject& tile = ground.child(i)->game_object();
    if (tile.get<CreateFloor>() && !tile.get<CreateFloor>()->enabled()) continue;  // going away
    auto* filter = tile.get<engine::MeshFilter>();
    ASSERT_NE(filter, nullptr) << tile.name();
    const engine::Transform& t = tile.transform();
    // Every vertex sits on the hills above where the tile stands (walls: on their height).
    float lowest = 1e9f, highest = -1e9f;
    for (engine::Vec3 v : filter->shared_mesh()->vertices) {
      const engine::Vec3 w = t.transform_point(v);
      // Taking the hill height at the vertex's own place off its world height gives back the flat
      // height. At the origin the hill adds 0.5, so a vertex at top + 0.5 counts as top.
      const float base = w.y - CreateFloor::HillHeight(w.x, w.z);
      lowest = std::min(lowest, base);
      highest = std::max(highest, base);
    }
    if (tile.name().rfind("WaterTile", 0) == 0) {
      ++pools;
      // The water lies level with the dry floor, although the ground under it is sunk by 2.
      EXPECT_NEAR(lowest, top, 1e-4f);
      EXPECT_NEAR(engine::distance(t.position(), {0, top, -1}), 0, 1e-4f);
      continue;
    }
    auto* collider = tile.get<engine::MeshCollider>();
    ASSERT_NE(collider, nullptr) << tile.name();
    // The collider must follow the same hills as the visible mesh, or walkers would float or sink.
    EXPECT_EQ(collider->vertices, filter->shared_mesh()->vertices) << tile.name();
    // A level tile points its up axis along y and a wall points it sideways, so 0.5 parts them
    // clearly. The absolute value also accepts a level tile lying upside down.
    if (std::fabs(t.up().y) > 0.5f) {
      flat.push_back(t.position());
      EXPECT_NEAR(lowest, t.position().y, 1e-4f);
      EXPECT_NEAR(highest, t.position().y, 1e-4f);
    } else {
      walls.push_back(t.position());
      EXPECT_NEAR(lowest, top - 2, 1e-4f);  // down the whole step
      EXPECT_NEAR(highest, top, 1e-4f);
    }
  }
  EXPECT_EQ(pools, 1);
  ASSERT_EQ(flat.size(), 12u);
  // Three columns and four rows of tiles 2 wide, centred on the origin, 12 in all. Cell (1, 1) is
  // at x = -2 + 2 = 0 and z = -3 + 2 = -1.
  for (float x : {-2.0f, 0.0f, 2.0f})
    for (float z : {-3.0f, -1.0f, 1.0f, 3.0f}) {
      const float y = x == 0 && z == -1 ? top - 2 : top;  // cell (1, 1) is sunk by a tile
      EXPECT_EQ(std::count_if(flat.begin(), flat.end(),
                              [&](engine::Vec3 p) {
                                return engine::distance(p, {x, y, z}) < 1e-4f;
                              }),
                1)
          << x << " " << z;
    }
  // One wall on each edge of the water cell, half a tile from its centre, halfway down.
  ASSERT_EQ(walls.size(), 4u);
  for (engine::Vec3 edge : {engine::Vec3(0, top - 1, 0), engine::Vec3(0, top - 1, -2),
                            engine::Vec3(-1, top - 1, -1), engine::Vec3(1, top - 1, -1)})
    EXPECT_EQ(std::count_if(walls.begin(), walls.end(),
                            [&](engine::Vec3 p) { return engine::distance(p, edge) < 1e-4f; }),
              1)
        << engine::to_string(edge);
  // Pins the hills to a fixed number. The loop above uses HillHeight itself, so an error shared by
  // the laid mesh and the check would cancel out there.
  EXPECT_FLOAT_EQ(CreateFloor::HillHeight(0, 0), 0.5f);
}

}  // namespace
