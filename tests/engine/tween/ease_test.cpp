// The easing curves: their ends, their shapes and their names.
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/ease.h"

namespace {

using engine::Ease;
using engine::ease;

// Checks properties shared by the curves, then single values, overshoot and the lookup from name
// to curve. The first two tests cast 0 up to this count back to Ease, so the enumerators must run
// without gaps and InOutBounce must stay last, or a new curve goes untested.
constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndKeepsItsName) {
  for (int i = 0; i < kEaseCount; ++i) {
    auto e = static_cast<Ease>(i);
    SCOPED_TRACE(engine::to_string(e));
    EXPECT_NEAR(ease(e, 0), 0, 1e-3);
    EXPECT_NEAR(ease(e, 1), 1, 1e-3);
    EXPECT_EQ(engine::ease_from_name(engine::to_string(e)), e);
  }
}

TEST(EaseTest, InOutCurvesAreSymmetricAboutTheMiddle) {
  for (int i = 0; i < kEaseCount; ++i) {
    auto e = static_cast<Ease>(i);
    // Curves are chosen by the text of their name, so one named without "InOut" is skipped here.
    if (std::string(engine::to_string(e)).find("InOut") == std::string::npos) continue;
    SCOPED_TRACE(engine::to_string(e));
    EXPECT_NEAR(ease(e, 0.5f), 0.5f, 1e-4);
    for (float t : {0.1f, 0.3f, 0.45f}) EXPECT_NEAR(ease(e, t) + ease(e, 1 - t), 1, 1e-4);
  }
}

TEST(EaseTest, CurvesHaveTheirKnownValues) {
  struct Case {
    Ease e;
    float t, expected;
  };
  // The numbers follow from the formulas: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, InCirc at 0.6 is
  // 1 - sqrt(1 - 0.36) = 0.2, and InOutCubic at 0.25 is 4 * 0.015625 = 0.0625.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::InQuint, 0.5f, 0.03125f},    {Ease::OutSine, 0.5f, 0.70710678f},
      {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InCirc, 0.6f, 0.2f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutCubic, 0.25f, 0.0625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::to_string(c.e));
    EXPECT_NEAR(ease(c.e, c.t), c.expected, 1e-4);
  }
}

TEST(EaseTest, BackAndElasticOvershootTheirEnds) {
  EXPECT_LT(ease(Ease::InBack, 0.2f), 0);
  EXPECT_GT(ease(Ease::OutBack, 0.8f), 1);
  float peak = 0;
  // The highest sample is kept, so the test does not depend on where the peak lies.
  for (float t = 0; t <= 1; t += 0.01f) peak = std::max(peak, ease(Ease::OutElastic, t));
  EXPECT_GT(peak, 1.05f);
  // Bounces never leave 0..1.
  for (float t = 0; t <= 1; t += 0.01f) {
    EXPECT_GE(ease(Ease::OutBounce, t), -1e-5f);
    EXPECT_LE(ease(Ease::OutBounce, t), 1 + 1e-5f);
  }
}

TEST(EaseTest, NamesAreReadWithoutRegardToCase) {
  EXPECT_EQ(engine::ease_from_name("easeoutexpo"), Ease::OutExpo);
  EXPECT_EQ(engine::ease_from_name("EASEINOUTSINE"), Ease::InOutSine);
  EXPECT_EQ(engine::ease_from_name("inOutBack"), Ease::InOutBack);
  EXPECT_EQ(engine::ease_from_name("Linear"), Ease::Linear);
  // An unknown or empty name gives no value rather than a default curve.
  EXPECT_EQ(engine::ease_from_name("spring"), std::nullopt);
  EXPECT_EQ(engine::ease_from_name(""), std::nullopt);
}

}  // namespace
