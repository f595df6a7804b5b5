// The autopilot's visit to the gun shop: once a run, on the episode screen, it
// opens the shop, looks at the guns in list order and buys and equips the
// first one that its labels show it can afford (the price against the cash
// or coins shown, the currency by the buy button's icon); with none it leaves
// by Back. It reads only what the shop shows and acts by button taps.
#pragma once

#include <string>

namespace engine {
class World;
}

namespace app {

class Autopilot;

class AutopilotShop {
 public:
  explicit AutopilotShop(engine::World& world) : world_(world) {}

  // Acts for the frame; true while the visit holds the menus.
  bool act(Autopilot& pilot);
  const std::string& doing() const { return doing_; }

 private:
  enum class Step { NotYet, Opening, Looking, Buying, Equipping, Leaving, Done };

  // The price of the gun on show against the balance of its currency, as
  // the labels show them; false when they cannot be read.
  bool affordable() const;
  int label_number(const char* name) const;
  bool icon_shown(const char* name) const;
  double now() const;

  engine::World& world_;
  Step step_ = Step::NotYet;
  int gun_ = 1;
  double since_ = 0;
  std::string doing_;
};

}  // namespace app
