// The splash: switched on by the start-up root, it probes the cross-promotion
// server with one GET of "/games/getjson" and loads the cross-promotion
// screen "Menu1" when the server answers, the main menu "Menu" when it does
// not. No server set, no consent yet or a server that stays silent past the
// time-out all take the road to "Menu".
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AsyncLoad;
class GameObject;
}  // namespace engine

class playMovie : public engine::Behaviour<playMovie> {
 public:
  static inline const std::string kCataloguePath = "/games/getjson";

  // The catalogue address; empty takes the settings' "crossPromotionBaseUrl".
  std::string url;
  engine::Ref<engine::GameObject> FakeSplash;
  // The whole probe, however slowly the server answers.
  float requestTimeout = 10;

  // The scene chosen by the probe; empty until the request ended.
  const std::string& chosenScene() const { return chosen_; }
  const std::shared_ptr<engine::AsyncLoad>& pendingLoad() const { return async_; }

  void on_enable() override;

  void ActivateScene();
  engine::Routine PlayStreamingVideo(std::string address);

  // The catalogue address of a server base address; empty for an empty base.
  static std::string catalogueUrl(const std::string& base);

  static void register_methods(engine::MethodTable<playMovie>& m) {
    m.add("load", &playMovie::load);
    m.add("FetchData", &playMovie::FetchData);
    m.add("ActivateScene", &playMovie::ActivateScene);
    m.add("PlayStreamingVideo", &playMovie::PlayStreamingVideo);
  }

 private:
  void load();
  engine::Routine FetchData();
  void choose(const std::string& scene);

  std::string chosen_;
  std::shared_ptr<engine::AsyncLoad> async_;
};
