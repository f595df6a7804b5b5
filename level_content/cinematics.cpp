/*
 * Closes the splash scene through one delayed call, booked at start() and again when the player
 * enters the trigger. That call reports the old selection, writes the new one into the static
 * Constants and, if asked, changes scene.
 */
#include "level_content/cinematics.h"

#include <string>

#include "core/constants.h"
#include "core/preference_manager.h"
#include "core/singelton_base.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "menus/services/ga_manager.h"

void Cinematics::start() {
  invoke("loadGamePlayScene", starttime);
}

void Cinematics::on_trigger_enter(engine::Collider& other) {
  // Logged for whatever enters; "Boat" below follows for the player alone.
  world().log().info("Trigger");
  if (!other.game_object().compare_tag(Constants::MORLUN_TAG_PLAYER)) return;
  world().log().info("Boat");
  // Each entry books its own load: a second one loads again.
  invoke("loadGamePlayScene", starttime);
}

void Cinematics::loadGamePlayScene() {
  // Reported with the mode and level that were on when the cinematic ran.
  SingeltonBase<GAManager>::Instance()->LogDesignEvent("SplashStartCineMatics" +
                                                       Constants::Return_Game_Mode() + "Mission" +
                                                       std::to_string(Constants::Selected_Level));
  // The selection changes even with `sceneSwitch` off; the played mark and the scene load do not
  // happen then.
  Constants::SelectedGameMode = Constants::GAME_MODE::ESCAPE;
  Constants::Selected_Level = PreferenceManager::getEscapeLevel();
  if (!sceneSwitch) return;
  Constants::Current_Scene = Constants::Android_Scene::GAMEPLAY;
  world().load_scene("Menu");
  PreferenceManager::SetCineMaticHasPlayed();
}
