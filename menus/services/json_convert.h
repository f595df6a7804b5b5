// The cycling promotion button on the cross-promotion screen: every 2 s it
// shows the next kept game's icon on the object tagged "CPButton"; a click
// opens a kept game's link through the URL opener, which allows only https
// and store links.
#pragma once

#include <string>

#include "engine/scene/component.h"

class JsonConvert : public engine::Behaviour<JsonConvert> {
 public:
  static inline const std::string kButtonTag = "CPButton";

  // The index of the next icon to show.
  int count = 0;

  void start() override;

  // Opens the link of entry count - 1 (entry 0 while count is 0).
  void CrossPromotionClick();
  void NAVIG(std::string scene);

  static void register_methods(engine::MethodTable<JsonConvert>& m) {
    m.add("CrossPromotionClick", &JsonConvert::CrossPromotionClick);
    m.add("NAVIG", &JsonConvert::NAVIG);
    m.add("LoadOthers", &JsonConvert::LoadOthers);
  }

 private:
  engine::Routine LoadOthers();
};
