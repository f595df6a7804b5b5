#include "modes/wave/timer.h"

#include <cmath>
#include <cstdio>

#include "engine/scene/world.h"

void Timer::start() {
  if (!stopwatch) stopwatch.emplace(world().time());
}

void Timer::startTime() {
  if (!stopwatch) stopwatch.emplace(world().time());
  stopwatch->restart();
}

float Timer::stopTime() {
  if (stopwatch) {
    stopwatch->stop();
    // Read in whole 100 ns ticks, as a device's stopwatch counts, so the
    // frames' sum of sixtieths does not tip a half second below itself.
    seconds = std::round(stopwatch->seconds() * 1e7) / 1e7;
  } else {
    seconds = 0;
  }
  time = format(seconds);
  char line[64];
  std::snprintf(line, sizeof line, "******Time-Elapsed::::%g", seconds);
  world().log().info(line);
  // nearbyint rounds in the default mode: to nearest, ties to even.
  return static_cast<float>(std::nearbyint(seconds));
}

std::string Timer::format(double s) {
  if (!(s > 0)) s = 0;
  // Whole ticks of 100 ns, as the fraction has seven digits.
  long long ticks = std::llround(s * 1e7);
  long long whole = ticks / 10000000, fraction = ticks % 10000000;
  char text[48];
  int n = std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                        whole % 60);
  if (fraction) std::snprintf(text + n, sizeof text - n, ".%07lld", fraction);
  return text;
}
