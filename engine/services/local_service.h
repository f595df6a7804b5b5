// Base of the local stand-ins for the outside services (adverts, the
// mobile-services runtime, the game service, notifications, movies). Each
// records every call the game makes, in order, as a readable line, so tests
// and the command can read what was asked. Answers that the real services
// give later through callbacks arrive at the start of the next frame, on the
// frame loop; a callback should hold a Ref, not a raw pointer, to its owner.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/service.h"

namespace engine {

class LocalService : public Service {
 public:
  const std::vector<std::string>& calls() const { return calls_; }
  bool was_called(std::string_view entry) const;
  void clear_calls() { calls_.clear(); }
  // Called with each entry as it is recorded (the command prints them).
  std::function<void(const std::string&)> on_call;

  void begin_frame(World&) override;

 protected:
  explicit LocalService(World& world) : world_(world) {}
  void record(std::string entry);
  void answer_next_frame(std::function<void()> answer);
  // A true/false setting; `def` when unset or unreadable.
  bool setting_flag(const char* key, bool def) const;
  std::string setting(const char* key) const;

  World& world_;

 private:
  std::vector<std::string> calls_;
  std::vector<std::function<void()>> answers_;
};

}  // namespace engine
