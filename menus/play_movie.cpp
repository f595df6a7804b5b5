/*
 * Probes the catalogue server and starts loading the scene its answer calls for. Enabling runs
 * load, then FetchData, and each outcome ends in choose, which keeps the pending load for
 * ActivateScene.
 */
#include "menus/play_movie.h"

#include "engine/net/web_request.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/services/movie_player.h"
#include "menus/services/promo_net.h"

// Trailing slashes are dropped because the path brings its own; a base made only of slashes counts
// as empty.
std::string playMovie::catalogueUrl(const std::string& base) {
  std::string b = base;
  while (!b.empty() && b.back() == '/') b.pop_back();
  return b.empty() ? std::string() : b + kCataloguePath;
}

void playMovie::on_enable() {
  start_routine("load");
}

void playMovie::load() {
  start_routine("FetchData");
}

engine::Routine playMovie::FetchData() {
  engine::World& w = world();
  // The derived address stays in url, so a later run does not read the setting again.
  if (url.empty()) url = catalogueUrl(w.settings().get("crossPromotionBaseUrl"));
  // Nothing to ask, or not yet allowed to ask: the error road, at once.
  if (!may_fetch_catalogue(w, url)) {
    w.log().debug("Error. Check internet connection!");
    choose("Menu");
    co_return;
  }
  auto req = fetch_catalogue(w, url, requestTimeout);
  co_await engine::wait_for(req);
  if (!req->succeeded()) {
    w.log().debug("ERROR: " + req->error());
    w.log().debug("Error. Check internet connection!");
    choose("Menu");
  } else {
    w.log().debug("connected: " + req->error());
    choose("Menu1");
  }
}

void playMovie::choose(const std::string& scene) {
  chosen_ = scene;
  async_ = world().load_scene_async(scene);
}

void playMovie::ActivateScene() {
  if (async_) async_->allow_scene_activation = true;
}

// The address is taken by value, so the routine keeps its own copy across the waits.
engine::Routine playMovie::PlayStreamingVideo(std::string address) {
  engine::MovieOptions options;  // black, no controls, filling the screen
  world().service<engine::MoviePlayer>().play(address, options);
  co_await engine::end_of_frame();
  co_await engine::next_frame();
  co_await engine::end_of_frame();
  ActivateScene();
  // FakeSplash covers the wait when the scene is not loaded yet.
  if (!async_ || !async_->is_done())
    if (engine::GameObject* fake = FakeSplash.get()) fake->set_active(true);
}
