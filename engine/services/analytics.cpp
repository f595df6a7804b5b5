/*
 * Keeps analytics events in the order they are recorded and answers searches over them by walking
 * the list from the start.
 */
#include "engine/services/analytics.h"

namespace engine {

void AnalyticsRecorder::record(AnalyticsKind kind, std::string text) {
  events_.push_back({kind, std::move(text)});
  // Stored first, so a callback that reads events() already finds this one.
  if (on_event) on_event(events_.back());
}

std::vector<std::string> AnalyticsRecorder::design_texts() const {
  std::vector<std::string> out;
  for (const auto& e : events_)
    if (e.kind == AnalyticsKind::Design) out.push_back(e.text);
  return out;
}

bool AnalyticsRecorder::contains(const std::string& text) const {
  for (const auto& e : events_)
    if (e.text == text) return true;
  return false;
}

}  // namespace engine
