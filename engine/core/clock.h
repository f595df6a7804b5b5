// Wall-clock date-times and a monotonic stopwatch, both injectable so runs
// and tests repeat. Date-times are instants (UTC); their text form is ISO-8601.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct DateTime {
  // Milliseconds since 0001-01-01T00:00:00Z; 0 is the minimum date-time.
  std::int64_t ms = 0;

  static DateTime min() { return {}; }
  // 9999-12-31T23:59:59.999Z: the last date-time the text form can hold.
  static DateTime max();
  static DateTime from_unix_seconds(double s);
  double unix_seconds() const;
  bool operator==(const DateTime&) const = default;
  auto operator<=>(const DateTime&) const = default;
  // Seconds from `earlier` to this one (negative when earlier is later).
  double seconds_since(DateTime earlier) const { return (ms - earlier.ms) / 1000.0; }
  // Held between min() and max(), so any step reads back from its text.
  DateTime plus_seconds(double s) const;

  // "2026-12-26T03:40:00Z"; a value outside min()..max() is written as the nearer end.
  std::string to_text() const;
  // Parses the form to_text writes (fractions and a "+hh:mm" offset are accepted);
  // empty or unreadable text answers nothing.
  static std::optional<DateTime> parse(const std::string& text);
  // Like parse, but unreadable text reads as the minimum date-time.
  static DateTime parse_or_min(const std::string& text);
};

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual DateTime now() const = 0;
};

// The machine's clock.
class SystemClock final : public WallClock {
 public:
  DateTime now() const override;
};

// A clock that stands still until a test moves it.
class ManualClock final : public WallClock {
 public:
  explicit ManualClock(DateTime start) : now_(start) {}
  DateTime now() const override { return now_; }
  void set(DateTime t) { now_ = t; }
  void advance(double seconds) { now_ = now_.plus_seconds(seconds); }

 private:
  DateTime now_;
};

// Real seconds for measuring cost; never feeds game state.
class Stopwatch {
 public:
  Stopwatch();
  void restart();
  double seconds() const;

 private:
  std::int64_t start_ns_;
};

}  // namespace engine
