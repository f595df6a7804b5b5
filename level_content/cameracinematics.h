// The camera flight: 7 s in, its animator starts the flight ("CineStart");
// the flight's end calls loadGamePlayScene, which goes through the loading
// screen to whatever scene is already set as its target.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

class Cameracinematics : public engine::Behaviour<Cameracinematics> {
 public:
  // Kept for the scenes that set them; the flight itself is the animator's.
  float speed = 1;
  std::vector<engine::Ref<engine::GameObject>> CameraPos;
  bool FirstPoint = false, SecondPoint = false;

  void start() override;
  void loadGamePlayScene();

  static void register_methods(engine::MethodTable<Cameracinematics>& m) {
    m.add("loadGamePlayScene", &Cameracinematics::loadGamePlayScene);
  }

 private:
  engine::Routine startFlight();
};
