/*
 * Schedules the reminders on pause and cancels them on resume, using fixed ids so that the two
 * sides match.
 */
#include "menus/services/local_push_notification_manager.h"

#include "core/constants.h"
#include "engine/services/notifications.h"

std::string LocalPushNotificationManager::stuckText(int level) {
  std::string text = kStuckText;
  const std::string slot = "{0}";
  // Only the first slot is replaced, and a text without one is returned unchanged.
  if (auto at = text.find(slot); at != std::string::npos)
    text.replace(at, slot.size(), std::to_string(level));
  return text;
}

void LocalPushNotificationManager::on_application_pause(bool paused) {
  auto& scheduler = world().service<engine::Notifications>();
  if (!paused) {
    // totalNotifications has to cover the highest id scheduled below, 4, or the later reminders
    // would stay scheduled after the player returns.
    for (int id = 1; id <= totalNotifications; ++id) scheduler.cancel(id);
    return;
  }
  constexpr double kDay = 86400;
  const std::string stuck = stuckText(Constants::Selected_Level);
  scheduler.schedule(1, 600, gameName, kEnergyText);
  scheduler.schedule(2, kDay, gameName, stuck);
  scheduler.schedule(3, 2 * kDay, gameName, stuck);
  scheduler.schedule(4, 7 * kDay, gameName, stuck);
}
