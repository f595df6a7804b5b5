// A small menu scene run headless: the driver presses buttons by name, a
// binding slides a panel out with a table-driven move, and the move's
// completion message hides the panel.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/tween/itween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "tests/support/scene_fixture.h"

namespace {

using engine::Vec3;

class ShopPanel : public engine::Behaviour<ShopPanel> {
 public:
  int closed = 0;
  void Close() {
    engine::ITween::stop(game_object());
    engine::ITween::move_to(game_object(), {{"position", Vec3{0, -600, 0}},
                                            {"time", 0.7f},
                                            {"islocal", true},
                                            {"easetype", "linear"},
                                            {"oncomplete", "disable"}});
  }
  void disable() {
    ++closed;
    game_object().set_active(false);
  }
  static void register_methods(engine::MethodTable<ShopPanel>& m) {
    m.add("Close", &ShopPanel::Close);
    m.add("disable", &ShopPanel::disable);
  }
};

void build_menu(engine::World& w) {
  auto* canvas = w.create("Canvas");
  canvas->add<engine::Canvas>();
  auto* shop = w.create("Shop", &canvas->transform());
  shop->add<ShopPanel>();
  auto* title = w.create("Title", &shop->transform());
  title->add<engine::Text>()->text = "SHOP";
  auto* close = w.create("Close", &shop->transform());
  close->add<engine::Button>()->bind(shop, "Close");
}

class MenuSceneTest : public vtest::SceneTest {
 protected:
  void SetUp() override {
    world.register_scene("Menu", 0, build_menu);
    world.load_scene("Menu");
    frames(1);
  }
  void tap(const std::string& name) {
    world.service<engine::Input>().queue({0, engine::InputKind::UiPress, name});
  }
};

TEST_F(MenuSceneTest, TappingCloseSlidesTheShopAwayAndHidesIt) {
  auto* shop = world.find("Canvas/Shop");
  ASSERT_NE(shop, nullptr);
  tap("Shop/Close");
  frames(1);  // the press lands at the start of this frame; the move starts with it
  EXPECT_TRUE(engine::ITween::is_tweening(*shop));
  seconds(0.35);
  EXPECT_NEAR(shop->transform().local_position().y, -300, 1e-3);
  tap("Close");  // a second tap mid-slide restarts the move from where it stands
  frames(1);
  seconds(0.35);
  EXPECT_NEAR(shop->transform().local_position().y, -450, 1e-3);
  EXPECT_EQ(shop->get<ShopPanel>()->closed, 0);
  seconds(0.35);
  EXPECT_FALSE(shop->active_self());
  EXPECT_EQ(shop->get<ShopPanel>()->closed, 1);
  EXPECT_EQ(shop->transform().local_position(), (Vec3{0, -600, 0}));
  // Hidden now, so its button no longer answers.
  EXPECT_FALSE(world.service<engine::UiSystem>().press("Close"));
}

}  // namespace
