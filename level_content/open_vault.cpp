/*
 * Runs the vault scene from the hero's touch. The collision stores where he stood, jams his stick
 * and starts two timed strands, the vault's animation and the camera's turn. OpenDoorEvent starts
 * a third, which swings the door frame by frame, then frees the stick and clears lookAtVault, the
 * flag that lets update pin him. On the bank level that strand goes on to the timer, the alarm and
 * the endless light routine.
 */
#include "level_content/open_vault.h"

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/render/light.h"
#include "engine/scene/world.h"
#include "level_flow/hud_script.h"
#include "player/controller_3d_example.h"
#include "player/follow.h"

namespace {

constexpr float kVaultAnimSeconds = 4;
constexpr float kCameraWaitSeconds = 3;
// The camera turns one degree a frame, so these counts are also degrees: 180 is a half turn, and
// the time it takes depends on the frame rate.
constexpr int kCameraTurnFrames = 180;
constexpr int kBankCameraTurnFrames = 100;
constexpr float kDoorWaitSeconds = 4.5f;
constexpr int kDoorFrames = 200;
constexpr float kDoorOpenAngle = 100;

}  // namespace

void OpenVault::register_methods(engine::MethodTable<OpenVault>& m) {
  m.add("OpenDoorEvent", &OpenVault::OpenDoorEvent);
  m.add("MovePlayerToPlaceBomb", &OpenVault::MovePlayerToPlaceBomb);
  m.add("PlayerOpenVault", &OpenVault::PlayerOpenVault);
  m.add("PlayAnim", &OpenVault::PlayAnim);
}

void OpenVault::jam(bool on) {
  engine::GameObject* hero = player.get();
  // MovePlayerToPlaceBomb can jam the stick before any touch has filled in player, hence the
  // search by tag.
  if (!hero) hero = world().find_with_tag(Constants::MORLUN_TAG_PLAYER);
  if (auto* controller = hero ? hero->get<Controller3DExample>() : nullptr)
    controller->JamJoystick = on;
}

void OpenVault::on_collision_enter(const engine::Collision& c) {
  if (!c.game_object || !c.game_object->compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  // With its own collider off, the vault can't be touched again and restart the scene.
  if (auto* own = game_object().get<engine::Collider>()) own->set_enabled(false);
  collider = c.collider;
  if (!player) player = c.game_object;
  heldAt_ = c.game_object->transform().local_position();
  jam(true);
  if (!playerAnimator) playerAnimator = c.game_object->get<engine::Animator>();
  if (engine::Animator* a = playerAnimator.get()) a->set_trigger("openVault");
  invoke("PlayAnim", kVaultAnimSeconds);
  start_routine(turnCamera());
}

void OpenVault::PlayAnim() {
  if (engine::Animator* a = vaultAnimator.get()) a->set_trigger("open");
}

engine::Routine OpenVault::turnCamera() {
  Follow* follow = CAM ? CAM->get<Follow>() : nullptr;
  // Follow has to be off while the routine turns the camera by hand; it comes back on a second
  // after the last step.
  if (follow) follow->set_enabled(false);
  co_await engine::wait_seconds(kCameraWaitSeconds);
  const int frames =
      Constants::Selected_Level == Constants::bankLevel ? kBankCameraTurnFrames : kCameraTurnFrames;
  for (int i = 0; i < frames; ++i) {
    if (engine::GameObject* cam = CAM.get())
      cam->transform().rotate(engine::Vec3{0, -1, 0}, engine::Space::Self);
    co_await engine::next_frame();
  }
  co_await engine::wait_seconds(1);
  if (CAM)
    if (auto* f = CAM->get<Follow>()) f->set_enabled(true);
}

void OpenVault::update() {
  // The touch fills in collider, so a null one means that there is no held position yet.
  if (!lookAtVault || !collider) return;
  if (engine::GameObject* hero = player.get()) hero->transform().set_local_position(heldAt_);
}

void OpenVault::OpenDoorEvent() {
  start_routine(openDoor());
}

engine::Routine OpenVault::openDoor() {
  co_await engine::wait_seconds(kDoorWaitSeconds);
  for (int i = 0; i < kDoorFrames; ++i) {
    if (engine::GameObject* door = vault.get()) {
      engine::Vec3 e = door->transform().local_euler_angles();
      // Each step covers a share of the angle left equal to the frame time, so the door slows as
      // it nears 100 degrees. With 0.02 s frames it goes 0, 2, 3.96 and stands near 98 after 200
      // steps.
      e.z = engine::mathf::lerp_angle(e.z, kDoorOpenAngle, world().time().delta_time());
      door->transform().set_local_euler_angles(e);
    }
    co_await engine::next_frame();
  }
  jam(false);
  lookAtVault = false;
  if (Constants::Selected_Level != Constants::bankLevel) co_return;
  // The shared flag keeps a countdown that is already showing from being started twice.
  if (!Constants::isTimerShown) {
    Constants::isTimerShown = true;
    if (timer) timer->set_active(true);
    if (HudScript* hud = HUD.get()) hud->start_routine("startTimer");
  }
  if (engine::AudioSource* alarm = bankAlerm.get()) alarm->play();
  start_routine(alertLight());
}

engine::Routine OpenVault::alertLight() {
  while (true) {
    if (engine::Light* l = light.get()) l->color = engine::Color::white();
    co_await engine::wait_seconds(1);
    if (engine::Light* l = light.get()) l->color = engine::Color::red();
    co_await engine::wait_seconds(1);
  }
}

void OpenVault::MovePlayerToPlaceBomb() {
  jam(true);
  if (engine::Animator* a = playerAnimator.get()) a->set_trigger("bombPlant");
}

void OpenVault::PlayerOpenVault() {
  if (engine::Animator* a = playerAnimator.get()) a->set_trigger("openVault");
}
