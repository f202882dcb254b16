#include <gtest/gtest.h>

#include "ads/Brax_Prromo.h"

#include <set>
#include <string>

#include "support/TestApp.h"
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

}  // namespace
}  // namespace gs
