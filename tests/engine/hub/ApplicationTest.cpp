#include <gtest/gtest.h>

#include "engine/hub/Application.h"
#include "support/TestApp.h"
#include "support/TempDir.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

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
  // A refused address must return false and also never reach the callback, which the next check
  // confirms.
  for (const Case& c : cases) EXPECT_EQ(Application::OpenURL(c.url), c.allowed) << c.url;
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/app?id=1", "market://details?id=com.example"}));
  EXPECT_EQ(app.log().count("refused address"), 3);
}

// Children of this process that have exited but were never waited for.
int ZombieChildren() {
  int zombies = 0;
  const std::string self = std::to_string(getpid());
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream in(entry.path() / "stat");
    std::string stat;
    // Skips entries that are not processes, and processes that ended during the scan.
    if (!std::getline(in, stat)) continue;
    // pid (comm) state ppid ...; comm may hold spaces, so read from the last ')'.
    std::istringstream rest(stat.substr(stat.rfind(')') + 1));
    std::string state, ppid;
    rest >> state >> ppid;
    // The comparison adds 1 for a zombie whose parent is this process, and 0 otherwise.
    zombies += state == "Z" && ppid == self;
  }
  return zombies;
}

TEST(ApplicationTest, TheDesktopOpenerIsReapedOnceItExits) {
  TestApp app;
  const std::filesystem::path bin = app.dataFolder() / "bin";
  std::filesystem::create_directory(bin);
  const std::filesystem::path marker = app.dataFolder() / "opened";
  test::WriteFile(bin / "xdg-open", "#!/bin/sh\necho \"$1\" >> '" + marker.string() + "'\n");
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  // The script's folder goes first, so a lookup by name finds it ahead of an installed xdg-open.
  setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
  const int before = ZombieChildren();
  // Each script run appends its address and a newline, 21 + 1 = 22 bytes, so the wait below looks
  // for 2 * 22 = 44 bytes in the marker as well as for the zombies to be gone.
  EXPECT_TRUE(Application::OpenURL("https://example.org/a"));
  EXPECT_TRUE(Application::OpenURL("https://example.org/b"));
  // The openers exit at once; give their reaping a moment without asking for speed.
  for (int i = 0; i < 500 && (test::ReadFile(marker).size() < 2 * 22 || ZombieChildren() > before); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The environment belongs to the whole process, so the old search path is put back.
  setenv("PATH", oldPath.c_str(), 1);
  // The two openers run side by side, so either may write first.
  const std::string opened = test::ReadFile(marker);
  EXPECT_TRUE(opened == "https://example.org/a\nhttps://example.org/b\n" ||
              opened == "https://example.org/b\nhttps://example.org/a\n")
      << opened;
  EXPECT_EQ(ZombieChildren(), before);
}

TEST(ApplicationTest, QuitAsksTheRunningApp) {
  TestApp app;
  EXPECT_FALSE(app.quitRequested());
  Application::Quit();
  EXPECT_TRUE(app.quitRequested());
}

}  // namespace
}  // namespace gs
