#include "content/scenes/dev_yard.h"

#include "core/get_config.h"
#include "core/label_transform.h"
#include "core/rect_script.h"
#include "core/screenshot_script.h"
#include "core/system_info_label.h"
#include "core/test_world_labels.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace content {

void build_dev_yard(engine::World& world) {
  engine::GameObject* cam = world.create("Camera");
  cam->set_tag("MainCamera");
  cam->add<engine::Camera>();

  engine::GameObject* marker = world.create("Marker");
  marker->transform().set_position({0, 0, 10});
  auto* label = marker->add<LabelTransform>();
  label->relativeCamera = cam;
  label->offsetScreen = {-150, 0};
  label->text = "Marker";

  engine::GameObject* warrior = world.create("Warrior");
  warrior->transform().set_position({2, -1, 12});
  engine::GameObject* hand = world.create("RightHand", &warrior->transform());
  engine::GameObject* sword = world.create("Sword", &hand->transform());
  sword->add<LabelTransform>()->text = "Sword";
  auto* hints = world.create("WorldLabels")->add<TestWorldLabels>();
  hints->sword = sword;
  hints->warrior = warrior;
  hints->relativeCamera = cam;

  engine::GameObject* aim = world.create("AimBox");
  auto* rect = aim->add<RectScript>();
  rect->width = 400;
  rect->height = 300;
  rect->cubePos = marker;

  world.create("SystemInfo")->add<ZZSystemInfo>();
  world.create("Screenshots")->add<ScreenshotScript>();
  world.create("Config")->add<GetConfig>();
}

}  // namespace content
