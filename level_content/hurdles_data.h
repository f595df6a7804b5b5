// The trap record on a level-definition marker, read by the level builder.
#pragma once

#include "engine/scene/component.h"

class hurdlesData : public engine::Behaviour<hurdlesData> {
 public:
  // Template index: 0 fire, 1 spikes, 2 swinging spiked ball, 3 flame-throwing
  // heads, 5 moving tile, 6 row of swinging balls, 7 moving and dropping tile.
  int prefabID = 0;
  bool is_anti_clock_wise = false;
  bool is_around_x_axis = false;
  bool is_floating_tile = false;
  bool is_misc = false;
  float floating_speed = 0;
  float Float_range = 0;
  float Damage_cost = 0;
  float Twean_value_up = 0;
  float Twean_value_down = 0;
  float spike_up_time = 0;
  float spike_down_time = 0;
  float spikes_ball_angle = 0;
  float spikes_ball_speed = 0;
  float tile_drop_time = 0;
  float tile_destroy_time = 0;
  float flame_in_time = 0;
  float flame_out_time = 0;
  float flame_range = 0;
  float Tile_movement = 0;
  float fire_emmission_rate = 0;
};
