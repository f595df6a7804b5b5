/*
 * Plays the whole scene from one routine begun in start. Tweens run beside it while its waits set
 * the pace, so changing a wait shifts the later beats but not a tween already under way. With time
 * at 2 the waits add up to 19 s before loadGamePlayScene.
 */
#include "level_content/princess_cinematics.h"

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/animation/animator.h"
#include "engine/kits/screen_fader.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "level_content/evil_cinematics_actions.h"

namespace {
constexpr float kSwingTo = 560;  // a turn and a half round her
constexpr float kFallDepth = 0.1f;
constexpr float kFadeSeconds = 5;
}  // namespace

void PrincessCinematics::start() {
  start_routine(cameraWork());
}

engine::Routine PrincessCinematics::cameraWork() {
  // The second entry is the goal and the first is not read; the zoom starts from the camera's
  // current view and by default heads for 60 over 2 s.
  if (engine::Camera* cam = Cam.get(); cam && camFieldOfView.size() > 1) {
    // A Ref is captured instead of the pointer so that each tween step can check the camera is
    // still there.
    engine::Ref<engine::Camera> camera = cam;
    engine::Tweens::value(game_object(), cam->field_of_view, camFieldOfView[1], time,
                          [camera](float v) {
                            if (engine::Camera* c = camera.get()) c->field_of_view = v;
                          })
        .set_ease(ease);
  }
  co_await engine::wait_seconds(time);
  if (engine::GameObject* parent = CamParent.get()) {
    engine::Ref<engine::GameObject> swung = parent;
    // A plain number is tweened, not an angle, so it can pass 360: from 0 it runs 560 degrees in 4
    // s.
    engine::Tweens::value(game_object(), parent->transform().euler_angles().y, kSwingTo, 2 * time,
                          [swung](float y) {
                            if (engine::GameObject* p = swung.get()) {
                              engine::Vec3 e = p->transform().euler_angles();
                              e.y = y;
                              p->transform().set_euler_angles(e);
                            }
                          })
        .set_ease(ease);
  }
  // By default these three waits give 1 + 3 + 3 = 7 s, so the 4 s swing ends 3 s before the
  // villain strikes.
  co_await engine::wait_seconds(0.5 * time);
  co_await engine::wait_seconds(time + 1);
  co_await engine::wait_seconds(3);
  if (EvilCinematicsActions* e = evil.get()) {
    e->PlayAnimation(EvilCinematicsActions::Animtypes::ACTION);
    e->enableFireEffect(true);
  }
  co_await engine::wait_seconds(5);
  PlayDeathAnimation();
  if (EvilCinematicsActions* e = evil.get()) {
    e->PlayAnimation(EvilCinematicsActions::Animtypes::IDLE);
    e->transform().look_at(transform().position());
  }
  co_await engine::wait_seconds(1);
  if (engine::Animator* a = Anim.get()) {
    engine::Transform& model = a->game_object().transform();
    model.set_position(model.position() - engine::Vec3(0, kFallDepth, 0));
  }
  co_await engine::wait_seconds(4);
  loadGamePlayScene();
}

void PrincessCinematics::PlayDeathAnimation() {
  if (engine::Animator* a = Anim.get()) a->set_integer("state", 4);
}

void PrincessCinematics::loadGamePlayScene() {
  // Chosen before the load because components read the level number as they start.
  Constants::Selected_Level = PreferenceManager::getEscapeLevel();
  if (engine::ScreenFader* f = fadeoverlay.get()) f->fade_to(engine::Color::black(), kFadeSeconds);
  Constants::Current_Scene = Constants::Android_Scene::GAMEPLAY;
  world().load_scene(kCastleScene);
  PreferenceManager::SetCineMaticHasPlayed();
}
