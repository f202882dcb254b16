#include <gtest/gtest.h>

#include "ads/Brax_Prromo.h"

#include <set>
#include <string>

#include "support/MixRender.h"
#include "support/TestApp.h"
#include "engine/loop/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/RectTransform.h"
#include "play/GameManager.h"

#include "play/GameUiManager.h"
#include "play/TimeManager.h"
#include "support/PlaySceneStart.h"

namespace gs {
namespace {

// A level played from its start to its result headless, with every sound the null audio
// backend was asked to play written down by clip name.
class PlaySoundScenario : public ::testing::Test {
 protected:
  void Start(std::vector<std::string> args, const std::string& content = "") {
    test::StartPlayScene(app, args, content);
  }
  std::set<std::string> Heard() const {
    std::set<std::string> heard;
    for (const auto& c : AudioSystem::current()->backendAs<NullAudioBackend>()->calls())
      if (c.kind == NullAudioBackend::Call::OneShot || c.kind == NullAudioBackend::Call::Start) heard.insert(c.clip);
    return heard;
  }
  // Presses a button of a panel as a player would: press and release over it.
  void Press(const Handle<GameObject>& panel, const char* button) {
    ASSERT_TRUE(panel && panel->activeInHierarchy());
    Transform* t = panel->transform().Find(button);
    ASSERT_NE(t, nullptr) << button;
    InputInjector input;
    input.Click(t->gameObject()->GetComponent<RectTransform>()->screenCenter());
    app.frames(3);
  }
  TestApp app;
};

TEST_F(PlaySoundScenario, ABotWonLevelSoundsTheCityBreakingTheLevelUpTheWinAndThePay) {
  // No advertisement over the result, so the press lands on its button.
  Start({"--scene", "play", "--level", "3", "--autoplay", "--ads", "offline"}, GS_FIXTURE_DIR "/content");
  GameUiManager* ui = GameUiManager::Instance;
  bool done = false;
  for (int s = 0; s < 300 && !done; ++s) {
    app.seconds(1);
    // Out of time: take the extra time a watched advertisement would grant.
    if (ui->ExtraLifePanel->activeSelf()) GameManager::Instance->GiveExtraTime();
    done = ui->LevelCompletePanel->activeSelf();
  }
  ASSERT_TRUE(done) << "the bot won level 1: cars " << GameManager::CarsDestroyed << ", buildings "
                    << GameManager::BuildingsDestroyed;
  // A won level may end with our promotion over the result (a random draw): close it.
  if (Brax_Prromo::_instance && Brax_Prromo::_instance->adPanel && Brax_Prromo::_instance->adPanel->activeSelf())
    Press(Brax_Prromo::_instance->adPanel, "Card/Close");
  Press(ui->LevelCompletePanel, "Home");
  std::set<std::string> heard = Heard();
  for (const char* clip : {"explosion", "collapse", "crunch", "levelup", "fanfare", "coin", "click"})
    EXPECT_TRUE(heard.count(clip)) << "never heard " << clip;
  EXPECT_FALSE(heard.count("lose"));
}

TEST_F(PlaySoundScenario, ARunOutOfTimeSoundsTheWarningTheClickAndTheLoss) {
  Start({"--scene", "play", "--level", "1", "--ads", "offline"}, GS_FIXTURE_DIR "/content");
  GameUiManager* ui = GameUiManager::Instance;
  app.seconds(62);
  ASSERT_TRUE(ui->ExtraLifePanel->activeSelf());
  Press(ui->ExtraLifePanel, "ExtraTime");  // no advertisement: its notice and the warning
  EXPECT_TRUE(Heard().count("warning"));
  EXPECT_FALSE(Heard().count("click"));
  Press(ui->ExtraLifePanel, "NoThanks");
  app.seconds(4.5);
  ASSERT_TRUE(ui->LevelFailedPanel->activeSelf());
  std::set<std::string> heard = Heard();
  for (const char* clip : {"warning", "click", "lose"}) EXPECT_TRUE(heard.count(clip)) << "never heard " << clip;
  EXPECT_FALSE(heard.count("fanfare")) << "no win sound on a lost level";
}

// Rendered as a mixer would play it: the helicopter sent over the creature is heard, its rotor
// falls silent while the pause holds the world still and comes back when play resumes.
TEST_F(PlaySoundScenario, TheRotorOverTheCreaturePausesWithTheWorldAndResumes) {
  Start({"--scene", "play", "--level", "7"});
  auto owned = std::make_unique<test::MixRender>();
  test::MixRender* mix = owned.get();
  AudioSystem::current()->SetBackend(std::move(owned));  // the playing loops carry over
  auto loopsOver = [&](double seconds) {
    const size_t from = mix->loopBlockEnergy().size();
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      app.frames(1);
      mix->Advance();
    }
    double e = 0;
    for (size_t b = from; b < mix->loopBlockEnergy().size(); ++b) e += mix->loopBlockEnergy()[b];
    return e;
  };
  loopsOver(7);  // the intro, and the helicopter on its way
  ASSERT_TRUE(GameManager::Instance->GameStart);
  EXPECT_GT(loopsOver(2), 1.0) << "the rotor is heard";
  GameUiManager::Instance->PauseButton();
  ASSERT_EQ(Time::timeScale(), 0.0f);
  loopsOver(1.0 / 60);  // the mix hears of it at the end of the frame
  EXPECT_EQ(loopsOver(2), 0.0) << "silent while the world is frozen";
  GameUiManager::Instance->ResumeButton();
  ASSERT_EQ(Time::timeScale(), 1.0f);
  EXPECT_GT(loopsOver(2), 1.0) << "and heard again";
}

}  // namespace
}  // namespace gs
