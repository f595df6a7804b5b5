// The walk's distance, written without printf, against printf itself: the
// values where rounding is decided (halves, values just either side of
// them, carries into a new digit), the signs and specials printf handles,
// and a sweep across the distances a level has.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "app/autopilot_text.h"

namespace {

std::string printed(float m) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f m", static_cast<double>(m));
  return buf;
}

std::string appended(float m) {
  std::string out = "to go: ";
  app::append_metres(out, m);
  return out.substr(7);
}

TEST(AutopilotText, MetresReadAsPrintfWritesThem) {
  const float inf = std::numeric_limits<float>::infinity();
  const float cases[] = {0.0f,          -0.0f,
                         0.04f,         0.05f,
                         0.049999f,     0.05001f,
                         0.15f,         0.25f,
                         0.35f,         0.45f,
                         0.75f,         1.25f,
                         2.5f,          9.95f,
                         9.96f,         99.95f,
                         99.99f,        999.95f,
                         12.4f,         23.6f,
                         12345.65f,     1e7f,
                         1e9f,          1e14f,
                         1e15f,         1e16f,
                         3.4e38f,       -1.25f,
                         -0.04f,        -7.0f,
                         inf,           -inf,
                         std::nanf(""), std::numeric_limits<float>::denorm_min()};
  for (float m : cases) EXPECT_EQ(appended(m), printed(m)) << "bits of " << m;
}

TEST(AutopilotText, MetresAcrossTheFloatsUpToAKilometreAgreeWithPrintf) {
  // Every 4,096th float from 0 to 1,000 m (about 280,000 values): every
  // binade from the smallest up, and below 16 m at least one value in each
  // hundredth.
  std::uint32_t bits = 0;
  float m = 0;
  while (m <= 1000.0f) {
    std::memcpy(&m, &bits, sizeof m);
    ASSERT_EQ(appended(m), printed(m)) << "bits " << bits;
    bits += 4096;
  }
  // Exact halves of a tenth, where printf's rounding to even decides.
  for (int k = 0; k < 4000; ++k) {
    const float half = static_cast<float>(k) * 0.25f;
    ASSERT_EQ(appended(half), printed(half)) << half;
  }
}

}  // namespace
