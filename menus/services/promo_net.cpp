/*
 * Screens addresses, builds time-limited request options and turns finished answers into pictures,
 * image addresses and cache names. may_fetch_catalogue is the check to make before
 * fetch_catalogue, which does not test consent itself. The functions keep no state between calls,
 * and unusable input comes back as false, an empty picture or no value.
 */
#include "menus/services/promo_net.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "engine/scene/world.h"
#include "menus/services/consent_gate.h"

bool is_web_address(const std::string& address) {
  auto sep = address.find("://");
  if (sep == std::string::npos || sep + 3 >= address.size()) return false;
  std::string scheme = address.substr(0, sep);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return scheme == "http" || scheme == "https";
}

engine::WebOptions promo_request_options(double total_s, std::size_t max_body) {
  engine::WebOptions o;
  // The floor keeps a zero or negative limit from reaching the client: 0 gives 0.1 s for all three
  // time-outs, 2 gives 2 s for each, and 10 gives 10 s in total with 5 s to connect and 5 s to
  // read.
  o.total_timeout = std::max(0.1, total_s);
  o.connect_timeout = std::min(5.0, o.total_timeout);
  o.read_timeout = std::min(5.0, o.total_timeout);
  o.max_body = max_body;
  return o;
}

bool may_fetch_catalogue(engine::World& world, const std::string& url) {
  if (!url.empty() && ConsentGate::given()) return true;
  world.log().debug(url.empty() ? "ERROR: no cross-promotion server set"
                                : "ERROR: no consent to contact the cross-promotion server");
  return false;
}

engine::WebRequestPtr fetch_catalogue(engine::World& world, const std::string& url,
                                      double total_s) {
  return world.service<engine::WebClient>().get(url,
                                                promo_request_options(total_s, kMaxCatalogueBytes));
}

bool is_image_answer(const engine::WebRequest& request) {
  return request.succeeded() && request.status() >= 200 && request.status() < 300 &&
         request.image().is_image();
}

PromoSprite make_promo_sprite(const engine::WebRequest& request, engine::Vec2 pivot) {
  // The blank name is what makes the picture's empty() true for callers.
  if (!is_image_answer(request)) return {};
  engine::ImageInfo info = request.image();
  return PromoSprite{request.url(), info.width, info.height, pivot};
}

std::string promo_cache_name(const std::string& address) {
  // 64-bit FNV-1a: stable across runs and platforms, which std::hash is not.
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : address) {
    h ^= c;
    // The product wraps modulo 2^64, which the hash relies on. Changing the constants or the order
    // of the two steps would give new names, and files already cached would no longer be found.
    h *= 0x100000001b3ull;
  }
  static const char* const kHex = "0123456789abcdef";
  std::string name(16, '0');
  // Fills the sixteen digits from the right, lowest four bits first, so a small hash keeps its
  // leading zeros and every name has 20 characters.
  for (int i = 15; i >= 0; --i, h >>= 4) name[static_cast<std::size_t>(i)] = kHex[h & 0xF];
  return name + ".img";
}

std::optional<std::string> promo_image_address(const std::string& record) {
  engine::JsonParseResult parsed = engine::Json::parse(record, "promotional record");
  engine::Json address = parsed.ok ? parsed.value["UrlImgBg"] : engine::Json();
  // An address of another JSON type, such as a number, counts as none.
  if (!address.is_string()) return std::nullopt;
  return address.as_string();
}
