#include "level_content/mockup_move_player.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "level_content/level_ending.h"

void MockupMovePlayer::mock_move() {
  if (auto* a = game_object().get<engine::Animator>()) a->set_float("Translate", 1);
  engine::GameObject* to = final_positon.get();
  // Without a destination no tween starts, so start_game_play is not called from here.
  if (!to) return;
  engine::Tweens::move(game_object(), to->transform().position(), kWalk).set_on_complete([this] {
    start_game_play();
  });
}

void MockupMovePlayer::start_game_play() {
  level_ending::show(Mockup, false);
}

void MockupMovePlayer::playWalkSound() {
  playSound(footsteps);
}

void MockupMovePlayer::playSound(const engine::ClipRef& clip) {
  // An unset clip is skipped silently.
  if (!clip) return;
  if (auto* source = game_object().get<engine::AudioSource>()) source->play_one_shot(clip);
}
