/*
 * Builds the account server's requests as lists of named values and turns them into web requests.
 * A request starts from base, which puts in two fixed numbers and the page name, and the
 * registration builder appends its own values. Send takes the page name for the path, while
 * EncodeQuery leaves it out and joins the other values in list order.
 */
#include "menus/services/request_builder.h"

#include <cstdio>

#include "engine/scene/world.h"

namespace {

constexpr int kBuildType = 1;
constexpr int kAppType = 2600;

// std::to_string writes a double with six decimals, so 0.5 becomes "0.500000". The last line
// throws if the value is not a string, so a type added to CallParam needs its own branch above it.
std::string text_of(const CallParam& v) {
  if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
  if (auto* d = std::get_if<double>(&v)) return std::to_string(*d);
  return std::get<std::string>(v);
}

std::string percent_encoded(const std::string& text) {
  std::string out;
  // The bytes have to be unsigned: as a negative char, 0xE9 would print as more than two hex
  // digits and be cut off by the buffer.
  for (unsigned char c : text) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      // Room for the percent sign, two hex digits and the closing zero; a space gives "%20".
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}

request base(const std::string& page) {
  using Keys = RequestBuilder::RequestParamKeys;
  request r;
  r.call_params = {{Keys::BuildTypeAlias, kBuildType},
                   {Keys::AppTypeAlias, kAppType},
                   {Keys::PageNameAlias, page}};
  return r;
}

}  // namespace

request RequestBuilder::GetLoginRequestObject() {
  return base("zeltor_login.aspx");
}

request RequestBuilder::GetRegistrationRequestObject(const std::string& email,
                                                     const std::string& gangName) {
  request r = base("zeltor_register.aspx");
  r.call_params.emplace_back(RequestParamKeys::EmailAlias, email);
  r.call_params.emplace_back(RequestParamKeys::GangNameAlias, gangName);
  return r;
}

std::string AccountServer::EncodeQuery(const request& r) {
  std::string out;
  for (const auto& [key, value] : r.call_params) {
    if (key == RequestBuilder::RequestParamKeys::PageNameAlias) continue;
    // Key and value are encoded before the separators go in, so an "&" inside a value becomes
    // "%26" and cannot start another pair.
    out += (out.empty() ? "" : "&") + percent_encoded(key) + "=" + percent_encoded(text_of(value));
  }
  return out;
}

engine::WebRequestPtr AccountServer::Send(engine::World& world, const request& r) {
  const std::string server = world.settings().get("accountServerUrl");
  if (server.empty()) {
    world.log().debug("Account server: no \"accountServerUrl\" set; nothing sent");
    // Null means that no request was made, so callers have to check for it before using the
    // result.
    return nullptr;
  }
  std::string page;
  for (const auto& [key, value] : r.call_params)
    if (key == RequestBuilder::RequestParamKeys::PageNameAlias) page = text_of(value);
  // The page name comes from our own builder; encoded all the same, so it can
  // never add a path or a query of its own.
  const std::string url = server + "/" + percent_encoded(page) + "?" + EncodeQuery(r);
  return world.service<engine::WebClient>().get(url);
}
