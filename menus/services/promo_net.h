// What the start-up screens share about talking to the promotion servers:
// which addresses may be fetched, the time-outs every request carries, the
// picture made from a downloaded image and the name a cached image is kept
// under. The servers are outside the game, so nothing they send is trusted.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/net/web_request.h"

namespace engine {
class World;
}

// The most games kept from one catalogue; the rest of a longer list is dropped.
inline constexpr std::size_t kMaxPromoGames = 32;
// A promotional picture larger than this is refused, not downloaded.
inline constexpr std::size_t kMaxPromoImageBytes = 4u << 20;
// The catalogue is a small text; anything bigger is not a catalogue.
inline constexpr std::size_t kMaxCatalogueBytes = 1u << 20;
// The cache folder under the persistent data folder.
inline constexpr const char* kPromoCacheFolder = "cache";

// A picture made from a downloaded image. Empty when the download failed or
// did not bring an image, so a list keeps its place without showing junk.
struct PromoSprite {
  std::string name;  // the address it came from
  int width = 0;
  int height = 0;
  engine::Vec2 pivot;
  bool empty() const { return name.empty(); }
};

// Only plain web addresses are fetched ("http://" or "https://", any case).
bool is_web_address(const std::string& address);

// Connect and read time-outs of at most 5 s each within `total_s` for the
// whole request, so a silent server is given up on in bounded time.
engine::WebOptions promo_request_options(double total_s, std::size_t max_body);

// True when there is a catalogue address and the player agreed to contact the
// promotion server; otherwise logs why the catalogue is not asked for.
bool may_fetch_catalogue(engine::World& world, const std::string& url);
// Asks for the catalogue at `url`, given up on after `total_s`.
engine::WebRequestPtr fetch_catalogue(engine::World& world, const std::string& url, double total_s);

// The picture of a finished request: only a 2xx answer whose body reads as
// an image makes one.
PromoSprite make_promo_sprite(const engine::WebRequest& request, engine::Vec2 pivot);
bool is_image_answer(const engine::WebRequest& request);

// The image address a promotional record names under "UrlImgBg"; nothing
// when the record does not parse or names none. Nothing else is read.
std::optional<std::string> promo_image_address(const std::string& record);

// The cache file name of an image address: a hash of the whole address with a
// fixed extension, so no part of the address ever reaches the file system.
std::string promo_cache_name(const std::string& address);
