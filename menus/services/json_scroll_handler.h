// The banner list on the cross-promotion screen: one button per kept game,
// made from a template under the list's content object and named with its
// index, each opening that game's link through the URL opener. Enabled by
// the screen's controller once the banners are downloaded.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GameObject;
}

class JsonScrollHandler : public engine::Behaviour<JsonScrollHandler> {
 public:
  engine::Ref<engine::GameObject> ScrollViewContent;
  // A template of one banner button (a Button with an Image).
  engine::Ref<engine::GameObject> Button_instantiate;
  float requestTimeout = 10;

  void start() override;

  // Opens the link of the selected button: its name is the game's index.
  void ClickOnScrollView();

  static void register_methods(engine::MethodTable<JsonScrollHandler>& m) {
    m.add("ClickOnScrollView", &JsonScrollHandler::ClickOnScrollView);
    m.add("LoadScrollView", &JsonScrollHandler::LoadScrollView);
  }

 private:
  engine::Routine LoadScrollView();
};
