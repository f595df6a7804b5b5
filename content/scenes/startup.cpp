/*
 * Creates the start-up objects and connects them through fields and method names. GameState
 * receives the splash object, while FirstRun receives the consent panel and the presses of its two
 * buttons. Splash and panel are built switched off, so neither shows until something activates it.
 */
#include "content/scenes/startup.h"

#include "core/game_state.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "menus/first_run.h"
#include "menus/play_movie.h"
#include "menus/runtimeinit.h"
#include "menus/services/leader_board_manager.h"
#include "menus/services/local_push_notification_manager.h"

namespace content {

namespace {

// Caption and button share one object; the button comes back unbound, so the caller must give it a
// target and a method.
engine::Button* add_button(engine::World& world, const char* name, const char* caption,
                           engine::GameObject* parent) {
  engine::GameObject* object = world.create(name, &parent->transform());
  object->add<engine::Text>()->text = caption;
  return object->add<engine::Button>();
}

}  // namespace

void build_startup_scene(engine::World& world) {
  // The root first: its wake-up wipes the save when "clearPrefs" is set,
  // before the consent panel reads it.
  engine::GameObject* root = world.create("GameState");
  auto* state = root->add<GameState>();

  engine::GameObject* splash = world.create("Splash");
  // Switched off before playMovie is added, so FakeSplash is already set when the splash is first
  // activated.
  splash->set_active(false);
  auto* movie = splash->add<playMovie>();
  engine::GameObject* fake = world.create("FakeSplash", &splash->transform());
  // Has its own off state, so activating the splash does not reveal it.
  fake->set_active(false);
  movie->FakeSplash = fake;
  state->VideoObj = splash;

  engine::GameObject* canvas = world.create("Canvas");
  canvas->add<engine::Canvas>()->sort_order = 10;
  engine::GameObject* gdpr = world.create("Gdpr", &canvas->transform());
  gdpr->set_active(false);
  engine::GameObject* message = world.create("Message", &gdpr->transform());
  message->add<engine::Text>()->text =
      "We use your data to show adverts and to improve the game.\n"
      "Press Accept to agree and start playing.";

  // Stands outside the panel it controls, so it stays active while Gdpr is off.
  engine::GameObject* consent = world.create("FirstRun");
  auto* first_run = consent->add<FirstRun>();
  first_run->Gdpr = gdpr;
  // Buttons find their method by its text name, so renaming AcceptBtn or OpenURL in FirstRun means
  // changing the string here too.
  add_button(world, "AcceptBtn", "Accept", gdpr)->bind(first_run, "AcceptBtn");
  add_button(world, "PrivacyBtn", "Privacy policy", gdpr)->bind(first_run, "OpenURL");

  world.create("runtimeinit")->add<runtimeinit>();
  // Both managers take their object name from their own class constant, which keeps the name in
  // one place.
  world.create(LeaderBoardManager::kSingletonObjectName)->add<LeaderBoardManager>();
  world.create(LocalPushNotificationManager::kSingletonObjectName)
      ->add<LocalPushNotificationManager>();
}

}  // namespace content
