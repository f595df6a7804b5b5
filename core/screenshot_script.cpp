/*
 * Polls Space on each update and requests one numbered capture per press.
 */
#include "core/screenshot_script.h"

#include <string>

#include "engine/input/input.h"
#include "engine/net/screen_capture.h"
#include "engine/scene/world.h"

void ScreenshotScript::update() {
  if (!world().service<engine::Input>().get_key_down(engine::KeyCode::Space)) return;
  world().service<engine::ScreenCapture>().capture_screenshot("screenshot" + std::to_string(count) +
                                                              ".png");
  // Raised after the name is built, so an initial count of 0 gives number 0.
  ++count;
}
