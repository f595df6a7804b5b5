#include "engine/net/image_info.h"

#include <climits>
#include <cstdint>

namespace engine {

namespace {

std::uint32_t be16(std::string_view d, std::size_t at) {
  return (std::uint32_t(std::uint8_t(d[at])) << 8) | std::uint8_t(d[at + 1]);
}

std::uint32_t be32(std::string_view d, std::size_t at) {
  return (be16(d, at) << 16) | be16(d, at + 2);
}

ImageInfo png_info(std::string_view d) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // Signature, then the IHDR chunk must come first: length 13, type, width, height.
  if (d.size() < 24 || d.substr(0, 8) != kSignature) return {};
  if (be32(d, 8) != 13 || d.substr(12, 4) != "IHDR") return {};
  std::uint32_t w = be32(d, 16), h = be32(d, 20);
  if (w == 0 || h == 0 || w > INT_MAX || h > INT_MAX) return {};
  return {ImageFormat::Png, int(w), int(h)};
}

bool is_frame_header(std::uint8_t marker) {
  // SOF0..SOF15, except DHT (C4), JPG (C8) and DAC (CC) which share the range.
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

ImageInfo jpeg_info(std::string_view d) {
  if (d.size() < 4 || std::uint8_t(d[0]) != 0xFF || std::uint8_t(d[1]) != 0xD8) return {};
  std::size_t pos = 2;
  while (pos < d.size()) {
    if (std::uint8_t(d[pos]) != 0xFF) return {};
    while (pos < d.size() && std::uint8_t(d[pos]) == 0xFF) ++pos;  // fill bytes
    if (pos >= d.size()) return {};
    std::uint8_t marker = std::uint8_t(d[pos++]);
    if (marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7)) continue;
    // The scan or the end came before any frame header: the size is unknown.
    if (marker == 0xDA || marker == 0xD9 || marker == 0x00) return {};
    if (pos + 2 > d.size()) return {};
    std::size_t length = be16(d, pos);
    if (length < 2 || pos + length > d.size()) return {};
    if (is_frame_header(marker)) {
      if (length < 7) return {};
      std::uint32_t h = be16(d, pos + 3), w = be16(d, pos + 5);
      // A height of 0 defers to a later DNL marker; treat it as unreadable.
      if (w == 0 || h == 0) return {};
      return {ImageFormat::Jpeg, int(w), int(h)};
    }
    pos += length;
  }
  return {};
}

}  // namespace

ImageInfo read_image_info(std::string_view data) {
  if (ImageInfo png = png_info(data); png.is_image()) return png;
  return jpeg_info(data);
}

}  // namespace engine
