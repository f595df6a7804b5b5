// The in-memory twin of the save file: same behaviour, nothing kept on disk.
#pragma once

#include "engine/prefs/prefs.h"

namespace engine {

class MemoryBackend final : public PrefBackend {
 public:
  std::optional<PrefValue> get(const std::string& key) const override;
  void set(const std::string& key, const PrefValue& value) override { values_[key] = value; }
  void remove(const std::string& key) override { values_.erase(key); }
  void clear() override { values_.clear(); }
  std::map<std::string, PrefValue> all() const override { return values_; }
  bool commit(const std::vector<PrefTransaction::Write>& writes) override {
    for (const auto& [key, value] : writes) values_[key] = value;
    return true;
  }

 private:
  std::map<std::string, PrefValue> values_;
};

}  // namespace engine
