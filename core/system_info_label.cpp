/*
 * Builds a multi-line report from the device service and draws it as a label. Text is called on
 * each GUI pass, so the string is rebuilt each time and nothing is cached between passes.
 */
#include "core/system_info_label.h"

#include <sstream>

#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/services/device_info.h"
#include "engine/ui/imgui.h"

std::string ZZSystemInfo::Text() const {
  const engine::DeviceInfo& d = world().service<engine::DeviceInfo>();
  // Gives words for the flags, since a stream prints a bool as 1 or 0 by default.
  auto yes = [](bool b) { return b ? "True" : "False"; };
  std::ostringstream s;
  // Each item brings its own leading newline, so the text opens with an empty line; the lone "\n "
  // pieces put a blank line between groups.
  s << "\n deviceModel:" << d.device_model << "\n deviceName:" << d.device_name
    << "\n deviceType:" << engine::device_type_name(d.device_type) << "\n "
    << "\n graphicsDeviceID:" << d.graphics_device_id
    << "\n graphicsDeviceName:" << d.graphics_device_name
    << "\n graphicsDeviceVendor:" << d.graphics_device_vendor
    << "\n graphicsMemorySize:" << d.graphics_memory_size
    << "\n graphicsPixelFillrate:" << d.graphics_pixel_fillrate
    << "\n graphicsShaderLevel:" << d.graphics_shader_level << "\n "
    << "\n operatingSystem:" << d.operating_system << "\n processorType:" << d.processor_type
    << "\n processorCount:" << d.processor_count << "\n "
    << "\n supportedRenderTargetCount:" << d.supported_render_target_count
    << "\n supports3DTextures:" << yes(d.supports_3d_textures)
    << "\n supportsComputeShaders:" << yes(d.supports_compute_shaders)
    << "\n supportsShadows:" << yes(d.supports_shadows);
  return s.str();
}

void ZZSystemInfo::on_gui() {
  const engine::Screen& screen = world().service<engine::Screen>();
  // The size takes off both margins: an 800-wide screen gives a label 780 wide, from 10 to 790.
  engine::Gui::label(
      {10, 10, static_cast<float>(screen.width - 20), static_cast<float>(screen.height - 20)},
      Text());
}
