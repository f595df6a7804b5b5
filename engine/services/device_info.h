// What the game may ask about the device and its graphics. A headless run
// answers with the facts of a plain phone; tests may set others.
#pragma once

#include <string>

#include "engine/scene/service.h"

namespace engine {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

const char* device_type_name(DeviceType t);

class DeviceInfo final : public Service {
 public:
  std::string device_model = "Headless Phone";
  std::string device_name = "vostrand";
  DeviceType device_type = DeviceType::Handheld;
  int graphics_device_id = 0;
  std::string graphics_device_name = "Null Renderer";
  std::string graphics_device_vendor = "None";
  int graphics_memory_size = 512;    // megabytes
  int graphics_pixel_fillrate = -1;  // unknown
  int graphics_shader_level = 30;
  std::string operating_system = "Linux (headless)";
  std::string processor_type = "x86-64";
  int processor_count = 1;
  int supported_render_target_count = 1;
  bool supports_3d_textures = false;
  bool supports_compute_shaders = false;
  bool supports_shadows = false;
};

}  // namespace engine
