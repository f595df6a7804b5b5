/*
 * Acts out a game service in memory: requests are recorded as lines, their outcome is settled at
 * once, and callbacks hear of it on the next frame. Scores and achievements are accepted only
 * while signed_in_ is true. Since sign_in sets that flag in its answer, a score reported in the
 * same frame as the first sign-in fails.
 */
#include "engine/services/game_service.h"

namespace engine {

namespace {
const char* outcome(bool ok) {
  return ok ? "success" : "failure";
}
}  // namespace

void GameService::sign_in(std::function<void(bool)> done) {
  record("sign in");
  bool ok = sign_in_succeeds_ ? *sign_in_succeeds_ : setting_flag("gameServiceSignIn", true);
  answer_next_frame([this, ok, done = std::move(done)] {
    if (ok) signed_in_ = true;
    record(std::string("sign in: ") + outcome(ok));
    if (done) done(ok);
  });
}

bool GameService::is_signed_in() {
  record(std::string("is signed in: ") + (signed_in_ ? "yes" : "no"));
  return signed_in_;
}

void GameService::report_score(const std::string& board, std::int64_t score,
                               std::function<void(bool)> done) {
  const std::string entry = "report score " + board + " " + std::to_string(score);
  record(entry);
  // Taken now and carried to the answer, so signing out before the next frame doesn't change the
  // result.
  bool ok = signed_in_;
  if (ok) {
    auto it = best_.find(board);
    // After 80, a report of 50 still succeeds but leaves 80 in place.
    if (it == best_.end() || score > it->second) best_[board] = score;
  }
  answer_next_frame([this, entry, ok, done = std::move(done)] {
    record(entry + ": " + outcome(ok));
    if (done) done(ok);
  });
}

void GameService::show_leaderboard(const std::string& board) {
  std::string entry = board.empty() ? "show leaderboards" : "show leaderboard " + board;
  record(signed_in_ ? entry : entry + ": not signed in");
}

void GameService::unlock_achievement(const std::string& id, std::function<void(bool)> done) {
  const std::string entry = "unlock achievement " + id;
  record(entry);
  bool ok = signed_in_;
  if (ok) achievements_.insert(id);
  answer_next_frame([this, entry, ok, done = std::move(done)] {
    record(entry + ": " + outcome(ok));
    if (done) done(ok);
  });
}

std::optional<std::int64_t> GameService::best_score(const std::string& board) const {
  auto it = best_.find(board);
  if (it == best_.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
