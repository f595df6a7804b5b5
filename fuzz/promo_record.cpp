// The promotional record: only its image address is taken.
#include <cstddef>
#include <cstdint>
#include <string>

#include "menus/services/promo_net.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto address = promo_image_address(std::string(reinterpret_cast<const char*>(data), size));
  if (address) (void)is_web_address(*address);
  return 0;
}
