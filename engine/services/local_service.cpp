/*
 * Keeps a log of calls and a queue of delayed answers, which begin_frame empties by running them
 * in the order they were queued.
 */
#include "engine/services/local_service.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {

bool LocalService::was_called(std::string_view entry) const {
  return std::find(calls_.begin(), calls_.end(), entry) != calls_.end();
}

void LocalService::record(std::string entry) {
  calls_.push_back(std::move(entry));
  if (on_call) on_call(calls_.back());
}

void LocalService::answer_next_frame(std::function<void()> answer) {
  answers_.push_back(std::move(answer));
}

void LocalService::begin_frame(World&) {
  // Answers queued while these run wait for the frame after.
  auto due = std::move(answers_);
  // A moved-from vector has no promised content, so it is emptied before new answers arrive.
  answers_.clear();
  for (auto& a : due) a();
}

std::string LocalService::setting(const char* key) const {
  return world_.settings().get(key);
}

bool LocalService::setting_flag(const char* key, bool def) const {
  std::string v = setting(key);
  // The match is exact: "True" or an empty text falls through to def.
  if (v == "true" || v == "1" || v == "yes") return true;
  if (v == "false" || v == "0" || v == "no") return false;
  return def;
}

}  // namespace engine
