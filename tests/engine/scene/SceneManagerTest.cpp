/*
 * Checks how scenes are built and swapped. A scene is registered as a list of steps; an
 * asynchronous load works through them frame by frame, then activation removes the old scene and
 * wakes the new objects. The tests follow this through the operation's progress, the active scene
 * and a journal of lifecycle calls. They also cover held activation, a load that waits for the end
 * of the frame, and an unknown scene index.
 */
#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/Recorder.h"

namespace gs {
namespace {

// Fixture with two scenes: number 0 makes one object in one step, number 1 makes four objects in
// four steps, so that its progress can be watched. The objects write their lifecycle calls into
// the shared journal.
class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.scenes().Register(0, "first", [this](SceneBuilder& b) {
      b.Step([this] { GameObject::Create("first-root")->AddComponent<test::Recorder>(j, "first"); });
    });
    app.scenes().Register(1, "second", [this](SceneBuilder& b) {
      for (int i = 0; i < 4; ++i)
        b.Step([this, i] {
          auto* go = GameObject::Create("part" + std::to_string(i));
          go->AddComponent<test::Recorder>(j, "part" + std::to_string(i));
          // A journal entry starting with "part" at this point means that a new object woke while
          // the scene was still being built.
          for (auto& e : j.entries) awakeSeenDuringBuild |= e.rfind("part", 0) == 0;
        });
    });
  }
  test::Journal j;  // outlives the app, whose teardown still journals
  bool awakeSeenDuringBuild = false;
  TestApp app;
};

TEST_F(SceneManagerTest, AsyncLoadReportsProgressThenActivatesWithKeptObjects) {
  SceneManager::LoadSceneNow(0);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
  GameObject* kept = GameObject::Create("kept");
  DontDestroyOnLoad(kept);
  Handle<GameObject> hk = kept, hfirst = GameObject::Find("first-root");
  // Empties the journal so that the later comparison holds just what the load causes.
  j.take();
  // An unusual time scale, to show that the load puts it back to 1.
  Time::setTimeScale(0.25f);

  auto op = SceneManager::LoadSceneAsync(1);
  std::vector<float> progress;
  for (int f = 0; f < 10 && !op->isDone(); ++f) {
    app.frames(1);
    progress.push_back(op->progress());
  }
  // One step runs each frame and the four share the first 0.9, so each adds 0.9 / 4 = 0.225. The
  // fifth frame activates the scene and reaches 1.
  const std::vector<float> expected = {0.225f, 0.45f, 0.675f, 0.9f, 1.0f};
  ASSERT_EQ(progress.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(progress[i], expected[i], 1e-6) << "frame " << i;
  EXPECT_FALSE(awakeSeenDuringBuild) << "new objects wake only at activation";
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "second");
  EXPECT_TRUE(hk);
  EXPECT_FALSE(hfirst);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  ASSERT_NE(GameObject::Find("part3"), nullptr);
  std::vector<std::string> log = j.take();
  // The first object's Start may fall in the loading frames and is not part of the order checked
  // here.
  log.erase(std::remove(log.begin(), log.end(), "first:Start"), log.end());
  EXPECT_EQ(log, (std::vector<std::string>{"first:OnDisable", "first:OnDestroy", "part0:Awake", "part0:OnEnable",
                                                "part1:Awake", "part1:OnEnable", "part2:Awake", "part2:OnEnable",
                                                "part3:Awake", "part3:OnEnable"}));
}

TEST_F(SceneManagerTest, ActivationWaitsWhileNotAllowed) {
  SceneManager::LoadSceneNow(0);
  auto op = SceneManager::LoadSceneAsync(1);
  op->allowSceneActivation = false;
  // Ten frames are more than the four steps need, so the load is finished and held at 0.9 by the
  // flag alone.
  app.frames(10);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
  op->allowSceneActivation = true;
  app.frames(1);
  EXPECT_TRUE(op->isDone());
}

TEST_F(SceneManagerTest, LoadSceneHappensAtTheEndOfTheFrame) {
  SceneManager::LoadSceneNow(0);
  SceneManager::LoadScene(1);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
  app.frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

TEST_F(SceneManagerTest, UnknownSceneIsLoggedAndNothingChanges) {
  SceneManager::LoadSceneNow(0);
  auto op = SceneManager::LoadSceneAsync(7);
  app.frames(3);
  // The caller still gets an operation to hold, but it does not complete.
  EXPECT_FALSE(op->isDone());
  EXPECT_TRUE(app.log().contains("no scene with build index 7"));
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
  EXPECT_NE(GameObject::Find("first-root"), nullptr);
}

}  // namespace
}  // namespace gs
