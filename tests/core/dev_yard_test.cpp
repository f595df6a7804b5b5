// "DevYard": the development labels, the aim box, the device facts, the
// screenshot key and the config fetch, each in the yard's own scene.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "content/scenes.h"
#include "content/scenes/dev_yard.h"
#include "core/get_config.h"
#include "core/label_transform.h"
#include "core/test_world_labels.h"
#include "engine/input/input_driver.h"
#include "engine/net/file_store.h"
#include "engine/net/image_info.h"
#include "engine/net/screen_capture.h"
#include "engine/net/web_request.h"
#include "engine/ui/ui_system.h"
#include "tests/core/core_fixture.h"
#include "tests/support/loopback_server.h"

namespace {

namespace fs = std::filesystem;

class CreatureServer : public vtest::LoopbackServer {
 public:
  CreatureServer() {
    server_.Get("/Games/JSON/Creature.json", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"Name":"Marsh \"Ogre\"","Level":3,"stats":[4,{"hp":9}]})",
                      "application/json");
    });
    start();
  }
};

class DevYard : public vtest::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    TestWorldLabels::reset_statics();
    root = fs::temp_directory_path() / ("vostrand-devyard-" + std::to_string(::getpid()));
    fs::remove_all(root);
    world.settings().set("dataFolder", root.string());
    content::register_scenes(world);
  }
  void TearDown() override { fs::remove_all(root); }
  void load() {
    world.load_scene(content::kDevYardSceneName);
    frames(2);
  }
  const engine::GuiCommand* drawn(const std::string& text) {
    for (const auto& c : world.service<engine::UiSystem>().gui_record())
      if (c.text == text) return &c;
    return nullptr;
  }
  engine::InputDriver& hands() { return world.service<engine::InputDriver>(); }
  LabelTransform* warriorLabel() { return world.find("Warrior")->get<LabelTransform>(); }
  fs::path root;
};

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
  const double pressed = now();
  hands().mouse_up(0, {100, 100});
  ASSERT_TRUE(until([&] { return now() >= pressed + 1.9; }, 3));
  EXPECT_NE(warriorLabel(), nullptr);
  ASSERT_TRUE(until([&] { return warriorLabel() == nullptr; }, 1));
  EXPECT_NEAR(now() - pressed, 2.0, 1.5 / 60);
}

TEST_F(DevYard, SpaceTwiceWritesTwoNumberedScreenshots) {
  load();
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
    EXPECT_EQ(engine::read_image_info(*bytes).width, 1920) << name;
  }
  EXPECT_FALSE(store.exists(engine::ScreenCapture::kFolder, "screenshot2.png"));
}

TEST_F(DevYard, TheAimBoxAndTheDeviceFactsAreDrawn) {
  load();
  const engine::GuiCommand* box = drawn("Box In Rect");
  ASSERT_NE(box, nullptr);  // the marker lies straight ahead, inside the centred box
  EXPECT_EQ(box->rect, (engine::GuiRect{760, 390, 400, 300}));
  bool facts = false;
  for (const auto& c : world.service<engine::UiSystem>().gui_record())
    if (c.text.find("\n deviceModel:Headless Phone\n deviceName:vostrand\n deviceType:Handheld\n "
                    "\n graphicsDeviceID:") == 0) {
      facts = true;
      EXPECT_EQ(c.rect, (engine::GuiRect{10, 10, 1900, 1060}));
      EXPECT_NE(c.text.find("\n supportsShadows:False"), std::string::npos);
    }
  EXPECT_TRUE(facts);
}

TEST_F(DevYard, TheConfigFetchLogsTheServedRecordWithLevelTwentyFive) {
  CreatureServer server;
  world.settings().set("devConfigUrl", server.url("/Games/JSON/Creature.json"));
  // The answer lands the frame after it is asked for, however slow the loopback.
  world.settings().set("webWaitForAnswers", "true");
  load();
  auto* config = world.find("Config")->get<GetConfig>();
  ASSERT_TRUE(until([&] { return config->creature.Level == 25; }, 5));
  EXPECT_TRUE(logged("Marsh \"Ogre\""));
  EXPECT_TRUE(logged(R"({"Name":"Marsh \"Ogre\"","Level":25,"stats":[4,{"hp":9}]})"));
}

TEST_F(DevYard, WithoutAConfigAddressNothingIsFetched) {
  load();
  seconds(1);
  EXPECT_TRUE(world.service<engine::WebClient>().requested().empty());
  EXPECT_EQ(world.find("Config")->get<GetConfig>()->creature.Level, 0);
}

}  // namespace
