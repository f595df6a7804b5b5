/*
 * Drives the cross-promotion screen from download to banner list. On the first visit start runs
 * FetchData, which hands the answer to Processjson; that swaps in a new catalogue and starts the
 * picture routines, which fill its two sprite lists. The catalogue and the Fetched flag are
 * static, so a later visit skips the request and goes straight to the banners. DataDone belongs to
 * the instance and holds the picture routines back until a catalogue is in place.
 */
#include "menus/services/call_for_data.h"

#include "core/constants.h"
#include "engine/net/web_request.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "menus/play_movie.h"
#include "menus/services/consent_gate.h"
#include "menus/services/json_scroll_handler.h"
#include "menus/services/promo_net.h"

namespace {

void show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* g = object.get()) g->set_active(on);
}

// A value in its text form: strings as they are, anything else as JSON text.
std::string text_of(const engine::Json& v) {
  // Dumping a string would keep its JSON quotes, so strings are taken as they are; a number such
  // as 5 becomes "5".
  return v.is_string() ? v.as_string() : v.dump();
}

}  // namespace

CallForData::Catalogue CallForData::parseJSON;

// Clears the state that outlives an instance, so the next start downloads again.
void CallForData::reset_for_tests() {
  parseJSON = Catalogue{};
  Fetched = false;
}

void CallForData::awake() {
  engine::Settings& s = world().settings();
  // Only empty fields are filled, so values set in the scene win over the settings.
  if (url.empty()) url = playMovie::catalogueUrl(s.get("crossPromotionBaseUrl"));
  if (CurrentAppPackageName.empty()) CurrentAppPackageName = Constants::PACKAGE_NAME();
}

void CallForData::start() {
  ConsentGate::showInterstitialIfReady();
  DataDone = false;
  if (!Fetched) {
    start_routine("FetchData");
    return;
  }
  // A catalogue from an earlier visit: the banner list at once, no request.
  show(CPShort, false);
  show(LoadingPanel, false);
  show(PlayBtn, true);
  showBannerList();
}

// The fallback when the request isn't allowed or fails: the player can go on, and the promotion
// parts stay hidden.
void CallForData::showPlayOnly() {
  show(PlayBtn, true);
  show(LoadingPanel, false);
  show(CPShort, false);
  show(CrossPromotionScroller, false);
}

void CallForData::showBannerList() {
  show(CrossPromotionScroller, true);
  if (engine::GameObject* handler = JSONHandler.get())
    if (auto* list = handler->get<JsonScrollHandler>()) list->set_enabled(true);
}

engine::Routine CallForData::FetchData() {
  engine::World& w = world();
  // Asked before the request is made; a refusal ends the routine with Fetched still false, so the
  // next visit tries again.
  if (!may_fetch_catalogue(w, url)) {
    showPlayOnly();
    co_return;
  }
  auto req = fetch_catalogue(w, url, requestTimeout);
  co_await engine::wait_for(req);
  if (!req->succeeded()) {
    w.log().debug("ERROR: " + req->error());
    showPlayOnly();
    co_return;
  }
  w.log().debug("connected: ");
  if (!Processjson(req->text())) {
    // Leaving the loading panel up would leave the player no way on.
    show(PlayBtn, true);
    show(LoadingPanel, false);
    co_return;
  }
  // Set once the catalogue has parsed, without waiting for its pictures; a failed picture doesn't
  // cause a new catalogue request.
  Fetched = true;
  // The pictures download during this wait, and Play appears when it ends, whether or not they are
  // done.
  co_await engine::wait_seconds(loadingTime);
  show(LoadingPanel, false);
  show(PlayBtn, true);
  ConsentGate::showInterstitialIfReady();
}

