/*
 * Builds a one-colour PNG in memory and hands it to the file store. The raw rows are compressed
 * with zlib, then framed as header, data and end chunks, each appended to the same output buffer.
 * A screenshot takes its size from the screen service, and its name is recorded only once the
 * store reports success.
 */
#include "engine/net/screen_capture.h"

#include <zlib.h>

#include <cstdint>

#include "engine/net/file_store.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// PNG stores integers with the high byte first, so 258 becomes 0, 0, 1, 2 whatever the machine's
// own byte order.
void put_u32(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>((v >> 24) & 0xff));
  out.push_back(static_cast<std::uint8_t>((v >> 16) & 0xff));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
  out.push_back(static_cast<std::uint8_t>(v & 0xff));
}

// The checksum covers the type and the data but not the length, which is why those two are
// gathered in a separate buffer first.
void put_chunk(Bytes& out, const char type[4], const Bytes& data) {
  put_u32(out, static_cast<std::uint32_t>(data.size()));
  Bytes body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  const auto crc =
      crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
  put_u32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

Bytes ScreenCapture::encode_png(int width, int height, unsigned char r, unsigned char g,
                                unsigned char b) {
  if (width < 1) width = 1;
  if (height < 1) height = 1;
  // Each row starts with a filter byte before its three bytes per pixel, so a 2 x 2 picture has
  // rows of 7 bytes and 14 raw bytes in all.
  const std::size_t row = 1 + static_cast<std::size_t>(width) * 3;
  std::vector<unsigned char> raw(row * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    unsigned char* p = raw.data() + row * static_cast<std::size_t>(y);
    *p++ = 0;  // no filter
    for (int x = 0; x < width; ++x) {
      *p++ = r;
      *p++ = g;
      *p++ = b;
    }
  }
  // Starts as the worst-case size for the buffer; compress2 then overwrites it with the length
  // really used, which cuts the IDAT data below.
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<unsigned char> packed(packed_size);
  compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), 9);

  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Bytes header;
  put_u32(header, static_cast<std::uint32_t>(width));
  put_u32(header, static_cast<std::uint32_t>(height));
  header.push_back(8);  // bits per channel
  header.push_back(2);  // RGB
  header.push_back(0);
  header.push_back(0);
  header.push_back(0);
  put_chunk(out, "IHDR", header);
  put_chunk(out, "IDAT", Bytes(packed.begin(), packed.begin() + static_cast<long>(packed_size)));
  put_chunk(out, "IEND", {});
  return out;
}

bool ScreenCapture::capture_screenshot(const std::string& file_name) {
  const Screen& screen = world_.service<Screen>();
  if (!world_.service<FileStore>().write(kFolder, file_name,
                                         encode_png(screen.width, screen.height, 0, 0, 0))) {
    world_.log().error("ScreenCapture: could not write " + file_name);
    return false;
  }
  captured_.push_back(file_name);
  return true;
}

}  // namespace engine
