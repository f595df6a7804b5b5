// Local notifications scheduled while the game is away. The scheduling on
// pause and the cancel on resume are built on this class.
#pragma once

#include <string>

#include "core/singelton_base.h"

class LocalPushNotificationManager : public SingeltonBase<LocalPushNotificationManager> {
 public:
  static constexpr const char* kSingletonObjectName = "LocalPushNotificationManager";

  std::string gameName = "Vostrand";
  int totalNotifications = 4;
};
