#include "level_content/tilt_object.h"

#include "engine/tween/itween.h"

void TiltObject::start() {
  // The scene's indices name the bouncing ease and the back-and-forth loop.
  engine::ITween::rotate_to(game_object(), {{"z", zValue},
                                            {"time", time_},
                                            {"easetype", engine::Ease::InOutBounce},
                                            {"looptype", looptype == 2 ? "pingPong" : "loop"}});
}
