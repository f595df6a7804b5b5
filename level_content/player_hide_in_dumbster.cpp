/*
 * Ends the level when the hero touches the dumpster. Both contact callbacks lead to hide, which
 * checks hero and level, jams the joystick and starts everything that follows on timers. The lid's
 * two swings are runs of one routine sharing `lerpCoBool`: a run clears it on arrival to leave its
 * loop, then sets it again for the next.
 */
#include "level_content/player_hide_in_dumbster.h"

#include <cmath>

#include "core/constants.h"
#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "level_content/level_ending.h"
#include "level_flow/hud_script.h"
#include "player/controller_3d_example.h"

void PlayerHideInDumbster::on_collision_enter(const engine::Collision& contact) {
  if (contact.game_object) hide(*contact.game_object);
}

void PlayerHideInDumbster::on_trigger_enter(engine::Collider& other) {
  hide(other.game_object());
}

void PlayerHideInDumbster::hide(engine::GameObject& hero) {
  if (!level_ending::is_hero(hero) || Constants::Selected_Level != level) return;
  // Asked for after the hero and level tests, so a contact that does not count never takes the
  // hold.
  if (!level_ending::hold(world())) return;
  if (auto* controller = hero.get<Controller3DExample>()) controller->JamJoystick = true;
  hero.transform().look_at(transform().position());
  start_routine(OpenDumbsterDoor(80, 0.8f));
  player = &hero;
  // With its own colliders off, the dumpster gets no further contact that could start the ending
  // again.
  for (engine::Collider* c : game_object().get_all<engine::Collider>()) c->set_enabled(false);
  playerAnimator = hero.get<engine::Animator>();
  if (engine::Animator* animator = playerAnimator.get()) animator->set_trigger("hideInDumbster");
  // The swings must not overlap, as they share a flag. From shut, the opening comes within 1
  // degree of 80 about 0.9 s after its 0.8 s delay, well before 3 s.
  start_routine(OpenDumbsterDoor(0, 3));
  invoke("ShowLevelComplete", 3);
}

void PlayerHideInDumbster::PlayerHide() {
  if (engine::GameObject* hero = player.get()) hero->transform().look_at(transform().position());
}

engine::Routine PlayerHideInDumbster::OpenDumbsterDoor(float angle, float delay) {
  co_await engine::wait_seconds(delay);
  while (lerpCoBool) {
    engine::GameObject* door = dumbsterDoor.get();
    if (!door) break;
    engine::Vec3 e = door->transform().local_euler_angles();
    // Covers a share of the angle left: at 0.02 s a frame that is a tenth, so 8 degrees of the
    // first 80, then 7.2.
    e.z = engine::mathf::lerp_angle(e.z, angle, 5 * world().time().delta_time());
    door->transform().set_local_euler_angles(e);
    // Read back as an angle: a lid shut at 0 reads 359.6 as well as 0.4.
    const float z = door->transform().local_euler_angles().z;
    if (std::fabs(engine::mathf::delta_angle(z, angle)) <= 1) lerpCoBool = false;
    co_await engine::end_of_frame();
  }
  // Also reached when the door is missing, so the flag is ready for the next run either way.
  lerpCoBool = true;
  co_await engine::wait_seconds(1);
}

void PlayerHideInDumbster::ShowLevelComplete() {
  if (HudScript* hud = hudScript.get()) hud->lvlComplete();
}
