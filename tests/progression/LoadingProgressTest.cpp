/*
 * Checks that load progress from 0 to 0.9 is stretched over the whole bar, held at both ends and
 * cut to whole percents: 0.6 gives 66%.
 */
#include <gtest/gtest.h>

#include "progression/LoadingProgress.h"

namespace gs {
namespace {

TEST(LoadingProgressTest, TheBuildPhaseFillsTheWholeBarAndNoMore) {
  const std::pair<float, const char*> cases[] = {
      {0.0f, "0%"}, {0.45f, "50%"}, {0.6f, "66%"}, {0.9f, "100%"}, {1.0f, "100%"}, {-0.2f, "0%"}};
  for (auto [progress, text] : cases) EXPECT_EQ(LoadPercentText(progress), text) << progress;
  EXPECT_FLOAT_EQ(LoadFraction(0.9f), 1.0f);
  EXPECT_FLOAT_EQ(LoadFraction(1.0f), 1.0f);
}

}  // namespace
}  // namespace gs
