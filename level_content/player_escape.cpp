/*
 * Answers the hero's trigger contacts by tag and turns them into pickups, messages, alarms and
 * damage. A flag set in start decides whether a contact runs through the whole list of tags or
 * only the computer room and the key count. Messages slide the panel in and queue PauseGame;
 * ResumeGame later sends the panel back and lets the game run. The handlers share small helpers
 * for sounds, effect copies, alarm and damage, which skip their work when a reference or component
 * is absent. Counts and the card are kept in `Constants`, outside this object.
 */
#include "level_content/player_escape.h"

#include "combat/health_controller.h"
#include "combat/weapon_collision_check.h"
#include "core/constants.h"
#include "core/methods.h"
#include "core/preference_manager.h"
#include "enemies/ai_controller.h"
#include "enemies/civilian.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/tween/itween.h"
#include "engine/ui/text_mesh.h"
#include "level_content/done_laser_blinking.h"
#include "level_content/tutorial_scripts.h"
#include "level_flow/animate_tween_using_position_array.h"
#include "level_flow/hint_desc.h"
#include "level_flow/hints_serial_activation.h"
#include "level_flow/tavrik_escape.h"
#include "player/attack_animation_event_reciever.h"

namespace {

// One value serves both the laser fence, when he has no card, and the sniper light.
constexpr float kHazardDamage = 110;
constexpr float kAlarmSeconds = 7;
constexpr float kDoorRayLength = 2;
constexpr float kSlidingDoorOpenY = -5;
constexpr float kCctvChaseDistance = 50;
constexpr float kCctvGuardDamage = 5;
constexpr float kGasGuardDistance = 12;
constexpr int kHintLineLength = 35;

// These texts carry their own line breaks and are shown as written; only hint texts go through
// ResolveTextSize with kHintLineLength.
constexpr const char* kCardMessage =
    "Great! You have found the Laser Card.\nNow you can pass through the \nlaser fences.";
constexpr const char* kWeaponMessage =
    "Congratulations! You are equiped with Weapon.\n Now, Weapon Hit would be more painful for "
    "\n your enemies.\n Beware of the Smart Cop.";
constexpr const char* kTimeBombMessage =
    "Great! Now you are equiped with \n Time Bomb.Follow the arrow to reach \n at blockage and "
    "press Time Bomb \n icon.Blockage will be removed.";
constexpr const char* kCctvMessage =
    "Be careful.\n There are CCTV cameras on the way.\n Avoid them to face some unexpected \n "
    "reactions from cops.";
constexpr const char* kLaserMessage =
    " Be careful.\n There are Laser Fences on the way.\n Cross it when it gets OFF. \n Otherwise "
    "it will kill you.";
constexpr const char* kGasMessage =
    "WOW! Now you are equiped with Gas Bomb.\n Place it near to cops group and run "
    "away.\nIt would badly hurt your enemies.";
constexpr const char* kKeyMessage =
    "Great! You have found the Key.\n Follow the arrow to reach locked door\n and press key "
    "icon.\n Door of freedom will be unlocked. ";

// An empty reference is passed over, so a scene may leave icons unset.
void show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->set_active(on);
}

// A fence switched off for the card holder, or on again once he has left it.
void switchFence(engine::GameObject& fence, bool on) {
  // The three parts are switched independently, and any the fence lacks is skipped.
  if (auto* blink = fence.get<DoneLaserBlinking>()) blink->set_enabled(on);
  if (auto* beam = fence.get<engine::MeshRenderer>()) beam->set_enabled(on);
  if (auto* glow = fence.get<engine::Light>()) glow->set_enabled(on);
}

}  // namespace

void PlayerEscape::register_methods(engine::MethodTable<PlayerEscape>& m) {
  // showMessage, hint and computerRoom start this one through invoke by its name, so the string
  // here and theirs must stay the same.
  m.add("PauseGame", &PlayerEscape::PauseGame);
  m.add("ResumeGame", &PlayerEscape::ResumeGame);
  m.add("updateEnemiesThreshould", &PlayerEscape::updateEnemiesThreshould);
  m.add("playSoundForAlarm", &PlayerEscape::playSoundForAlarm);
  m.add("hideKey", &PlayerEscape::hideKey);
}

void PlayerEscape::start() {
  // Looked up once: an objectives handler added after start would go unnoticed, and both would
  // answer the same contacts.
  besideObjectives_ = game_object().get<TavrikEscape>() != nullptr;
}

