// Local notifications: scheduled by id with a delay, a title and a text, and
// cancelled by id. Scheduling an id again replaces the earlier one, as the
// platform's scheduler does. Headless, nothing is ever shown.
#pragma once

#include <string>
#include <vector>

#include "engine/services/local_service.h"

namespace engine {

struct ScheduledNotification {
  int id = 0;
  double delay_s = 0;
  std::string title;
  std::string text;
};

class Notifications final : public LocalService {
 public:
  explicit Notifications(World& world) : LocalService(world) {}

  void schedule(int id, double delay_s, const std::string& title, const std::string& text);
  void cancel(int id);

  // Still scheduled, in the order they were scheduled.
  const std::vector<ScheduledNotification>& scheduled() const { return scheduled_; }
  const ScheduledNotification* find(int id) const;

 private:
  std::vector<ScheduledNotification> scheduled_;
};

}  // namespace engine
