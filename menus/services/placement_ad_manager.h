// An advert manager that only writes placement requests to the debug log.
// Its platform tokens are set in the scene and read by nothing.
#pragma once

#include <string>

#include "engine/scene/component.h"

class PlacementAdManager : public engine::Behaviour<PlacementAdManager> {
 public:
  std::string androidAppToken, androidAppSecret, iosAppToken, iosAppSecret;

  void start() override;
  void SendContentRequest(std::string placement);

  static void register_methods(engine::MethodTable<PlacementAdManager>& m) {
    m.add("SendContentRequest", &PlacementAdManager::SendContentRequest);
  }
};
