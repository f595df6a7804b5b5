// The cross-promotion screen "Menu1": downloads the catalogue of the maker's
// other games once per process, then each game's icon (for the cycling
// button) and banner (for the banner list), one download after another, and
// leads on to "Menu" through its Play button. The server is outside the
// game: a malformed catalogue or a failed download never leaves the screen
// without its Play button.
#pragma once

#include <string>
#include <vector>

#include "engine/resources/json.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "menus/services/promo_net.h"

namespace engine {
class GameObject;
}

class CallForData : public engine::Behaviour<CallForData> {
 public:
  // The kept catalogue: index i of every list belongs to the i-th kept game.
  struct Catalogue {
    std::string title;
    std::vector<std::string> icon, link, BackImageLink;
    std::vector<PromoSprite> IconImages, BackImages;
    // The lists have been made by a parse in this process.
    bool made = false;
  };
  static Catalogue parseJSON;
  // The catalogue was downloaded and parsed in this process.
  static inline bool Fetched = false;
  static void reset_for_tests();

  engine::Ref<engine::GameObject> LoadingPanel, PlayBtn, CPShort, CrossPromotionScroller,
      JSONHandler;
  // Empty takes the settings' "crossPromotionBaseUrl" + "/games/getjson".
  std::string url;
  engine::Json jsonvale;
  // Empty takes the game's own identifier (Constants::PACKAGE_NAME).
  std::string CurrentAppPackageName;
  bool DataDone = false;
  float requestTimeout = 10;
  float loadingTime = 15;

  void awake() override;
  void start() override;

  void PlayBn();
  // Parses the answer into the catalogue; false (with the reason in the log)
  // for an answer that is not a catalogue, which then leaves the kept one as it was.
  bool Processjson(const std::string& text);

  static void register_methods(engine::MethodTable<CallForData>& m) {
    m.add("PlayBn", &CallForData::PlayBn);
    m.add("FetchData", &CallForData::FetchData);
    m.add("loading", &CallForData::loading);
    m.add("CallConvertToSprite", &CallForData::CallConvertToSprite);
  }

 private:
  engine::Routine FetchData();
  engine::Routine loading();
  engine::Routine CallConvertToSprite();
  engine::Routine ConvertToSprite();
  engine::Routine ConvertToSpriteBackImage();
  void showPlayOnly();
  void showBannerList();
};
