// Adds the hunt's landscape, the scene "Vashtorel_New_Day", to the loaded
// scenes when it starts. setEnvirontment (called by name) then puts the
// landscape's object "Environment" where this object stands.
#pragma once

#include <string>

#include "engine/scene/component.h"

class GamePlayEnvirontmentLoader : public engine::Behaviour<GamePlayEnvirontmentLoader> {
 public:
  static inline const std::string EnvironmentScene = "Vashtorel_New_Day";

  void start() override;

  static void register_methods(engine::MethodTable<GamePlayEnvirontmentLoader>& m);

 private:
  engine::Routine setEnvirontment();
};
