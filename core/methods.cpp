/*
 * Static helpers over the current world that share a few flags. pauseGame and resumeGame move the
 * paused flag, GAME_TIMESCALE and the engine's time scale together; _sync reads GAME_TIMESCALE to
 * decide whether a routine has to be held, and the SyncWait it returns suspends the awaiting
 * routine on pause_wait or for one frame. The sound and music helpers consult their own switches.
 */
#include "core/methods.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/constants.h"
#include "core/preference_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/resources/resources.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"

namespace {

// Holds while the game is paused: a physics step never comes at time scale 0,
// and the first frame after the resume releases the wait before its update.
engine::Routine pause_wait() {
  while (Methods::GAME_TIMESCALE != 1) co_await engine::fixed_step();
  co_await engine::end_of_frame();
}

}  // namespace

// Returns the resulting state, so true even when the game was paused already; the guard makes a
// repeated call change nothing.
bool Methods::pauseGame() {
  if (!isPausedVar) {
    isPausedVar = true;
    GAME_TIMESCALE = 0;
    engine::World::current().time().set_time_scale(0);
  }
  return isPausedVar;
}

bool Methods::resumeGame() {
  if (isPausedVar) {
    isPausedVar = false;
    GAME_TIMESCALE = 1;
    engine::World::current().time().set_time_scale(1);
  }
  return isPausedVar;
}

// Checks the wait at this moment rather than when _sync was called: if it has ended in between,
// the awaiting routine is held for one frame only.
void Methods::SyncWait::await_suspend(engine::Routine::Handle h) const {
  if (pause_wait_.running()) {
    pause_wait_.await_suspend(h);
  } else {
    // Waiting on nothing lasts one frame.
    auto frame = engine::next_frame();
    frame.await_suspend(h);
  }
}

// An inactive object gets an empty handle even during a pause, so awaiting the result then lasts
// one frame and not until the resume.
Methods::SyncWait Methods::_sync(engine::Component& behaviour) {
  if (GAME_TIMESCALE != 1 && behaviour.game_object().active_in_hierarchy())
    return SyncWait(behaviour.start_routine(pause_wait()));
  return SyncWait(engine::RoutineHandle{});
}

void Methods::playSound(engine::AudioSource* source) {
  if (PreferenceManager::getSoundStatus() && source && isSoundEnabled && !source->is_playing())
    source->play();
}

void Methods::stopSound(engine::AudioSource* source) {
  if (source) source->stop();
}

void Methods::playMusic(engine::AudioSource* source) {
  if (source && isMusicEnabled) source->play();
}

void Methods::stopMusic(engine::AudioSource* source) {
  if (source) source->stop();
}

int Methods::getRandomNumber(int range) {
  return engine::World::current().random().range(0, range);
}

int Methods::getRandomNumber(int min, int max) {
  return engine::World::current().random().range(min, max);
}

engine::GameObject* Methods::getPlayer() {
  if (!playerObj) playerObj = engine::World::current().find_with_tag(Constants::T_PLAYER);
  return playerObj.get();
}

void Methods::UpdateText(engine::Text* element, const std::string& text) {
  if (element) element->text = text;
}

void Methods::AnimateText(engine::Component& runner, engine::TextMesh* label, float from, float to,
                          float seconds) {
  if (!label) return;
  // Held as a Ref because the count-up can outlive this call: if the label is destroyed meanwhile,
  // the callback finds null and skips the write.
  engine::Ref<engine::TextMesh> target = label;
  Constants::AnimateText(
      runner,
      [target](const std::string& t) {
        if (engine::TextMesh* mesh = target.get()) mesh->text = t;
      },
      from, to, seconds);
}

int Methods::calculateSum(const std::vector<int>& values) {
  int sum = 0;
  for (int v : values) sum += v;
  return sum;
}

// Runs from 1 at min down to 0 at max: min 0, max 10, current 3 gives 1 - 0.3 = 0.7. min and max
// must differ, since their difference is the divisor.
float Methods::getPercentage(float min, float max, float current) {
  return 1 - (min - current) / (min - max);
}

float Methods::getIncrementValue(float min, float max, float current, float step) {
  return min * std::pow(std::pow(min / max, 1 / step), current);
}

float Methods::getAngle(engine::Vec2 destination, engine::Vec2 start) {
  engine::Vec2 d = destination - start;
  return std::atan2(d.y, d.x);
}

int Methods::Sign(float x) {
  return x > 0 ? 1 : (x < 0 ? -1 : 0);
}

std::vector<std::string> Methods::generateSubset(const std::string& text) {
  std::vector<std::string> out;
  // A text of n characters has 2^n - 1 subsequences: only the first 20
  // characters take part, so a long text cannot exhaust memory.
  const std::size_t n = std::min<std::size_t>(text.size(), 20);
  // Each set bit of mask picks one character: for "abc", mask 5 (binary 101) gives "ac". An empty
  // text gets no pass, as 1u << 0 is 1.
  for (std::uint32_t mask = 1; mask < (1u << n); ++mask) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i)
      if (mask & (1u << i)) s += text[i];
    out.push_back(std::move(s));
  }
  // Stability keeps the mask order within one length: "abc" ends as a, b, c, ab, ac, bc, abc.
  std::stable_sort(out.begin(), out.end(),
                   [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
  return out;
}

std::optional<LevelData> Methods::loadAndGetLevelData(int episode, int level) {
  const std::string path = "Assets/ZeltorLevelFiles/EP" + std::to_string(episode) + "LVL" +
                           std::to_string(level) + ".asset";
  return engine::World::current().service<engine::Resources>().load<LevelData>(path);
}

void Methods::reset_for_tests() {
  isPausedVar = false;
  GAME_TIMESCALE = 1;
  isSoundEnabled = true;
  isMusicEnabled = true;
  playerObj.reset();
}
