// The promotional-image loader: asks the configured record address for a
// small JSON record, takes its "UrlImgBg" (and nothing else of it), downloads
// that image and puts it on its object. The picture is cached in the "cache"
// folder of the persistent data folder under a name made from a hash of its
// address, only after a 2xx answer that is an image under the size cap, and
// read back from there through the file store on later runs. One load runs at
// a time; the busy flag clears when the load ends, however it ends.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "menus/services/promo_net.h"

namespace engine {
class GameObject;
}

class LoadImage : public engine::Behaviour<LoadImage> {
 public:
  // While 0, the record is asked for when the loader starts.
  static constexpr const char* kCachedKey = "if";
  static inline const std::string kManagerName = "LoadImageManager";

  // The record address (empty takes the settings' "promoRecordUrl"); replaced
  // by the image address read from the record.
  std::string URL;
  float requestTimeout = 10;

  const std::string& ImageMini() const { return imageMini_; }
  void ImageMini(std::string v) { imageMini_ = std::move(v); }

  // The last picture put on a target.
  const PromoSprite& loaded() const { return loaded_; }

  static inline engine::Ref<LoadImage> loadImageObject;
  static inline bool onloadImage = false;
  static bool IsReady() { return !onloadImage; }
  static void reset_for_tests();

  void awake() override;
  void start() override;

  void LoadImg();
  static void loadSpriteToObject(const std::string& address, engine::GameObject* target);
  void loadSpriteImage(const std::string& address, engine::GameObject* target);

  static void register_methods(engine::MethodTable<LoadImage>& m) {
    m.add("LoadImg", &LoadImage::LoadImg);
    m.add("LocalAds", &LoadImage::LocalAds);
  }

 private:
  engine::Routine LocalAds();
  engine::Routine loadSpriteImageHelper(std::string address,
                                        engine::Ref<engine::GameObject> target);

  std::string imageMini_;
  PromoSprite loaded_;
};
