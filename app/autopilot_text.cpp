#include "app/autopilot_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace app {

void append_metres(std::string& out, float m) {
  // A float's 24 significant bits times ten fit a double's 53, so the tenths
  // are exact, and rounding them to the nearest (a half to even, the default
  // mode) is the rounding printf does. Signs, huge values and NaN go to printf.
  const double tenths = static_cast<double>(m) * 10.0;
  if (std::signbit(m) || !(tenths < 1e15)) {
    char buf[32];  // as it always was: a longer text is cut short the same way
    std::snprintf(buf, sizeof buf, "%.1f m", static_cast<double>(m));
    out += buf;
    return;
  }
  const auto n = static_cast<std::uint64_t>(std::nearbyint(tenths));
  char digits[24];
  char* end = digits + sizeof digits;
  char* at = end;
  *--at = static_cast<char>('0' + n % 10);
  *--at = '.';
  std::uint64_t whole = n / 10;
  do {
    *--at = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole);
  out.append(at, end);
  out += " m";
}

}  // namespace app
