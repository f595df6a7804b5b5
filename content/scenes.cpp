/*
 * Connects scene names and build indices to the functions that build the scenes. register_scenes
 * only hands these functions to the world, one call per scene, so a scene's contents are made when
 * the world runs its builder. It has to run before a scene is asked for by name, including the one
 * startup_scene_name returns.
 */
#include "content/scenes.h"

#include "content/scenes/action_yard.h"
#include "content/scenes/ambience_yard.h"
#include "content/scenes/arms_yard.h"
#include "content/scenes/camera_yard.h"
#include "content/scenes/cinematic_scenes.h"
#include "content/scenes/dev_yard.h"
#include "content/scenes/door_yard.h"
#include "content/scenes/dragon_hunt.h"
#include "content/scenes/escape_yard.h"
#include "content/scenes/hazard_yard.h"
#include "content/scenes/hint_mode.h"
#include "content/scenes/loading_scene.h"
#include "content/scenes/main_menu_scene.h"
#include "content/scenes/menu.h"
#include "content/scenes/menu1.h"
#include "content/scenes/offer_scene.h"
#include "content/scenes/props_yard.h"
#include "content/scenes/quorvale.h"
#include "content/scenes/scope_hud.h"
#include "content/scenes/startup.h"
#include "content/scenes/swim_yard.h"
#include "content/scenes/tank_level.h"
#include "content/scenes/vashtorel_new_day.h"
#include "content/scenes/wave_level.h"
#include "content/scenes/widget_canvas.h"
#include "engine/scene/world.h"

namespace content {

// Returns the same constant that register_scenes pairs with index 0, so the default start by name
// and the start by index lead to one scene.
const char* startup_scene_name() {
  return kStartupSceneName;
}

void register_scenes(engine::World& world) {
  world.register_scene(kStartupSceneName, 0, build_startup_scene);
  // The index comes from the argument, not from the place in the list: this second call registers
  // 7, and Menu follows with 1.
  world.register_scene(kMenu1SceneName, 7, build_menu1_scene);
  // Names written as literals have no shared constant in this list, so a rename must be repeated
  // wherever the scene is asked for by that string.
  world.register_scene("Menu", 1, build_menu);
  world.register_scene("LoadingScene", 2, build_loading_scene);
  world.register_scene(kMainMenuSceneName, 70, build_main_menu_scene);
  world.register_scene(kHintModeSceneName, 71, build_hint_mode);
  world.register_scene("Quorvale", 4, build_quorvale);
  world.register_scene(kOfferSceneName, 48, build_offer_scene);
  // The constant is declared beside the builder in the scene's own header, so a new scene of this
  // kind needs its include above and one line here.
  world.register_scene(kActionYardSceneName, 30, build_action_yard);
  world.register_scene(kTankLevelSceneName, 12, build_tank_level);
  world.register_scene(kWaveLevelSceneName, 13, build_wave_level);
  world.register_scene(kArmsYardSceneName, 40, build_arms_yard);
  world.register_scene(kAmbienceYardSceneName, 60, build_ambience_yard);
  world.register_scene(kDevYardSceneName, 61, build_dev_yard);
  world.register_scene(kScopeHudSceneName, 62, build_scope_hud);
  world.register_scene(kWidgetCanvasSceneName, 64, build_widget_canvas);
  world.register_scene(kCameraYardSceneName, 63, build_camera_yard);
  world.register_scene(kSwimYardSceneName, 65, build_swim_yard);
  world.register_scene(kEscapeYardSceneName, 71, build_escape_yard);
  world.register_scene(kDoorYardSceneName, 72, build_door_yard);
  world.register_scene(kPropsYardSceneName, 73, build_props_yard);
  world.register_scene(kHazardYardSceneName, 74, build_hazard_yard);
  world.register_scene(kDragonHuntSceneName, 50, build_dragon_hunt);
  world.register_scene(kVashtorelNewDaySceneName, 51, build_vashtorel_new_day);
  world.register_scene(kJailBreakSceneName, 70, build_jail_break);
  world.register_scene(kCameraFlightSceneName, 71, build_camera_flight);
  world.register_scene(kTypedTitleSceneName, 72, build_typed_title);
  world.register_scene(kPrincessSceneName, 73, build_princess);
  world.register_scene(kCinematicsSceneName, 74, build_cinematics);
  world.register_scene(kCastleSceneName, 75, build_castle);
}

}  // namespace content
