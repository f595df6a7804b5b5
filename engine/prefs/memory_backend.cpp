/*
 * Answers a copy of the stored value, or nullopt for an absent key.
 */
#include "engine/prefs/memory_backend.h"

namespace engine {

std::optional<PrefValue> MemoryBackend::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
