// The cross-promotion catalogue as the start-up screen takes it, in a running
// world with the network switched off (no input may reach a real server),
// stepped a few frames so the picture requests it starts run too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "menus/services/call_for_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CallForData::reset_for_tests();
  engine::World world;
  world.settings().set("reachability", "none");
  world.settings().set("appId", "com.example.vostrand");
  auto* screen = world.create("CrossPromotion")->add<CallForData>();
  world.step();
  screen->Processjson(std::string(reinterpret_cast<const char*>(data), size));
  for (int i = 0; i < 3; ++i) world.step();
  CallForData::reset_for_tests();
  return 0;
}
