// One player of a leaderboard.
#pragma once

#include <string>

struct UserData {
  std::string name;
  int score = 0;
  int rank = 0;
  std::string id;
};
