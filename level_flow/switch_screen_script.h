// The script of "LoadingScene": loads the scene named by Target in the
// background while its text counts "Loading.", "Loading..", "Loading..." a
// step a second. Every move between the menu and a level goes through it.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AsyncLoad;
class GameObject;
class Text;
}  // namespace engine

class SwitchScreenScript : public engine::Behaviour<SwitchScreenScript> {
 public:
  static inline std::string Target = "Quorvale";

  engine::Ref<engine::GameObject> videoObject;
  engine::Ref<engine::Text> loading;

  void start() override;

 private:
  engine::Routine countDots();
  std::shared_ptr<engine::AsyncLoad> load_;
};
