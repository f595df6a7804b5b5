#include "level_content/door_unlocking.h"

#include <string>

#include "core/constants.h"
#include "enemies/civilian.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/world.h"
#include "engine/tween/itween.h"
#include "engine/ui/text_mesh.h"
#include "level_content/key_and_lock_pick.h"
#include "level_content/level7_escape_point.h"
#include "level_flow/key_popup.h"

namespace {

constexpr float kUnlockedTextSeconds = 2;
constexpr int kRiotEscapeLevel = 7;

// The hero stands in a key lock's volume (a fence's volume offers the file, not a key).
bool atKeyLock(engine::World& world) {
  for (KeyAndLockPick* lock : world.find_objects_of_type<KeyAndLockPick>())
    if (lock->is_PlayerCollide) return true;
  return false;
}

}  // namespace

void DoorUnlocking::register_methods(engine::MethodTable<DoorUnlocking>& m) {
  m.add("OpenTheDoor", &DoorUnlocking::OpenTheDoor);
  m.add("HideDoorUnlocked", &DoorUnlocking::HideDoorUnlocked);
}

void DoorUnlocking::start() {
  engine::ITween::scale_to(game_object(), {{"scale", engine::Vec3{1.1f, 1.1f, 1.1f}},
                                           {"time", 0.5f},
                                           {"islocal", true},
                                           {"looptype", "pingPong"}});
}

void DoorUnlocking::update() {
  if (engine::TextMesh* count = No_of_key.get()) count->text = std::to_string(Constants::NoOfKeys);
}

void DoorUnlocking::OpenTheDoor() {
  if (!Constants::InDoorCollider || Constants::NoOfKeys <= 0 || !atKeyLock(world())) return;
  Constants::InDoorCollider = false;
  Constants::NoOfKeys -= 1;
  if (engine::TextMesh* text = DoorUnlockedText.get(); text && !text->game_object().active_self()) {
    text->game_object().set_active(true);
    invoke("HideDoorUnlocked", kUnlockedTextSeconds);
  }
  if (engine::AudioSource* sound = DoorOpened.get()) sound->play();
  for (engine::GameObject* door : world().find_all_with_tag("LockedDoor"))
    if (auto* popup = door->get<keyPopup>(); popup && popup->Destroyable) door->set_active(false);
  if (Constants::NoOfKeys <= 0) game_object().set_active(false);
  Constants::DoorOpened = true;
  if (engine::GameObject* partner = PlayerPartner.get()) {
    if (auto* agent = partner->get<engine::NavMeshAgent>()) agent->set_enabled(true);
    if (auto* civilian = partner->get<Civilian>()) civilian->ismovingPartnerLevel = true;
  }
  if (Constants::SelectedGameMode == Constants::GAME_MODE::RIOT &&
      Constants::Selected_Level == kRiotEscapeLevel)
    if (engine::GameObject* holder = world().find_with_tag("Level7"))
      if (auto* escape = holder->get<level7EscapePoint>()) escape->EnableEscapePoint();
}

void DoorUnlocking::HideDoorUnlocked() {
  if (engine::TextMesh* text = DoorUnlockedText.get()) text->game_object().set_active(false);
}

void DoorUnlocking::playSound(const engine::ClipRef& clip) {
  if (!clip) return;
  if (auto* source = game_object().get<engine::AudioSource>()) source->play_one_shot(clip);
}
