/*
 * Both components launch a routine on start that takes an address from the settings, ends at once
 * when it is empty, waits for the web answer and logs the result or the error. GetConfig also
 * parses the answer into its creature field and logs it back as JSON, while txtDownload logs the
 * raw text. Nothing is retried: a failure ends the routine after one log entry.
 */
#include "core/get_config.h"

#include "engine/net/web_request.h"
#include "engine/resources/json.h"
#include "engine/scene/world.h"

// Entries of stats are JSON text already, so they are joined unquoted: Name Orc, Level 25 and the
// entries 1 and 2 give {"Name":"Orc","Level":25,"stats":[1,2]}.
std::string GetConfig::Creature::ToJson() const {
  std::string out = "{\"Name\":" + engine::Json::quote(Name) +
                    ",\"Level\":" + std::to_string(Level) + ",\"stats\":[";
  for (std::size_t i = 0; i < stats.size(); ++i) out += (i ? "," : "") + stats[i];
  return out + "]}";
}

void GetConfig::start() {
  start_routine(Fetch());
}

engine::Routine GetConfig::Fetch() {
  // The record is read from the answer itself; the address comes only from the settings.
  path = world().settings().get("devConfigUrl");
  if (path.empty()) co_return;
  engine::WebRequestPtr req = world().service<engine::WebClient>().get(path);
  co_await engine::wait_for(req);
  if (!req->succeeded()) {
    world().log().error("GetConfig: " + req->error());
    co_return;
  }
  JSONstring = req->text();
  engine::JsonParseResult parsed = req->json();
  if (!parsed.ok || !parsed.value.is_object()) {
    world().log().error("GetConfig: " + (parsed.ok ? std::string("not a record") : parsed.error));
    co_return;
  }
  creature.Name = parsed.value["Name"].as_string();
  creature.Level = parsed.value["Level"].as_int();
  // Cleared first, so another fetch does not append to the entries of the last one.
  creature.stats.clear();
  for (const engine::Json& s : parsed.value["stats"].items()) creature.stats.push_back(s.dump());
  world().log().info(creature.Name);
  creature.Level = 25;
  world().log().info(creature.ToJson());
}

void txtDownload::start() {
  start_routine(Fetch());
}

engine::Routine txtDownload::Fetch() {
  const std::string url = world().settings().get("devTextUrl");
  if (url.empty()) co_return;
  engine::WebRequestPtr req = world().service<engine::WebClient>().get(url);
  co_await engine::wait_for(req);
  if (!req->succeeded())
    world().log().error("txtDownload: " + req->error());
  else
    world().log().info(req->text());
}
