/*
 * Multiplies a kill count by the points per kill, in plain int arithmetic.
 */
#pragma once

class GameMethods {
 public:
  static int calculateLevelKillPoints(int killed, int pointsPerKill) {
    return killed * pointsPerKill;
  }
};