// Builds the new catalogue in a local and moves it into parseJSON only after the last check, which
// is what keeps a failed parse from touching the kept one.
bool CallForData::Processjson(const std::string& text) {
  engine::World& w = world();
  auto fail = [&w](const std::string& why) {
    w.log().error("CallForData: not a catalogue: " + why);
    return false;
  };
  engine::JsonParseResult parsed = engine::Json::parse(text, "catalogue");
  if (!parsed.ok) return fail(parsed.error);
  const engine::Json& root = parsed.value;
  if (!root.is_object()) return fail("expected an object");
  if (!root.contains("title")) return fail("title: missing");
  engine::Json games = root["games"];
  if (!games.is_array()) return fail("games: expected an array");

  Catalogue kept;
  kept.made = true;
  kept.title = text_of(root["title"]);
  static const char* const kFields[] = {"packagename", "icon", "linkofgame", "image"};
  for (std::size_t i = 0; i < games.size(); ++i) {
    engine::Json game = games[i];
    // Checked before the skips below, so one incomplete entry rejects the whole answer, even if
    // that game would have been left out.
    for (const char* field : kFields)
      if (!game.contains(field))
        return fail("games[" + std::to_string(i) + "]." + field + ": missing");
    // The running game is dropped before the limit is tested, so it takes up no place.
    if (text_of(game["packagename"]) == CurrentAppPackageName) continue;
    // Goes on instead of stopping, so the entries past the limit still have their fields checked.
    if (kept.icon.size() >= kMaxPromoGames) continue;
    kept.icon.push_back(text_of(game["icon"]));
    kept.link.push_back(text_of(game["linkofgame"]));
    kept.BackImageLink.push_back(text_of(game["image"]));
  }
  jsonvale = root;
  parseJSON = std::move(kept);
  // Must be set for CallConvertToSprite, started next, to get past its wait.
  DataDone = true;
  start_routine("CallConvertToSprite");
  return true;
}

engine::Routine CallForData::CallConvertToSprite() {
  co_await engine::next_frame();
  auto done = [this] { return DataDone; };
  co_await engine::wait_until(done);
  // Icons and banners load side by side, one picture at a time within each routine.
  start_routine(ConvertToSprite());
  start_routine(ConvertToSpriteBackImage());
}

namespace {

// Asks for one picture; an address that is not a web address is not asked for.
engine::WebRequestPtr request_picture(engine::World& w, const std::string& address, float timeout) {
  if (!is_web_address(address)) {
    w.log().warning("CallForData: not fetching a picture from a non-web address");
    return nullptr;
  }
  return w.service<engine::WebClient>().get(address,
                                            promo_request_options(timeout, kMaxPromoImageBytes));
}

}  // namespace

engine::Routine CallForData::ConvertToSprite() {
  for (std::size_t i = 0; i < parseJSON.icon.size(); ++i) {
    PromoSprite sprite;
    if (auto req = request_picture(world(), parseJSON.icon[i], requestTimeout)) {
      co_await engine::wait_for(req);
      sprite = make_promo_sprite(*req, engine::Vec2(0, 0));
    }
    // A failed or refused picture still adds an entry, which keeps the indexes matched: if icon 1
    // of three can't be loaded, entry 2 still belongs to the third game.
    parseJSON.IconImages.push_back(sprite);
  }
  // Shown only after the last icon has been tried, so the button has its full list.
  show(CPShort, true);
}

engine::Routine CallForData::ConvertToSpriteBackImage() {
  for (std::size_t i = 0; i < parseJSON.BackImageLink.size(); ++i) {
    PromoSprite sprite;
    if (auto req = request_picture(world(), parseJSON.BackImageLink[i], requestTimeout)) {
      co_await engine::wait_for(req);
      sprite = make_promo_sprite(*req, engine::Vec2(0, 0));
    }
    // Added on failure too, for the same index match as the icons.
    parseJSON.BackImages.push_back(sprite);
  }
  showBannerList();
}

// Takes the loading panel down after a fixed 15 seconds, whatever loadingTime says.
engine::Routine CallForData::loading() {
  world().log().debug(std::to_string(world().time().time()));
  co_await engine::wait_seconds(15);
  show(LoadingPanel, false);
}

// Needs no catalogue, so it works while downloads are still running.
void CallForData::PlayBn() {
  ConsentGate::showInterstitialIfReady();
  world().load_scene_async("Menu");
}
