/*
 * Changes a text's alpha by frame time, working on its own copy of the colour and writing that
 * back each frame, even before fading starts.
 */
#include "level_flow/fade_out_and_destroy.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text_mesh.h"

void FadeOutAndDestroy::start() {
  target = game_object().get<engine::TextMesh>();
  if (engine::TextMesh* t = target.get()) color = t->color;
}

void FadeOutAndDestroy::FadeIN() {
  stopFading = true;
  if (engine::TextMesh* t = target.get()) color = t->color;
}

void FadeOutAndDestroy::update() {
  engine::TextMesh* t = target.get();
  if (!t) return;
  if (stopFading) {
    // With intensity 1 the alpha falls from 1 to 0 in about a second, then offset turns to 1 and
    // it rises.
    color.a += offset * intensity * world().time().delta_time();
    if (color.a < 0) {
      color.a = 0;
      offset = 1;
    }
  }
  t->color = color;
}