void PlayerEscape::update() {
  if (!besideObjectives_) openSlidingDoorAhead();
}

// Casts a ray 2 units ahead, and what it reports must itself carry the door's tag. The tween is
// asked for again on each frame the door is still ahead; its goal is a fixed local height of -5,
// not an offset, so repeats do not send the door further.
void PlayerEscape::openSlidingDoorAhead() {
  engine::RaycastHit hit;
  auto& physics = world().service<engine::PhysicsWorld>();
  if (!physics.raycast(transform().position(), transform().forward(), kDoorRayLength, hit)) return;
  engine::GameObject* door = hit.game_object();
  if (!door || !door->compare_tag("SlidingDoor")) return;
  engine::ITween::move_to(*door, {{"y", kSlidingDoorOpenY}, {"time", 1.0f}, {"islocal", true}});
}

// --- contacts ---------------------------------------------------------------------

void PlayerEscape::on_trigger_enter(engine::Collider& other) {
  engine::GameObject& object = other.game_object();
  if (besideObjectives_) {
    // The objectives handler plays the sound, copies the effect and hides the
    // key on this same contact; the count and the icon are ours.
    if (object.compare_tag("ComputerRoom")) computerRoom(object);
    if (object.compare_tag("Key")) {
      show(keyicon, true);
      Constants::NoOfKeys += 1;
    }
    return;
  }
  // Each test is independent: one object may answer to several in turn.
  if (object.compare_tag("LaserCard")) laserCard(object);
  // escapeCheckPoint clears `firsttime`, so later escape checkpoints are ignored.
  if (object.compare_tag(Constants::MORLUN_TAG_ESCAPE_CHECKPOINT) && firsttime)
    escapeCheckPoint(object);
  if (object.compare_tag("Hint")) hint(object);
  if (object.compare_tag("ComputerRoom")) computerRoom(object);
  if (object.compare_tag("initialCheckPoint")) initialCheckPoint(object);
  if (object.compare_tag("CCTVLight")) cctvLight();
  if (object.compare_tag("LaserFence")) laserFence(object, true);
  // Hurts at once without raising the alarm, whereas the CCTV light raises the alarm and does no
  // damage itself.
  if (object.compare_tag("SniperLight")) heroTakes(kHazardDamage);
  if (object.compare_tag("Key")) key(object);
  if (object.compare_tag("TimeBomb")) timeBomb(object);
  if (object.compare_tag("GasCylinder")) gasCylinder(object);
}

void PlayerEscape::on_trigger_exit(engine::Collider& other) {
  if (besideObjectives_) return;
  engine::GameObject& object = other.game_object();
  // Leaving a fence calls the same handler with false, which switches the fence back on.
  if (object.compare_tag("LaserFence")) laserFence(object, false);
  if (object.compare_tag("Hint")) show(HintIcon, false);
}

void PlayerEscape::laserCard(engine::GameObject& card) {
  card.set_active(false);
  // Read by laserFence: from now on a fence goes dark for him instead of hurting him.
  Constants::CardEquiped = true;
  show(CardIcon, true);
  showMessage(kCardMessage);
}

void PlayerEscape::escapeCheckPoint(engine::GameObject& checkpoint) {
  // Only the mesh is hidden and the object stays active; `firsttime` is what stops a second run.
  if (auto* mesh = checkpoint.get<engine::MeshRenderer>()) mesh->set_enabled(false);
  firsttime = false;
  if (Civilian* partner = wife.get()) partner->reachSafeArea();
}

// Takes its text from the touched object, so it does the panel work itself instead of calling
// showMessage. Without a HintDesc the panel still slides in and the game still pauses, but the old
// text stays.
void PlayerEscape::hint(engine::GameObject& hintObject) {
  Constants::ColorChangedVariable = true;
  if (AnimateTweenUsingPositionArray* panel = EquipPanel.get()) panel->MoveToPostion(0);
  playSound(CollectSound);
  if (auto* desc = hintObject.get<HintDesc>()) {
    if (engine::TextMesh* t = EquipedText.get())
      t->text = Constants::ResolveTextSize(desc->desc, kHintLineLength);
    // Kept until ResumeGame, which shows the shout icon and clears the flag. A hint without a
    // HintDesc leaves the earlier value in place.
    ShoutIconHint = desc->ShoutIconHint;
    desc->IsAcTive = false;
  }
  invoke("PauseGame", 1);
  hintObject.set_active(false);
  // A shout hint does not move the sequence on; any other hint advances it by one.
  if (!ShoutIconHint)
    if (HintsSerialActivation* sequence = CurrentHint.get()) sequence->currentHintnumber += 1;
}

