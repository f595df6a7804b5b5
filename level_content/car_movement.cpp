/*
 * Runs the car's arrival and departure as two chains of timed calls, frame routines and path
 * events. StartCarComing leads through sweepCamera to the incoming path, whose end opens the door
 * and sends the driver walking; CarGoingStart leads through the fade and RobCar to the outgoing
 * path, whose end declares the win. Two flags in Constants let each chain run once per start. The
 * hero's joystick is jammed at the head of each chain and must be released at its end.
 */
#include "level_content/car_movement.h"

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/kits/camera_path_animator.h"
#include "engine/kits/screen_fader.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/level_car.h"
#include "level_content/level_ending.h"
#include "player/controller_3d_example.h"

namespace {

// The object is activated and the path enabled before play is called; a path that is already
// playing by then is not started again.
void switchOn(const engine::Ref<engine::CameraPathAnimator>& path) {
  if (engine::CameraPathAnimator* p = path.get()) {
    p->game_object().set_active(true);
    p->set_enabled(true);
    if (!p->is_playing()) p->play();
  }
}

}  // namespace

void CarMovement::start() {
  if (Constants::Selected_Level != Constants::CarComingLevel) return;
  // The path events hold a Ref instead of a bare pointer, so a handler that fires after this
  // component is gone finds null and does nothing.
  engine::Ref<CarMovement> self(this);
  auto on = [self](void (CarMovement::*step)()) {
    return [self, step] {
      if (CarMovement* me = self.get()) (me->*step)();
    };
  };
  if (engine::CameraPathAnimator* in = CarComing.get()) {
    comingStarted_ = in->on_started.add(on(&CarMovement::StartJourney));
    comingEnded_ = in->on_finished.add(on(&CarMovement::CarLoop1End));
  }
  if (engine::CameraPathAnimator* out = CarGoing.get()) {
    goingStarted_ = out->on_started.add(on(&CarMovement::StartJourney));
    goingEnded_ = out->on_finished.add(on(&CarMovement::RechDestination));
  }
  // Arms both chains again; StartCarComing and CarGoingStart each clear their own flag on use, so
  // a repeated hint cannot restart a running scene.
  Constants::CanCarCome = true;
  Constants::CanCarGo = true;
}

void CarMovement::on_destroy() {
  if (engine::CameraPathAnimator* in = CarComing.get()) {
    in->on_started.remove(comingStarted_);
    in->on_finished.remove(comingEnded_);
  }
  if (engine::CameraPathAnimator* out = CarGoing.get()) {
    out->on_started.remove(goingStarted_);
    out->on_finished.remove(goingEnded_);
  }
}

void CarMovement::jamHero(bool jam) {
  if (engine::GameObject* hero = player.get())
    if (auto* controller = hero->get<Controller3DExample>()) controller->JamJoystick = jam;
}

void CarMovement::spinWheels(bool on) {
  if (LevelCar* car = carData.get()) car->rotateWheel = on;
}

void CarMovement::StartCarComing() {
  // The level's first hint only counts; the car comes with the second.
  if (hintCount > 0 && Constants::CanCarCome) {
    jamHero(true);
    Constants::CanCarCome = false;
    if (LevelCar* car = carData.get()) car->game_object().set_active(true);
    invoke("HudOff", 1);
    start_routine(sweepCamera());
  }
  hintCount += 1;
}

// Turns the camera by 1 a frame for 130 frames, 130 in all, so the length of the sweep depends on
// the frame rate: about 2.2 s at 60 frames a second. The car sets off 1 s after that.
engine::Routine CarMovement::sweepCamera() {
  for (int i = 0; i < 130; ++i) {
    if (engine::GameObject* cam = CAM.get()) cam->transform().rotate({0, 1, 0});
    co_await engine::next_frame();
  }
  co_await engine::wait_seconds(1);
  if (engine::AudioSource* sound = carSound.get()) sound->play();
  switchOn(CarComing);
}

void CarMovement::StartJourney() {
  spinWheels(true);
}

