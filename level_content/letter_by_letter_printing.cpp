/*
 * Start keeps a copy of the full text and hands it to typeText, which empties the mesh and
 * rebuilds the text in str, then swaps the scenes.
 */
#include "level_content/letter_by_letter_printing.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text_mesh.h"
#include "level_content/level_ending.h"

void LetterByLetterPrinting::start() {
  textmesh = game_object().get<engine::TextMesh>();
  presssound = game_object().get<engine::AudioSource>();
  if (engine::GameObject* s = SoundToActive.get()) resumesound = s->get<engine::AudioSource>();
  engine::TextMesh* mesh = textmesh.get();
  // Without a text mesh the string is empty, so no letters are typed and the swap comes after the
  // 2 s hold alone.
  start_routine(typeText(mesh ? mesh->text : std::string()));
}

engine::Routine LetterByLetterPrinting::typeText(std::string text) {
  str.clear();
  if (engine::TextMesh* mesh = textmesh.get()) mesh->text = str;
  for (char c : text) {
    // The wait comes before each character: 100 of them take about 3 s, and the swap follows at
    // about 5 s.
    co_await engine::wait_seconds(kLetterTime);
    str += c;
    if (engine::TextMesh* mesh = textmesh.get()) mesh->text = str;
  }
  co_await engine::wait_seconds(kHold);
  level_ending::show(boatScene, true);
  if (engine::AudioSource* s = resumesound.get()) s->play();
  level_ending::show(prisoneScene, false);
}
