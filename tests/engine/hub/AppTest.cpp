/*
 * Checks when an app writes its preferences to disk and how its clocks advance. A separate
 * SettingsStore opens the same database file to see what has really been saved.
 */
#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "engine/store/Prefs.h"
#include "engine/store/SettingsStore.h"

namespace gs {
namespace {

TEST(AppTest, BackgroundAndQuitSaveTheStore) {
  test::TempDir dir;
  AppConfig cfg;
  cfg.dataDir = dir.path();
  cfg.echoLog = false;
  {
    App app(cfg);
    Prefs::SetInt("coins", 120);
    app.EnterBackground();
    Prefs::SetInt("gems", 7);  // written after the background save
    {
      SettingsStore reader(dir.path() / "prefs.db");
      EXPECT_EQ(reader.GetInt("coins"), 120) << "going to the background saves";
      EXPECT_FALSE(reader.HasKey("gems"));
    }
  }
  // The app was destroyed at the end of the block above, and that is what saved "gems".
  SettingsStore reader(dir.path() / "prefs.db");
  EXPECT_EQ(reader.GetInt("gems"), 7) << "quitting saves";
}

TEST(AppTest, TimeAdvancesWithScaleAndFrameTimeIsClamped) {
  TestApp app;
  app.seconds(1);
  EXPECT_NEAR(Time::time(), 1.0, 1e-4);
  Time::setTimeScale(0.5f);
  app.seconds(1);
  EXPECT_NEAR(Time::time(), 1.5, 1e-4);
  EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-4);
  app.Frame(5.0);  // a stall: clamped to the maximum frame time
  EXPECT_NEAR(Time::unscaledDeltaTime(), 0.3333, 1e-3);
  // Each simulated second ran 60 frames, and the stall adds one: 60 + 60 + 1 = 121.
  EXPECT_EQ(Time::frameCount(), 121);
}

}  // namespace
}  // namespace gs
