// What the headless engine knows of an image: its format and size, read from
// the PNG or JPEG header. Enough to tell a downloaded picture from an error
// page and to size the sprite made from it; no pixels are decoded.
#pragma once

#include <string_view>

#include "engine/net/bytes.h"

namespace engine {

enum class ImageFormat { None, Png, Jpeg };

struct ImageInfo {
  ImageFormat format = ImageFormat::None;
  int width = 0;
  int height = 0;

  bool is_image() const { return format != ImageFormat::None; }
};

// A header that is cut short, malformed or of another format reads as no image.
ImageInfo read_image_info(std::string_view data);
inline ImageInfo read_image_info(const Bytes& data) {
  return read_image_info(as_text(data));
}

}  // namespace engine
