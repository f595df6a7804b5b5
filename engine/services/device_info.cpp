/*
 * Turns a device type into fixed text; a value outside the enum's named ones also gives "Unknown".
 */
#include "engine/services/device_info.h"

namespace engine {

const char* device_type_name(DeviceType t) {
  switch (t) {
    case DeviceType::Handheld:
      return "Handheld";
    case DeviceType::Console:
      return "Console";
    case DeviceType::Desktop:
      return "Desktop";
    case DeviceType::Unknown:
      break;
  }
  return "Unknown";
}

}  // namespace engine
