// Image headers: sizes read from PNG and JPEG bytes, and everything else
// (error pages, cut-off downloads) read as no image.
#include "engine/net/image_info.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/net/local_server.h"

namespace {

using engine::ImageFormat;
using engine::read_image_info;

std::string seg(unsigned char marker, const std::string& payload) {
  std::string s{char(0xFF), char(marker)};
  std::size_t len = payload.size() + 2;
  s += char(len >> 8);
  s += char(len & 0xFF);
  return s + payload;
}

// SOI, a JFIF APP0, a quantisation table, then the frame header of `sof`.
std::string jpeg(unsigned char sof, unsigned w, unsigned h) {
  std::string s{char(0xFF), char(0xD8)};
  s += seg(0xE0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));
  s += seg(0xDB, std::string(65, '\x01'));
  s += seg(0xC4, std::string(20, '\x02'));  // a Huffman table shares the SOF range
  std::string frame{char(8), char(h >> 8), char(h & 0xFF), char(w >> 8), char(w & 0xFF), char(3)};
  s += seg(sof, frame + std::string(9, '\x11'));
  s += seg(0xDA, std::string(10, '\0'));
  return s;
}

TEST(ImageInfo, ReadsTheSizeOfPngAndJpegHeaders) {
  struct Case {
    const char* name;
    std::string bytes;
    ImageFormat format;
    int w, h;
  };
  const Case cases[] = {
      {"png", vtest::png_header(512, 256), ImageFormat::Png, 512, 256},
      {"baseline jpeg", jpeg(0xC0, 640, 480), ImageFormat::Jpeg, 640, 480},
      {"progressive jpeg", jpeg(0xC2, 1024, 300), ImageFormat::Jpeg, 1024, 300},
      {"jpeg with fill bytes", "\xFF\xD8\xFF\xFF" + jpeg(0xC0, 7, 9).substr(3), ImageFormat::Jpeg,
       7, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto info = read_image_info(c.bytes);
    EXPECT_TRUE(info.is_image());
    EXPECT_EQ(info.format, c.format);
    EXPECT_EQ(info.width, c.w);
    EXPECT_EQ(info.height, c.h);
  }
}

TEST(ImageInfo, AnythingElseIsNoImage) {
  std::string png = vtest::png_header(10, 10);
  std::string jpg = jpeg(0xC0, 10, 10);
  std::string zero_png = vtest::png_header(0, 10);
  std::string wrong_chunk = png;
  wrong_chunk.replace(12, 4, "IDAT");
  std::string scan_first = "\xFF\xD8" + seg(0xDA, "abc") + jpg.substr(2);
  std::string bad_length = jpg;
  bad_length[5] = char(0xF0);  // the APP0 claims far more bytes than there are
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"html error page", "<html><body>404 Not Found</body></html>"},
      {"json", R"({"error":"not found"})"},
      {"png cut inside IHDR", png.substr(0, 20)},
      {"png of zero width", zero_png},
      {"png without IHDR first", wrong_chunk},
      {"jpeg cut before its frame header", jpg.substr(0, 100)},
      {"jpeg scan before frame header", scan_first},
      {"jpeg segment longer than the data", bad_length},
      {"jpeg start only", "\xFF\xD8"},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    auto info = read_image_info(bytes);
    EXPECT_FALSE(info.is_image());
    EXPECT_EQ(info.width, 0);
  }
}

}  // namespace
