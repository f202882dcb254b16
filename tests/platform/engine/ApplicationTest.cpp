/*
 * Checks which addresses Application passes on to the system and that Quit reaches the running app
 * as a request the app can report.
 */
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/TestApp.h"

namespace gs {
namespace {

TEST(ApplicationTest, OpenUrlPassesStoreAddressesAndRefusesOthers) {
  TestApp app;
  std::vector<std::string> opened;
  Application::SetUrlOpener([&](const std::string& u) {
    opened.push_back(u);
    return true;
  });
  struct Case {
    std::string url;
    bool allowed;
  };
  const Case cases[] = {{"https://example.org/app?id=1", true},
                        {"market://details?id=com.example", true},
                        {"file:///etc/passwd", false},
                        {"--help", false},
                        {"; rm -rf ~", false}};
  for (const Case& c : cases) EXPECT_EQ(Application::OpenURL(c.url), c.allowed) << c.url;
  // The opener saw just the two accepted addresses, in call order; the other three were stopped
  // before it and logged.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/app?id=1", "market://details?id=com.example"}));
  EXPECT_EQ(app.log().count("refused address"), 3);
}

TEST(ApplicationTest, QuitAsksTheRunningApp) {
  TestApp app;
  EXPECT_FALSE(app.quitRequested());
  Application::Quit();
  EXPECT_TRUE(app.quitRequested());
}

}  // namespace
}  // namespace gs
