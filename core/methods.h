// Shared runtime helpers: the game's pause (through the engine's time scale),
// a wait that holds a routine while paused, the sound and music gates,
// random numbers from the world's one seedable generator, and small sums.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "modes/wave/level_data.h"

namespace engine {
class AudioSource;
class Component;
class GameObject;
class Text;
class TextMesh;
}  // namespace engine

class Methods {
 public:
  static inline bool isPausedVar = false;
  // 1 while running, 0 while paused; mirrors the engine's time scale set here.
  static inline float GAME_TIMESCALE = 1;
  static inline bool isSoundEnabled = true;
  static inline bool isMusicEnabled = true;
  static inline engine::Ref<engine::GameObject> playerObj;

  static bool pauseGame();
  static bool resumeGame();
  static bool isPaused() { return isPausedVar; }

  // What a routine awaits after _sync: the pause-wait routine while the game
  // is paused, otherwise one frame.
  class SyncWait {
   public:
    explicit SyncWait(engine::RoutineHandle pause_wait) : pause_wait_(pause_wait) {}
    // True when a pause-wait routine was started.
    explicit operator bool() const { return bool(pause_wait_); }
    const engine::RoutineHandle& handle() const { return pause_wait_; }

    bool await_ready() const { return false; }
    void await_suspend(engine::Routine::Handle h) const;
    void await_resume() const {}

   private:
    engine::RoutineHandle pause_wait_;
  };
  // While the game is paused and the behaviour's object is active, starts a
  // routine on it that ends in the frame the game resumes; otherwise nothing.
  static SyncWait _sync(engine::Component& behaviour);

  // Plays only with the saved "sound" setting on, a source, the sound switch
  // on and the source not already playing.
  static void playSound(engine::AudioSource* source);
  static void stopSound(engine::AudioSource* source);
  // The saved "music" setting is not consulted.
  static void playMusic(engine::AudioSource* source);
  static void stopMusic(engine::AudioSource* source);

  // [0, range) and [min, max); an empty or inverted range answers the lower bound.
  static int getRandomNumber(int range);
  static int getRandomNumber(int min, int max);
  // In-place Fisher-Yates from the end, on the world's generator so a seeded
  // run repeats and two shuffles in a row differ.
  template <class T>
  static void Shuffle(std::vector<T>& items) {
    engine::Random& random = engine::World::current().random();
    for (std::size_t n = items.size(); n >= 2; --n) {
      std::size_t k = static_cast<std::size_t>(random.range(0, static_cast<int>(n)));
      std::swap(items[k], items[n - 1]);
    }
  }

  // The object tagged "Player", cached and looked up again once it is gone.
  static engine::GameObject* getPlayer();

  static void UpdateText(engine::Text* element, const std::string& text);
  // The count-up of Constants::AnimateText, into a 3D text.
  static void AnimateText(engine::Component& runner, engine::TextMesh* label, float from, float to,
                          float seconds);

  static int calculateSum(const std::vector<int>& values);
  static float getPercentage(float min, float max, float current);
  static float getIncrementValue(float min, float max, float current, float step);
  // Radians of the vector from start to destination, atan2 of its y and x.
  static float getAngle(engine::Vec2 destination, engine::Vec2 start);
  static int Sign(float x);
  // Every non-empty subsequence of the characters in order, shortest first.
  static std::vector<std::string> generateSubset(const std::string& text);
  // The wave level asset "Assets/ZeltorLevelFiles/EP<episode>LVL<level>.asset";
  // empty (with the path in the log) when it is missing or broken.
  static std::optional<LevelData> loadAndGetLevelData(int episode, int level);

  // Back to the start values (tests only).
  static void reset_for_tests();
};
