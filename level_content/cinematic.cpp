/*
 * Plays the opening scene as a chain of delayed calls. StartCinematic sets the stage,
 * EnableCamMove turns on the camera path, and AllowPlayerToEnter sends the figure walking while a
 * tween moves the camera. The end of that tween starts the sign's sparks, glow and drop, after
 * which FadeOut darkens the screen, CinematicsEnd swaps the cameras and FadeInn hands over to the
 * HUD. Meanwhile update watches for the figure's arrival.
 */
#include "level_content/cinematic.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/kits/screen_fader.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "level_content/level_ending.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/hud_script.h"

namespace {
constexpr float kSparkFor = 0.8f;
constexpr float kGlowBlink = 0.1f;
}  // namespace

void Cinematic::start() {
  level_ending::show(playerMesh, false);
  StartCinematic();
}

void Cinematic::StartCinematic() {
  level_ending::show(groundFloor, true);
  level_ending::show(exterior, true);
  level_ending::show(HUD, false);
  invoke("EnableCamMove", kCamMoveAfter);
  level_ending::show(fastTutorial, true);
  level_ending::show(playerCam, false);
}

void Cinematic::update() {
  if (engine::NavMeshAgent* a = playerAgent.get();
      a && isPlayerMove && a->remaining_distance() < kArrived) {
    world().log().error("stopPlayer");
    isPlayerMove = false;
    if (engine::Animator* anim = playerAnimator.get()) anim->set_trigger("playIdle");
  }
  if (camRotate) CamRotateAroundPlayer();
}

void Cinematic::CamRotateAroundPlayer() {
  engine::GameObject* cam = cinematicCam.get();
  engine::NavMeshAgent* figure = playerAgent.get();
  if (!cam || !figure) return;
  // The angle is the frame's time in seconds, which keeps the turning speed the same at any frame
  // rate.
  cam->transform().rotate_around(figure->transform().position(), engine::Vec3::up(),
                                 world().time().delta_time());
}

void Cinematic::EnableCamMove() {
  level_ending::show(camPath, true);
  invoke("AllowPlayerToEnter", kEnterAfter);
}

void Cinematic::AllowPlayerToEnter() {
  if (engine::Animator* a = playerAnimator.get()) a->set_enabled(true);
  if (engine::NavMeshAgent* a = playerAgent.get())
    if (engine::GameObject* to = playerTarget.get()) a->set_destination(to->transform().position());
  engine::GameObject* cam = cinematicCam.get();
  if (engine::GameObject* to = camTarget.get(); cam && to)
    engine::Tweens::move(*cam, to->transform().local_position(), upTime).set_on_complete([this] {
      HotelEntryEffect();
    });
  invoke("DelayMove", 1);
  invoke("PlayHowling", 2);
  start_routine(tilt());
}

// Runs 1 s after the destination was set, so a distance read before the figure has got going
// cannot pass for an arrival.
void Cinematic::DelayMove() {
  level_ending::show(playerCam, false);
  isPlayerMove = true;
}

void Cinematic::PlayHowling() {
  if (engine::AudioSource* s = howling.get()) s->play();
}

// The camera lifts its gaze toward the horizon; the angle is read a bounded
// number of times, so a camera that starts looking far down does not keep
// the routine going for minutes.
engine::Routine Cinematic::tilt() {
  co_await engine::wait_seconds(2);
  for (int read = 0; read < kTiltReads; ++read) {
    engine::GameObject* cam = cinematicCam.get();
    if (!cam) co_return;
    engine::Vec3 e = cam->transform().local_euler_angles();
    // The angle is read back from the transform each frame, and the routine ends at the first
    // reading above kTiltTop or after kTiltReads steps.
    if (e.x > kTiltTop) co_return;
    e.x += kTiltStep;
    cam->transform().set_local_euler_angles(e);
    co_await engine::end_of_frame();
  }
}

void Cinematic::HotelEntryEffect() {
  level_ending::show(fastTutorial, false);
  // PlayTutorialFast may have left the time scale at 2, so it returns to 1 before the sign scene.
  world().time().set_time_scale(1);
  start_routine(sign());
}

// Switching off only hides the spark; a sound already begun is not stopped.
void Cinematic::sparkOn(bool on) {
  level_ending::show(spark, on);
  if (engine::AudioSource* s = sparkSound.get(); s && on) s->play();
}

// Sparks twice for 0.8 s with a 0.8 s gap. The second spark comes about 1.8 s in, together with
// the drop and the glow, and goes out at about 2.6 s.
engine::Routine Cinematic::sign() {
  co_await engine::wait_seconds(0.2f);
  co_await engine::end_of_frame();
  sparkOn(true);
  co_await engine::wait_seconds(kSparkFor);
  sparkOn(false);
  co_await engine::wait_seconds(kSparkFor);
  sparkOn(true);
  start_routine(signDrop());
  start_routine(glowing());
  co_await engine::wait_seconds(kSparkFor);
  sparkOn(false);
}

// Each blink takes 0.2 s, half dark and half lit, and the glow is left off at the end.
engine::Routine Cinematic::glowing() {
  for (int i = 0; i < kGlows; ++i) {
    co_await engine::wait_seconds(kGlowBlink);
    level_ending::show(glow, true);
    co_await engine::wait_seconds(kGlowBlink);
    level_ending::show(glow, false);
  }
}

engine::Routine Cinematic::signDrop() {
  co_await engine::end_of_frame();
  if (engine::Animator* a = motelName.get()) a->set_trigger("drop");
  // Leaves the sign 1 s to fall before the fade; by then the second spark, which lasts 0.8 s, is
  // out.
  co_await engine::wait_seconds(1);
  FadeOut();
}

void Cinematic::FadeOut() {
  if (engine::ScreenFader* f = camFade.get()) f->fade_to(engine::Color::black(), kFade);
  // The swap at 2 s must come before the fade back at 4 s, so that the cameras change while the
  // screen is dark.
  invoke("CinematicsEnd", 2);
  invoke("FadeInn", 4);
}

void Cinematic::CinematicsEnd() {
  level_ending::show(playerCam, true);
  level_ending::show(playerMesh, true);
  level_ending::show(cinematicCam, false);
  level_ending::show(exterior, false);
}

void Cinematic::FadeInn() {
  if (engine::ScreenFader* f = camFade.get()) f->fade_to(engine::Color::clear(), kFade);
  level_ending::show(HUD, true);
  if (HudScript* hud = hudScript.get())
    if (AnimateTweenUsingPositionArray* panel = hud->beginScreen.get()) panel->InAnimation();
  // Comes last, since switching off its own object also ends the updates of this component.
  game_object().set_active(false);
}

void Cinematic::PlayTutorialFast() {
  world().time().set_time_scale(2);
}

void Cinematic::PlayTutorialNormal() {
  world().time().set_time_scale(1);
}