// Reached with or without the objectives handler. The pause comes 2 s after the contact, where the
// message panel waits 1 s.
void PlayerEscape::computerRoom(engine::GameObject& room) {
  playSound(ComputerOffSound);
  copyEffect(room);
  if (AnimateTweenUsingPositionArray* panel = PasswordPanel.get()) panel->MoveToPostion(0);
  show(ComputerLight, false);
  invoke("PauseGame", 2);
}

// The level flags are tried in order and the first one set decides: if both isGernadeLevel and
// isGasCylinderLevel were on, only the time bomb would be explained. With none set the level is
// treated as a key level. Each preference reads 0 until its message has been shown, and setting it
// skips the text and its pause on later plays.
void PlayerEscape::initialCheckPoint(engine::GameObject& checkpoint) {
  checkpoint.set_active(false);
  if (!Constants::CCTVFirstLevel && !Constants::FirstLaserLevel) copyEffect(checkpoint);
  Constants::initalReached = true;
  playSound(CollectSound);
  // The level's tool, explained once per installation; the icons show on every play.
  if (Constants::WeaponEquippedLevel) {
    if (PreferenceManager::getWeaponEquipped() == 0) {
      showMessage(kWeaponMessage);
      PreferenceManager::SetWeaponEquipped();
    }
  } else if (Constants::isGernadeLevel) {
    if (PreferenceManager::getFirsTimeBomb() == 0) {
      showMessage(kTimeBombMessage);
      PreferenceManager::SetFirsTimeBomb();
    }
    // The icon alone changes here; the count goes up in timeBomb when he touches one. The gas and
    // key branches work the same way.
    show(Gernadeicon, true);
  } else if (Constants::CCTVFirstLevel) {
    if (PreferenceManager::getCCTVFirstLevel() == 0) {
      showMessage(kCctvMessage);
      PreferenceManager::SetCCTVFirstLevel();
    }
  } else if (Constants::FirstLaserLevel) {
    if (PreferenceManager::getFirstLaserLevel() == 0) {
      showMessage(kLaserMessage);
      PreferenceManager::SetFirstLaserLevel();
    }
  } else if (Constants::isGasCylinderLevel) {
    if (PreferenceManager::getFirstTimeGas() == 0) {
      showMessage(kGasMessage);
      PreferenceManager::SetFirstTimeGas();
    }
    show(GasCylinderIcon, true);
    // Outside the message test, so it happens on every play. The guards' threshold becomes 12
    // here, and a later CCTV contact overwrites it with 50.
    updateEnemiesThreshould(static_cast<int>(kGasGuardDistance));
  } else {
    if (PreferenceManager::getFirstTimeKey() == 0) {
      showMessage(kKeyMessage);
      PreferenceManager::SetFirstTimeKey();
    }
    show(keyicon, true);
  }
}

// Alerts every object with the enemy tag, however far away. The brain and the weapon are handled
// separately, so a guard without a weapon still gives chase. The new values outlast the contact:
// on_trigger_exit does nothing for this tag.
void PlayerEscape::cctvLight() {
  world().log().info("Collide with CCTVLight *************");
  raiseAlarm();
  for (engine::GameObject* guard : world().find_all_with_tag(Constants::MORLUN_TAG_ENEMY)) {
    if (auto* brain = guard->get<AIController>()) {
      brain->runThreshold = kCctvChaseDistance;
      brain->isNeedToChase = true;
    }
    if (auto* fighter = guard->get_in_children<AttackAnimationEventReciever>(true))
      if (WeaponCollisionCheck* weapon = fighter->weapon.get())
        weapon->hitDamage = kCctvGuardDamage;
  }
}

void PlayerEscape::laserFence(engine::GameObject& fence, bool inside) {
  // Leaving restores the fence without asking about the card, and raises no alarm.
  if (!inside) {
    switchFence(fence, true);
    return;
  }
  // Comes before the card test, so a card holder sets off the alarm too.
  raiseAlarm();
  if (Constants::CardEquiped)
    switchFence(fence, false);  // dark while the card holder is inside it
  else
    heroTakes(kHazardDamage);
}

