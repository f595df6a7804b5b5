#include <iostream>
#include "engine/scene/world.h"
int main() {
  engine::World w;
  w.step();
  std::cout << "frames " << w.time().frame_count() << "\n";
}
