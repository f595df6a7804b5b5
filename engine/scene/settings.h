// The game's outside settings (server addresses, ids, switches). Every key is
// empty unless set, so nothing is sent anywhere by default.
#pragma once

#include <map>
#include <string>

namespace engine {

class Settings {
 public:
  Settings();
  std::string get(const std::string& key) const;
  bool get_bool(const std::string& key) const;
  void set(const std::string& key, std::string value) { values_[key] = std::move(value); }
  void set_bool(const std::string& key, bool v) { values_[key] = v ? "true" : "false"; }
  bool has(const std::string& key) const { return values_.count(key) != 0; }
  const std::map<std::string, std::string>& all() const { return values_; }

  // The keys the game knows, in the order the settings file documents them.
  static const char* const kKeys[];

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace engine