void PlayerEscape::key(engine::GameObject& keyObject) {
  playSound(CollectSound);
  show(keyicon, true);
  Constants::NoOfKeys += 1;
  // Deactivated, not destroyed, so copyEffect can still read its position on the next line.
  keyObject.set_active(false);
  copyEffect(keyObject);
}

// Follows the same steps as a key with its own count and icon. Hiding the object keeps one bomb
// from being counted twice.
void PlayerEscape::timeBomb(engine::GameObject& bomb) {
  playSound(CollectSound);
  Constants::NoOfTimeBombs += 1;
  show(Gernadeicon, true);
  bomb.set_active(false);
  copyEffect(bomb);
}

void PlayerEscape::gasCylinder(engine::GameObject& cylinder) {
  playSound(CollectSound);
  show(GasCylinderIcon, true);
  Constants::NoOfGasCylinders += 1;
  copyEffect(cylinder);
  cylinder.set_active(false);
}

// --- messages, sounds and alarms ---------------------------------------------------------

void PlayerEscape::showMessage(const std::string& message) {
  // There is one panel and one text, so a new message replaces the one still showing. Position 0
  // brings the panel in, and ResumeGame sends it to position 1.
  if (AnimateTweenUsingPositionArray* panel = EquipPanel.get()) panel->MoveToPostion(0);
  if (engine::TextMesh* t = EquipedText.get()) t->text = message;
  // The delay gives the panel a second to move before the game is paused.
  invoke("PauseGame", 1);
}

void PlayerEscape::PauseGame() {
  Methods::pauseGame();
}

// Closes the panel and acts on two flags that work once: `ShoutIconHint` brings up the shout icon
// and `CameraTutorial` enables the tutorial script. Both are cleared here, so the next ordinary
// message triggers neither. `CameraTutorial` is cleared even when no tutorial object is found, so
// the search is not repeated.
void PlayerEscape::ResumeGame() {
  if (ShoutIconHint) show(ShoutIcon, true);
  if (AnimateTweenUsingPositionArray* panel = EquipPanel.get()) panel->MoveToPostion(1);
  Methods::resumeGame();
  ShoutIconHint = false;
  if (CameraTutorial) {
    engine::GameObject* holder = world().find_with_tag("CameraTutorial");
    if (auto* tutorial = holder ? holder->get<tutorialScripts>() : nullptr)
      tutorial->set_enabled(true);
  }
  CameraTutorial = false;
}

// Sets the same threshold on every tagged guard that has an AIController. It takes a whole number,
// so a fraction would be lost: 12.5 would arrive as 12.
void PlayerEscape::updateEnemiesThreshould(int value) {
  for (engine::GameObject* guard : world().find_all_with_tag(Constants::MORLUN_TAG_ENEMY))
    if (auto* brain = guard->get<AIController>()) brain->runThreshold = static_cast<float>(value);
}

void PlayerEscape::playSound(const engine::ClipRef& clip) {
  if (!clip) return;
  if (auto* source = game_object().get<engine::AudioSource>()) source->play_one_shot(clip);
}

// `alarmSound2` plays on every call, while `alarmSound` waits for the flag to fall. With both
// clips set, two contacts 3 s apart give `alarmSound2` twice and `alarmSound` once.
void PlayerEscape::raiseAlarm() {
  playSound(alarmSound2);
  if (!isAlarmSoundPlaying) start_routine(playSoundForAlarm());
}

// Holds the flag up for 7 s, timed by the wait and not by the clip's length. Without a clip the
// flag is not raised and the routine only waits.
engine::Routine PlayerEscape::playSoundForAlarm() {
  if (alarmSound) {
    playSound(alarmSound);
    isAlarmSoundPlaying = true;
  }
  co_await engine::wait_seconds(kAlarmSeconds);
  isAlarmSoundPlaying = false;
}

// Puts the copy half a unit above the object and ignores its rotation: for a key at height 1 the
// effect appears at 1.5.
void PlayerEscape::copyEffect(const engine::GameObject& above) {
  if (engine::GameObject* effect = HolyEffect.get())
    world().instantiate(*effect, above.transform().position() + engine::Vec3{0, 0.5f, 0},
                        engine::Quat::identity());
}

void PlayerEscape::heroTakes(float damage) {
  if (auto* health = game_object().get<HealthController>()) health->getHitWithDamage(damage, 0, 1);
}
