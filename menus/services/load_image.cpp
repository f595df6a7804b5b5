#include "menus/services/load_image.h"

#include "engine/net/file_store.h"
#include "engine/net/web_request.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_renderer.h"
#include "menus/services/consent_gate.h"

namespace {

// Holds the busy flag for as long as the load routine lives: a routine that
// is stopped (its object destroyed or switched off) drops it too.
struct BusyFlag {
  BusyFlag() { LoadImage::onloadImage = true; }
  ~BusyFlag() { LoadImage::onloadImage = false; }
  BusyFlag(const BusyFlag&) = delete;
  BusyFlag& operator=(const BusyFlag&) = delete;
};

// The cached path shows on a user-interface image, a download on a sprite
// renderer; a target with only the other one shows it there.
void show_on(engine::GameObject& target, const std::string& sprite, bool prefer_ui) {
  auto* image = target.get<engine::Image>();
  auto* renderer = target.get<engine::SpriteRenderer>();
  if (image && (prefer_ui || !renderer))
    image->sprite = sprite;
  else if (renderer)
    renderer->sprite = sprite;
}

}  // namespace

void LoadImage::reset_for_tests() {
  loadImageObject.reset();
  onloadImage = false;
}

void LoadImage::awake() {
  if (URL.empty()) URL = world().settings().get("promoRecordUrl");
}

void LoadImage::start() {
  start_routine("LocalAds");
}

engine::Routine LoadImage::LocalAds() {
  engine::World& w = world();
  if (w.service<engine::Prefs>().get_int(kCachedKey, 0) != 0) co_return;
  if (URL.empty() || !ConsentGate::given()) co_return;
  engine::WebOptions options = promo_request_options(requestTimeout, kMaxCatalogueBytes);
  options.chunked = false;
  auto req = w.service<engine::WebClient>().get(URL, options);
  co_await engine::wait_for(req);
  if (!req->succeeded()) {
    w.log().debug(req->error());
    co_return;
  }
  // Of the record only the image address is read; the rest describes the
  // player's connection and is neither kept nor logged.
  std::optional<std::string> address = promo_image_address(req->text());
  if (!address) {
    w.log().debug("LoadImage: the promotional record names no image");
    co_return;
  }
  URL = *address;
  LoadImg();
}

void LoadImage::LoadImg() {
  loadImageObject = this;
  if (!onloadImage) loadSpriteImage(URL, &game_object());
}

void LoadImage::loadSpriteToObject(const std::string& address, engine::GameObject* target) {
  LoadImage* loader = loadImageObject.get();
  if (!loader) {
    engine::GameObject* holder = engine::World::current().create(kManagerName);
    loader = holder->add<LoadImage>();
    loadImageObject = loader;
  }
  loader->loadSpriteImage(address, target);
}

void LoadImage::loadSpriteImage(const std::string& address, engine::GameObject* target) {
  // A request made while another load runs is dropped, not queued.
  if (onloadImage) return;
  start_routine(loadSpriteImageHelper(address.empty() ? URL : address, target));
}

engine::Routine LoadImage::loadSpriteImageHelper(std::string address,
                                                 engine::Ref<engine::GameObject> target) {
  BusyFlag busy;
  engine::World& w = world();
  auto& files = w.service<engine::FileStore>();
  const std::string name = promo_cache_name(address);

  if (files.exists(kPromoCacheFolder, name)) {
    w.log().debug("load progress from local path");
    std::optional<engine::Bytes> bytes = files.read(kPromoCacheFolder, name);
    engine::ImageInfo info = bytes ? engine::read_image_info(*bytes) : engine::ImageInfo{};
    if (info.is_image()) {
      w.log().debug("load succes from loacal path");
      loaded_ = PromoSprite{address, info.width, info.height, engine::Vec2(0.5f, 0.5f)};
      if (engine::GameObject* t = target.get()) show_on(*t, address, true);
      co_return;
    }
    // A damaged cache file is fetched again below and replaced.
    w.log().warning("LoadImage: the cached image is unreadable");
  }

  auto& web = w.service<engine::WebClient>();
  if (web.reachability() == engine::Reachability::None) {
    w.log().debug("No Connection Internet");
    co_await engine::next_frame();
    co_return;
  }
  if (!is_web_address(address) || !ConsentGate::given()) {
    w.log().debug("Download failed");
    co_return;
  }
  w.log().debug("Download image on progress");
  auto req = web.get(address, promo_request_options(requestTimeout, kMaxPromoImageBytes));
  co_await engine::wait_for(req);
  // An error page is not a picture: only a 2xx image is cached and shown.
  if (!is_image_answer(*req)) {
    w.log().debug("Download failed");
    co_return;
  }
  w.log().debug("Download Succes");
  files.write(kPromoCacheFolder, name, req->bytes());
  engine::ImageInfo info = req->image();
  loaded_ = PromoSprite{address, info.width, info.height, engine::Vec2(0.5f, 0.5f)};
  if (engine::GameObject* t = target.get()) show_on(*t, address, false);
}
