/*
 * Keeps consent as one saved integer, where a missing value reads as 0 and so counts as not given.
 */
#include "menus/services/consent_gate.h"

#include "engine/prefs/prefs.h"
#include "engine/scene/world.h"
#include "engine/services/adverts.h"

namespace {
engine::Prefs& prefs() {
  return engine::World::current().service<engine::Prefs>();
}
}  // namespace

bool ConsentGate::given() {
  return prefs().get_int(kKey, 0) == 1;
}

void ConsentGate::give() {
  prefs().set_int(kKey, 1);
}

// Consent is tested first, so without it the advert service isn't even asked.
bool ConsentGate::showInterstitialIfReady() {
  if (!given()) return false;
  auto& ads = engine::World::current().service<engine::Adverts>();
  if (!ads.is_ready()) return false;
  ads.show();
  return true;
}
