// Where the game's analytics texts go: kept in order so tests can read them
// and the command can print them; nothing leaves the machine.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/service.h"

namespace engine {

enum class AnalyticsKind { Design, Business, Resource, Error };

struct AnalyticsEvent {
  AnalyticsKind kind;
  std::string text;
};

class AnalyticsRecorder final : public Service {
 public:
  void record(AnalyticsKind kind, std::string text);
  const std::vector<AnalyticsEvent>& events() const { return events_; }
  // The texts of the design events only, in order.
  std::vector<std::string> design_texts() const;
  bool contains(const std::string& text) const;
  void clear() { events_.clear(); }
  // Called for each event as it is recorded (the command prints "event: " lines).
  std::function<void(const AnalyticsEvent&)> on_event;

 private:
  std::vector<AnalyticsEvent> events_;
};

}  // namespace engine
