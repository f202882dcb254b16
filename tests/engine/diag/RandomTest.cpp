/*
 * Tests the random ranges statistically, by drawing many values and checking bounds and coverage,
 * and then checks that an app's seed fixes the sequence. Each test creates its TestApp before
 * drawing.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/TestApp.h"
#include "engine/diag/Random.h"

namespace gs {
namespace {

TEST(RandomTest, IntegerRangeExcludesTheUpperEnd) {
  TestApp app;
  struct Case {
    int a, b, lo, hi;  // expected lo <= n <= hi, every value seen
  };
  // The first argument is included and the second is not, even when reversed: (3, 0) gives 1 to 3.
  // Equal ends return that value. With at most four possible values, 2000 draws make missing one
  // practically impossible.
  const Case cases[] = {{0, 3, 0, 2}, {-2, 2, -2, 1}, {5, 6, 5, 5}, {4, 4, 4, 4}, {3, 0, 1, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Range(" << c.a << ", " << c.b << ")");
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      int n = Random::Range(c.a, c.b);
      ASSERT_GE(n, c.lo);
      ASSERT_LE(n, c.hi);
      seen.insert(n);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo + 1);
  }
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
  TestApp app;
  // Each starts at the opposite end, so the first draw can replace both.
  float lo = 3, hi = 2;
  for (int i = 0; i < 200000; ++i) {
    float v = Random::Range(2.0f, 3.0f);
    ASSERT_GE(v, 2.0f);
    ASSERT_LE(v, 3.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, 2.001f);
  EXPECT_GT(hi, 2.999f);
  EXPECT_GE(Random::Range(5.0f, 1.0f), 1.0f) << "reversed ends stay between them";
  EXPECT_EQ(Random::Range(7.0f, 7.0f), 7.0f);
}

TEST(RandomTest, SameSeedSameSequenceAndAppResetsTheSeed) {
  std::vector<int> first, second;
  {
    TestApp app({.seed = 99});
    for (int i = 0; i < 50; ++i) first.push_back(Random::Range(0, 1000));
  }
  {
    TestApp app({.seed = 99});
    for (int i = 0; i < 50; ++i) second.push_back(Random::Range(0, 1000));
  }
  EXPECT_EQ(first, second);
  TestApp other({.seed = 100});
  std::vector<int> third;
  for (int i = 0; i < 50; ++i) third.push_back(Random::Range(0, 1000));
  EXPECT_NE(first, third);
}

}  // namespace
}  // namespace gs
