// The platform game service: local-user sign-in, scores reported to a
// leaderboard by id, the leaderboard screen and achievements. Whether a
// sign-in succeeds comes from the setting "gameServiceSignIn" ("true", the
// default, or "false") or from set_sign_in_succeeds. Answers reach their
// callbacks on the next frame, as the platform's would.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/services/local_service.h"

namespace engine {

class GameService final : public LocalService {
 public:
  explicit GameService(World& world) : LocalService(world) {}

  // The local user is signed in once the answer arrives.
  void sign_in(std::function<void(bool success)> done = {});
  bool is_signed_in();
  // Fails (false) when not signed in; a board keeps its best score.
  void report_score(const std::string& board, std::int64_t score,
                    std::function<void(bool success)> done = {});
  // An empty id shows every board.
  void show_leaderboard(const std::string& board = "");
  void unlock_achievement(const std::string& id, std::function<void(bool success)> done = {});

  void set_sign_in_succeeds(bool ok) { sign_in_succeeds_ = ok; }
  // Signs in or out at once, without a call (a test's starting state).
  void set_signed_in(bool signed_in) { signed_in_ = signed_in; }
  bool signed_in() const { return signed_in_; }
  // The best score a board holds; empty when none was reported.
  std::optional<std::int64_t> best_score(const std::string& board) const;
  const std::set<std::string>& achievements() const { return achievements_; }

 private:
  bool signed_in_ = false;
  std::optional<bool> sign_in_succeeds_;
  std::map<std::string, std::int64_t> best_;
  std::set<std::string> achievements_;
};

}  // namespace engine
