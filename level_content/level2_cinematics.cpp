#include "level_content/level2_cinematics.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/kits/screen_fader.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/level_ending.h"
#include "level_flow/hud_script.h"
#include "player/controller_3d_example.h"

namespace {
constexpr float kLookDownPitch = -30;
}

void Level2Cinematics::StartCinematics() {
  // The scene is this cut from its first frame: its win is the level's end.
  if (!level_ending::hold(world())) return;
  if (Controller3DExample* controller = playerController.get()) controller->JamJoystick = true;
  // Set before the routine starts, because tiltCamera loops only while this flag holds.
  adjustRotation = true;
  adjustPosition = true;
  start_routine(tiltCamera());
  invoke("FadeInn", 12);
}

engine::Routine Level2Cinematics::tiltCamera() {
  co_await engine::wait_seconds(1);
  if (engine::Camera* camera = playerCamera.get()) camera->far_clip_plane = 100;
  co_await engine::wait_seconds(1);
  while (adjustRotation) {
    co_await engine::end_of_frame();
    engine::GameObject* cam = playerCam.get();
    if (!cam) co_return;
    engine::Vec3 e = cam->transform().local_euler_angles();
    // Each frame covers delta_time of the angle left, so the tilt slows near the target: from 0, a
    // 0.02 s frame moves it by -0.6.
    e.x = engine::mathf::lerp_angle(e.x, kLookDownPitch, world().time().delta_time());
    cam->transform().set_local_euler_angles(e);
    // Angles read back in [0, 360): -30 comes back as 330.
    const float pitch = cam->transform().local_euler_angles().x;
    // delta_angle treats 330 and -30 as equal; a plain subtraction would give 360 and the loop
    // would not end.
    if (std::fabs(engine::mathf::delta_angle(pitch, kLookDownPitch)) <= 1) adjustRotation = false;
  }
}

void Level2Cinematics::FadeInn() {
  if (engine::ScreenFader* fader = camFade.get()) fader->fade_to(engine::Color::black(), 2);
  // Waits out the 2 s fade so that the swap happens behind a black screen.
  invoke("PlayerReposition", 2);
}

void Level2Cinematics::PlayerReposition() {
  level_ending::show(dummyPlayer, true);
  level_ending::show(player, false);
  invoke("FadeOutt", 1);
  invoke("LevelComplete", 2);
}

void Level2Cinematics::FadeOutt() {
  if (engine::ScreenFader* fader = camFade.get()) fader->fade_to(engine::Color::clear(), 2);
}

void Level2Cinematics::LevelComplete() {
  if (HudScript* hud = hudScript.get()) hud->lvlComplete();
}
