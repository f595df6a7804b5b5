/*
 * On awake, prepares the services and the privacy address, then stops scaled time and shows the
 * panel if consent is not yet given. AcceptBtn hides the panel, records the answer and lets time
 * run again.
 */
#include "menus/first_run.h"

#include "engine/net/url_opener.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/services/mobile_services.h"
#include "menus/services/consent_gate.h"

void FirstRun::awake() {
  engine::World& w = world();
  auto& runtime = w.service<engine::MobileServices>();
  // The check keeps a runtime that is already running from being initialized twice.
  if (!runtime.is_initialized()) runtime.initialize();

  if (UrlPrivacy.empty()) UrlPrivacy = w.settings().get("privacyUrl");
  // The wipe comes before the consent check, which would otherwise go by an answer about to be
  // deleted.
  if (clearPrefs) {
    w.log().warning("FirstRun: clearPrefs is on, deleting every saved preference");
    w.service<engine::Prefs>().clear();
  }
  if (!ConsentGate::given()) {
    if (engine::GameObject* panel = Gdpr.get()) panel->set_active(true);
    w.time().set_time_scale(0);
  }
}

void FirstRun::AcceptBtn() {
  if (engine::GameObject* panel = Gdpr.get()) panel->set_active(false);
  ConsentGate::give();
  world().time().set_time_scale(1);
}

void FirstRun::OpenURL() {
  // The opener refuses anything but https and store links.
  world().service<engine::UrlOpener>().open(UrlPrivacy);
}
