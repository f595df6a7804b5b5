/*
 * Converts between millisecond counts from year 1 and ISO text, and reads the system and steady
 * clocks. Both text directions go through a pair of inverse day conversions counted from 1970,
 * with kUnixEpochDays shifting to the year 1 origin. Stopwatch uses the steady clock, so setting
 * the machine's time does not disturb it.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = 719162;

// Days since 1970-01-01 of a civil date (Howard Hinnant's algorithm).
std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d) {
  // January and February count as the end of the previous year, which puts the leap day last.
  y -= m <= 2;
  // Subtracting 399 makes the division round down for negative years: -1 gives era -1, not 0.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // March becomes month 0 and February month 11, so 1 March is day 0.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civil_from_days(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
  // Moves the origin to 0000-03-01, where a 400-year era of 146097 days begins.
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing, so the era's last day, 146096, gives year 399 and not
  // 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp + (mp < 10 ? 3 : -9);
  y += m <= 2;
}
}  // namespace

DateTime DateTime::max() {
  return {(days_from_civil(10000, 1, 1) + kUnixEpochDays) * 86400000LL - 1};
}

DateTime DateTime::plus_seconds(double s) const {
  double target = static_cast<double>(ms) + s * 1000.0;
  if (!(target > 0)) return min();  // NaN too
  // Clamping comes before the cast, because converting an out-of-range double to an integer is
  // undefined.
  if (target >= static_cast<double>(max().ms)) return max();
  return {static_cast<std::int64_t>(target)};
}

DateTime DateTime::from_unix_seconds(double s) {
  return {static_cast<std::int64_t>(s * 1000.0) + kUnixEpochDays * 86400000LL};
}

double DateTime::unix_seconds() const {
  return (ms - kUnixEpochDays * 86400000LL) / 1000.0;
}

std::string DateTime::to_text() const {
  // The clamp keeps the day and remainder non-negative and the year within four digits.
  const std::int64_t at = ms < 0 ? 0 : ms > max().ms ? max().ms : ms;
  std::int64_t days = at / 86400000LL;
  std::int64_t rem = at % 86400000LL;
  std::int64_t y;
  unsigned m, d;
  civil_from_days(days - kUnixEpochDays, y, m, d);
  int hh = static_cast<int>(rem / 3600000), mm = static_cast<int>(rem / 60000 % 60);
  int ss = static_cast<int>(rem / 1000 % 60), frac = static_cast<int>(rem % 1000);
  char buf[40];
  if (frac)
    std::snprintf(buf, sizeof buf, "%04lld-%02u-%02uT%02d:%02d:%02d.%03dZ",
                  static_cast<long long>(y), m, d, hh, mm, ss, frac);
  else
    std::snprintf(buf, sizeof buf, "%04lld-%02u-%02uT%02d:%02d:%02dZ", static_cast<long long>(y), m,
                  d, hh, mm, ss);
  return buf;
}

std::optional<DateTime> DateTime::parse(const std::string& text) {
  int y, mo, d, h, mi;
  double s;
  char tail[16] = {};
  // Six fields mean no zone suffix, which is read as UTC; a seventh holds "Z" or an offset.
  int n = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%lf%15s", &y, &mo, &d, &h, &mi, &s, tail);
  if (n < 6) return std::nullopt;
  // Seconds from 60 up to 61 are accepted and roll into the next minute.
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 ||
      s < 0 || s >= 61)
    return std::nullopt;
  std::int64_t offset_min = 0;
  std::string t = tail;
  if (n == 7 && t != "Z") {
    int oh, om;
    if ((t[0] == '+' || t[0] == '-') && std::sscanf(t.c_str() + 1, "%2d:%2d", &oh, &om) == 2)
      offset_min = (t[0] == '-' ? -1 : 1) * (oh * 60 + om);
    else
      return std::nullopt;
  }
  std::int64_t days = days_from_civil(y, mo, d) + kUnixEpochDays;
  // Seconds round to the nearest millisecond. The offset is subtracted to reach UTC: 05:00+02:00
  // becomes 03:00Z.
  std::int64_t ms = days * 86400000LL + (h * 3600LL + mi * 60LL) * 1000LL +
                    static_cast<std::int64_t>(s * 1000.0 + 0.5) - offset_min * 60000LL;
  // An offset can push a time in the first hours of year 1 below zero.
  if (ms < 0) return std::nullopt;
  return DateTime{ms};
}

DateTime DateTime::parse_or_min(const std::string& text) {
  auto t = parse(text);
  return t ? *t : DateTime::min();
}

DateTime SystemClock::now() const {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
  return {ms + kUnixEpochDays * 86400000LL};
}

static std::int64_t mono_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

Stopwatch::Stopwatch() : start_ns_(mono_ns()) {}
void Stopwatch::restart() {
  start_ns_ = mono_ns();
}
double Stopwatch::seconds() const {
  return (mono_ns() - start_ns_) / 1e9;
}

}  // namespace engine
