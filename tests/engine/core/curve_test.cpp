/*
 * Checks curve evaluation between, before and after the keys, and that keys are ordered by time
 * however they are added. Straight, eased, hand-keyed and empty curves share one table.
 */
#include <gtest/gtest.h>

#include "engine/core/curve.h"

namespace {

using engine::AnimationCurve;

TEST(AnimationCurve, EvaluatesBetweenAndHoldsOutsideItsKeys) {
  struct Case {
    const char* what;
    AnimationCurve curve;
    float time;
    float expected;
  };
  const Case cases[] = {
      {"line, middle", AnimationCurve::linear(0, 0, 1, 1), 0.25f, 0.25f},
      {"line, before", AnimationCurve::linear(0, 0, 1, 1), -1, 0},
      {"line, after", AnimationCurve::linear(0, 0, 1, 1), 2, 1},
      {"falling line", AnimationCurve::linear(0, 1, 2, 0), 1, 0.5f},
      {"eased, middle", AnimationCurve::ease_in_out(0, 0, 1, 1), 0.5f, 0.5f},
      {"eased, slow start", AnimationCurve::ease_in_out(0, 0, 1, 1), 0.1f, 0.028f},
      {"empty", AnimationCurve(), 0.5f, 0},
      {"three keys", AnimationCurve({{0, 0, 0, 2}, {0.5f, 1, 2, -2}, {1, 0, -2, 0}}), 0.75f, 0.5f},
  };
  // The eased value at 0.1 is 3 * 0.01 - 2 * 0.001 = 0.028. With three keys, 0.75 lies halfway
  // down a segment from 1 to 0 whose slopes are both -2, which gives 0.5.
  for (const Case& c : cases) EXPECT_NEAR(c.curve.evaluate(c.time), c.expected, 1e-3f) << c.what;
}

TEST(AnimationCurve, KeysAddedOutOfOrderAreKeptByTime) {
  AnimationCurve c;
  c.add_key({1, 10, 10, 10});
  c.add_key({0, 0, 10, 10});
  ASSERT_EQ(c.keys().size(), 2u);
  EXPECT_EQ(c.keys().front().time, 0);
  // Both slopes are 10, the same as the rise from 0 to 10, so the curve is straight and its middle
  // is 5.
  EXPECT_NEAR(c.evaluate(0.5f), 5, 1e-4f);
}

}  // namespace
