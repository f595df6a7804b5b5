// Names the gameplay scene of a level: every level plays in "Quorvale". One
// persistent instance, kept across scene loads.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class World;
}

class SceneSpawnManager : public engine::Behaviour<SceneSpawnManager> {
 public:
  enum class SceneNames {
    Quorvale = 1,
    FalkrestAirPort = 2,
    FalkrestBank = 3,
    FalkrestCasino = 4,
    FalkrestHotel = 5,
    FalkrestHouse = 6,
    FalkrestShop = 7
  };
  struct LevelSpawner {
    int level = 0;
    engine::Ref<engine::GameObject> spawner;
  };
  // Set in the scene; nothing reads it.
  std::vector<LevelSpawner> Levels;

  static inline engine::Ref<SceneSpawnManager> instance;

  std::string getSceneName(int /*level*/) const { return "Quorvale"; }
  // The loaded instance's scene for `level`; the default gameplay scene
  // while none is loaded.
  static std::string sceneFor(engine::World& world, int level);
  // Leaves the menus for the selected escape level, through the loading screen.
  static void playSelectedLevel(engine::World& world);

  void awake() override;
};
