/*
 * Turns analytics calls into one text and a kind, and passes both to the recorder of the current
 * world. Amounts go through number first, so they carry no padding zeros.
 */
#include "menus/services/ga_manager.h"

#include "engine/services/analytics.h"

namespace {
void record(engine::AnalyticsKind kind, std::string text) {
  engine::World::current().service<engine::AnalyticsRecorder>().record(kind, std::move(text));
}
std::string number(float v) {
  // to_string writes six decimals, so 4.99 arrives as "4.990000" and leaves as "4.99".
  std::string s = std::to_string(v);
  while (!s.empty() && s.back() == '0') s.pop_back();
  // Trimming zeros stops at the point, so "100.000000" becomes "100." and then "100", keeping its
  // own zeros.
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}
}  // namespace

void GAManager::LogDesignEvent(const std::string& text) {
  record(engine::AnalyticsKind::Design, text);
}

void GAManager::LogBusinessEvent(float amount, const std::string& itemType,
                                 const std::string& itemId, const std::string& /*receipt*/,
                                 const std::string& /*signature*/) {
  // The store's receipt and its signature prove a purchase: they stay out of
  // the analytics texts, which the command prints.
  record(engine::AnalyticsKind::Business, number(amount) + ":" + itemType + ":" + itemId);
}

void GAManager::LogResourceEvent(bool isSink, const std::string& currencyType, float amount,
                                 const std::string& eventName, const std::string& itemId) {
  // A sink of 50 "Gold" for event "Buy" and item "Gun" gives "Sink:Gold:50:Buy:Gun".
  record(engine::AnalyticsKind::Resource, std::string(isSink ? "Sink" : "Source") + ":" +
                                              currencyType + ":" + number(amount) + ":" +
                                              eventName + ":" + itemId);
}

void GAManager::LogErrorEvent(const std::string& text) {
  record(engine::AnalyticsKind::Error, text);
}