// The hero gets his joystick back after 2 s through ChangeCamera, while the door and the driver
// carry on by themselves in openDoor.
void CarMovement::CarLoop1End() {
  spinWheels(false);
  invoke("ChangeCamera", 2);
  if (engine::Animator* anim = driverAnimator.get()) anim->set_trigger("exitCar");
  if (engine::AudioSource* sound = carSound.get()) sound->volume = 0.5f;
  start_routine(openDoor());
}

void CarMovement::ChangeCamera() {
  level_ending::show(carCamera, false);
  jamHero(false);
}

engine::Routine CarMovement::openDoor() {
  for (int i = 0; i < 70; ++i) {
    if (engine::GameObject* door = carDoor.get()) door->transform().rotate({0, 0, 1});
    co_await engine::next_frame();
  }
  co_await engine::wait_seconds(1);
  // The driver steps out sideways before he walks.
  for (int i = 0; i < 10; ++i) {
    // Ten steps of 0.1 make 1 unit against the driver's right. The vector is his own side
    // direction, hence the move in world space.
    if (engine::GameObject* man = driver.get())
      man->transform().translate(man->transform().right() * -0.1f, engine::Space::World);
    co_await engine::next_frame();
  }
  invoke("AllowToMove", 2);
}

void CarMovement::AllowToMove() {
  level_ending::show(hud, true);
  // Detached from his parent before he walks, so that later movement of the car does not carry him
  // along.
  if (engine::GameObject* man = driver.get()) man->transform().set_parent(nullptr);
  if (engine::Animator* anim = driverAnimator.get()) anim->set_bool("is_walking", true);
  engine::NavMeshAgent* legs = agent.get();
  engine::GameObject* spot = driverTarget.get();
  if (legs && spot) legs->set_destination(spot->transform().position());
}

void CarMovement::HudOff() {
  level_ending::show(hud, false);
}

// Counted from this call: the HUD goes at 1 s, the figures and cameras are swapped at 1.5 s during
// the fade, the overlay clears at 3 s and RobCar runs at 4 s.
void CarMovement::CarGoingStart() {
  if (!Constants::CanCarGo) return;
  jamHero(true);
  Constants::CanCarGo = false;
  if (LevelCar* car = carData.get()) car->game_object().set_active(true);
  invoke("HudOff", 1);
  if (engine::ScreenFader* fader = camFade.get()) fader->fade_to(engine::Color::black(), 3);
  invoke("SwitchCam", 1.5f);
  invoke("FadeInn", 3);
}

void CarMovement::SwitchCam() {
  level_ending::show(dummyPlayer, true);
  level_ending::show(player, false);
  level_ending::show(CameraExterior, false);
  level_ending::show(exitCam, true);
}

void CarMovement::FadeInn() {
  if (engine::ScreenFader* fader = camFade.get()) fader->set_overlay(engine::Color::clear());
  invoke("RobCar", 1);
}

void CarMovement::RobCar() {
  // The driver may still be on his way to his spot, so he is halted before his reaction plays.
  if (engine::NavMeshAgent* legs = agent.get()) legs->is_stopped = true;
  if (engine::Animator* anim = driverAnimator.get()) anim->set_trigger("luggageIsGone");
  start_routine(closeDoor());
}

engine::Routine CarMovement::closeDoor() {
  // Undoes openDoor's turn exactly, 70 steps of 1 the other way; the two counts must stay equal
  // for the door to shut.
  for (int i = 0; i < 70; ++i) {
    if (engine::GameObject* door = carDoor.get()) door->transform().rotate({0, 0, -1});
    co_await engine::next_frame();
  }
  co_await engine::wait_seconds(2);
  // Back to full volume after CarLoop1End halved it for the parked car.
  if (engine::AudioSource* sound = carSound.get()) sound->volume = 1;
  switchOn(CarGoing);
}

// Ends the departure: the HUD, hidden since CarGoingStart, returns before the win is declared, and
// the joystick is freed last.
void CarMovement::RechDestination() {
  spinWheels(false);
  level_ending::show(hud, true);
  level_ending::declare_win(world(), nullptr);
  jamHero(false);
}
