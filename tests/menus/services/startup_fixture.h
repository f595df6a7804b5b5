// A promotion server on the loopback address whose answers each test sets,
// and a fixture that runs the real start-up scenes against it with a fresh
// save, a fresh data folder and every static of the start-up screens reset.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "content/scenes.h"
#include "engine/net/web_request.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "menus/play_movie.h"
#include "menus/services/call_for_data.h"
#include "menus/services/consent_gate.h"
#include "menus/services/load_image.h"
#include "tests/core/core_fixture.h"
#include "tests/engine/net/local_server.h"

namespace vtest {

class PromoServer : public LoopbackServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    std::string type = "application/json";
  };

  PromoServer() {
    server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      std::unique_lock lock(m_);
      ++hits_[req.path];
      if (hang_.count(req.path)) {
        hold(lock, std::chrono::seconds(20));
        return;
      }
      auto it = answers_.find(req.path);
      if (it == answers_.end() && req.path.rfind("/img/", 0) == 0) {
        res.set_content(png(), "image/png");
        return;
      }
      if (it == answers_.end()) {
        res.status = 404;
        res.set_content("<html>not here</html>", "text/html");
        return;
      }
      res.status = it->second.status;
      res.set_content(it->second.body, it->second.type);
    });
    start();
  }
  // The routes read the answers below: stop serving before they go.
  ~PromoServer() { stop(); }

  // Paths under "/img/" answer a small PNG unless set otherwise.
  void answer(const std::string& path, Answer a) {
    std::lock_guard lock(m_);
    answers_[path] = std::move(a);
  }
  void hang(const std::string& path) {
    std::lock_guard lock(m_);
    hang_[path] = true;
  }
  int hits(const std::string& path) {
    std::lock_guard lock(m_);
    return hits_[path];
  }
  static std::string png() { return png_header(48, 24) + std::string(32, '\0'); }

 private:
  std::map<std::string, Answer> answers_;
  std::map<std::string, bool> hang_;
  std::map<std::string, int> hits_;
};

class StartupTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    CallForData::reset_for_tests();
    LoadImage::reset_for_tests();
    static int counter = 0;
    data_ = std::filesystem::temp_directory_path() /
            ("vostrand_startup_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    world.settings().set("dataFolder", data_.string());
    world.settings().set("appId", "com.example.vostrand");
    // Each answer exactly one frame after it was asked for, so the screens'
    // timelines can be checked frame by frame.
    world.settings().set("webWaitForAnswers", "true");
    content::register_scenes(world);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(data_, ec);
  }

  void consent_given() { ConsentGate::give(); }
  void load(const std::string& scene) {
    world.load_scene(scene);
    frames(1);
  }
  // The first object of that name, active or not, depth first from the roots.
  engine::GameObject* object(const std::string& name) const {
    for (engine::GameObject* g : world.root_objects())
      if (engine::GameObject* found = find_below(*g, name)) return found;
    return nullptr;
  }
  static engine::GameObject* find_below(engine::GameObject& g, const std::string& name) {
    if (g.name() == name && !g.is_destroying()) return &g;
    for (engine::Transform* c : g.transform().children())
      if (engine::GameObject* found = find_below(c->game_object(), name)) return found;
    return nullptr;
  }
  bool active(const std::string& name) const {
    engine::GameObject* g = object(name);
    return g && g->active_in_hierarchy();
  }
  playMovie* splash() const { return world.find_object_of_type<playMovie>(true); }
  bool press(const std::string& name) { return world.service<engine::UiSystem>().press(name); }
  const std::vector<std::string>& requested() {
    return world.service<engine::WebClient>().requested();
  }

  std::filesystem::path data_;
};

}  // namespace vtest
