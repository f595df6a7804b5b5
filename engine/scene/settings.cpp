#include "engine/scene/settings.h"

namespace engine {

const char* const Settings::kKeys[] = {
    "crossPromotionBaseUrl", "appId", "privacyUrl", "promoRecordUrl", "storeUrl", "moreGamesUrl",
    "leaderboardCoins", "leaderboardSurvival", "devMode", "clearPrefs", "storePageUrl",
    "accountServerUrl",
    // Addresses the development components fetch from; unset, they fetch nothing.
    "devConfigUrl", "devTextUrl",
    // The local outside services: how the network, the disk and the fakes behave.
    "reachability", "webWaitForAnswers", "dataFolder", "adsInterstitialReady", "adsRewardedReady",
    "adsRewardedResult", "consentAnswer", "gameServiceSignIn", nullptr};

Settings::Settings() {
  for (const char* const* k = kKeys; *k; ++k) values_[*k] = "";
  values_["devMode"] = "false";
  values_["clearPrefs"] = "false";
}

std::string Settings::get(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

bool Settings::get_bool(const std::string& key) const {
  std::string v = get(key);
  return v == "true" || v == "1";
}

}  // namespace engine
