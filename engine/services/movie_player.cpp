/*
 * Counts a movie as playing from play() until its next-frame answer.
 */
#include "engine/services/movie_player.h"

namespace engine {

void MoviePlayer::play(const std::string& address, MovieOptions options,
                       std::function<void()> finished) {
  record("play " + address + (options.controls_hidden ? "" : " with controls"));
  ++playing_;
  answer_next_frame([this, address, finished = std::move(finished)] {
    // Lowered before the callback, which may start another movie.
    --playing_;
    record("finished " + address);
    if (finished) finished();
  });
}

}  // namespace engine
