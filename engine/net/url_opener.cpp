#include "engine/net/url_opener.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "engine/scene/world.h"

namespace engine {

bool UrlOpener::is_allowed(const std::string& url) {
  if (std::any_of(url.begin(), url.end(),
                  [](char c) { return std::uint8_t(c) <= 0x20 || c == 0x7F; }))
    return false;
  auto colon = url.find(':');
  if (colon == std::string::npos) return false;
  std::string scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  // Both need something after the "//": a bare "https://" opens nothing.
  std::string rest = url.substr(colon + 1);
  if (rest.size() <= 2 || rest.compare(0, 2, "//") != 0) return false;
  // Credentials in an address would go in clear to whatever opens it.
  std::string authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
  if (authority.find('@') != std::string::npos) return false;
  return scheme == "https" || scheme == "market";
}

bool UrlOpener::open(const std::string& url) {
  if (!is_allowed(url)) {
    world_.log().warning("UrlOpener: refused address \"" + url + "\"");
    return false;
  }
  opened_.push_back(url);
  world_.log().info("Open URL: " + url);
  if (on_open) on_open(url);
  return true;
}

}  // namespace engine
