// A toilet part the hero takes off with the wrench: the first wrench contact
// sounds the spanner and, 2 s later, moves the part to its final pose.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
}

class ToiletDisassamble : public engine::Behaviour<ToiletDisassamble> {
 public:
  float final_Position_x = 0, final_Position_y = 0, final_Position_z = 0;
  float final_Rotation_x = 0, final_Rotation_y = 0, final_Rotation_z = 0;
  engine::Ref<engine::AudioSource> SpannerSound;
  bool firsttime = true;

  void start() override;
  void on_collision_enter(const engine::Collision& c) override;
  void MoveFlush();

  static void register_methods(engine::MethodTable<ToiletDisassamble>& m) {
    m.add("MoveFlush", &ToiletDisassamble::MoveFlush);
  }
};
