/*
 * Holds one pending entry per id in a list, and records each schedule or cancel as a line.
 */
#include "engine/services/notifications.h"

#include <algorithm>
#include <charconv>

namespace engine {

namespace {
std::string number(double v) {
  // Gives the shortest text that reads back as the same double, such as "1.5" or "60"; 32
  // characters hold any double.
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
}  // namespace

void Notifications::schedule(int id, double delay_s, const std::string& title,
                             const std::string& text) {
  record("schedule " + std::to_string(id) + " " + number(delay_s) + " " + title + " " + text);
  // A rescheduled id moves to the end of the list.
  std::erase_if(scheduled_, [id](const ScheduledNotification& n) { return n.id == id; });
  scheduled_.push_back({id, delay_s, title, text});
}

void Notifications::cancel(int id) {
  record("cancel " + std::to_string(id));
  std::erase_if(scheduled_, [id](const ScheduledNotification& n) { return n.id == id; });
}

const ScheduledNotification* Notifications::find(int id) const {
  auto it = std::find_if(scheduled_.begin(), scheduled_.end(),
                         [id](const ScheduledNotification& n) { return n.id == id; });
  // Points into the list, so the next schedule or cancel may invalidate it.
  return it == scheduled_.end() ? nullptr : &*it;
}

}  // namespace engine
