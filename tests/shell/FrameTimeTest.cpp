#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "support/RunProcess.h"
#include "support/TempDir.h"

namespace gs {
namespace {

// One headless autoplay run of level 1, as the report tells it at the end.
struct Outcome {
  std::string result;
  int buildings = 0, cars = 0;
};

Outcome PlayLevelOne(const test::TempDir& dir, int seed, const char* frame) {
  const std::string data = (dir / ("data-" + std::string(frame) + "-" + std::to_string(seed))).string();
  auto r = test::RunProcess(GS_BINARY, {"--headless", "--scene", "play", "--level", "1", "--autoplay", "--seconds",
                                        "130", "--seed", std::to_string(seed), "--frame-time", frame, "--report",
                                        "json", "--data-dir", data});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  nlohmann::json j = nlohmann::json::parse(r.out, nullptr, false);
  if (j.is_discarded()) {
    ADD_FAILURE() << "no report: " << r.out;
    return {};
  }
  return {j["result"], j["counters"]["BuildingsDestroyed"], j["counters"]["CarsDestroyed"]};
}

// Play does not depend on the frame rate: the bot's level 1 at 30 frames a second ends as
// five seeds at 60 do, and wrecks as much, within their spread.
TEST(FrameTimeTest, TheBotsLevelOneAtThirtyFramesASecondStaysWithinTheSpreadAtSixty) {
  test::TempDir dir;
  std::set<std::string> results;
  int minB = 1 << 30, maxB = -1, minC = 1 << 30, maxC = -1;
  for (int seed = 1; seed <= 5; ++seed) {
    const Outcome o = PlayLevelOne(dir, seed, "0.0166666667");
    results.insert(o.result);
    minB = std::min(minB, o.buildings), maxB = std::max(maxB, o.buildings);
    minC = std::min(minC, o.cars), maxC = std::max(maxC, o.cars);
  }
  ASSERT_TRUE(results.count("won")) << "the bot wins level 1 at 60 frames a second";
  for (int seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Outcome o = PlayLevelOne(dir, seed, "0.0333333333");
    EXPECT_TRUE(results.count(o.result)) << o.result;
    EXPECT_EQ(o.result, "won");
    EXPECT_GE(o.buildings, minB);
    EXPECT_LE(o.buildings, maxB);
    EXPECT_GE(o.cars, minC);
    EXPECT_LE(o.cars, maxC);
  }
}

}  // namespace
}  // namespace gs
