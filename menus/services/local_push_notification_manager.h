// Local notifications scheduled while the game is away: on every pause the
// energy reminder (id 1, after 600 s) and three "stuck at level" reminders
// (ids 2 to 4, after one, two and seven days), all titled `gameName`; on
// resume ids 1 to `totalNotifications` are cancelled.
#pragma once

#include <string>

#include "core/singelton_base.h"

class LocalPushNotificationManager : public SingeltonBase<LocalPushNotificationManager> {
 public:
  static constexpr const char* kSingletonObjectName = "LocalPushNotificationManager";
  static inline const std::string kEnergyText = "Energy refilled. Come and escape from the airport";
  static inline const std::string kStuckText =
      "Seems to be stuck at level {0}, clear it with fresh mind";

  std::string gameName = "Vostrand";
  int totalNotifications = 4;

  void on_application_pause(bool paused) override;

  // The reminder text with {0} replaced by the level.
  static std::string stuckText(int level);
};
