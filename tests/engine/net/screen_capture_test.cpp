// A screen capture lands as a PNG of the screen's size under the data folder.
#include "engine/net/screen_capture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/net/file_store.h"
#include "engine/net/image_info.h"
#include "engine/render/screen.h"
#include "tests/support/scene_fixture.h"

namespace {

namespace fs = std::filesystem;

class ScreenCaptureTest : public vtest::SceneTest {
 protected:
  ScreenCaptureTest() {
    root = fs::temp_directory_path() / ("vostrand-capture-" + std::to_string(::getpid()));
    fs::remove_all(root);
    world.settings().set("dataFolder", root.string());
  }
  ~ScreenCaptureTest() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(ScreenCaptureTest, WritesAPngOfTheScreenSize) {
  world.service<engine::Screen>().width = 320;
  world.service<engine::Screen>().height = 200;
  auto& capture = world.service<engine::ScreenCapture>();
  ASSERT_TRUE(capture.capture_screenshot("shot.png"));
  auto bytes = world.service<engine::FileStore>().read(engine::ScreenCapture::kFolder, "shot.png");
  ASSERT_TRUE(bytes.has_value());
  engine::ImageInfo info = engine::read_image_info(*bytes);
  EXPECT_EQ(info.format, engine::ImageFormat::Png);
  EXPECT_EQ(info.width, 320);
  EXPECT_EQ(info.height, 200);
  EXPECT_EQ(capture.captured(), std::vector<std::string>{"shot.png"});
}

TEST_F(ScreenCaptureTest, ARefusedNameWritesNothing) {
  auto& capture = world.service<engine::ScreenCapture>();
  EXPECT_FALSE(capture.capture_screenshot("../escape.png"));
  EXPECT_TRUE(capture.captured().empty());
  EXPECT_FALSE(fs::exists(root.parent_path() / "escape.png"));
}

}  // namespace
