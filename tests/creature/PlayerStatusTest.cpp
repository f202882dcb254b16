/*
 * Shows a display model as the menu does and checks its name, bar, idle animation, roar, fire
 * breath and unlock requirement. Switching the model on is what starts it all, so the helper
 * returns it switched off and each test can still change its settings. After that the tests only
 * advance time and read the animator, the voice and the fire object.
 */
#include <gtest/gtest.h>

#include "creature/PlayerStatus.h"
#include "creature/StateBehavior.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "support/TestApp.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/PlayerSelManager.h"

namespace gs {
namespace {

// A display model with the menu's display animator, its fire breath and voice.
class StatusTest : public ::testing::Test {
 protected:
  // State behaviours are registered before any test loads the display controller, since its roar
  // state reports back to the model.
  StatusTest() {
    InstallAnimation(app);
    StateBehavior::Register();
  }
  PlayerStatus* Model(bool roar = true) {
    GameObject* m = GameObject::Create("Model", nullptr, false);
    anim = m->AddComponent<Animator>();
    EXPECT_TRUE(anim->LoadController("display"));
    voice = m->AddComponent<AudioSource>();
    voice->clip = AudioLibrary::Get(Sound::Roar);
    auto* s = m->AddComponent<PlayerStatus>();
    s->CurrentUnlockState = UnlockStates::UnlockByCoins;
    s->DoRoar = roar;
    s->PlayerName = "Grumbok";
    s->MaxJumpSliderValue = 0.55f;
    // The name and the bar hang under an object of their own, so switching the model off does not
    // switch them off with it.
    GameObject* ui = GameObject::Create("Ui");
    s->PlayerNameTxt = GameObject::Create("Name", &ui->transform())->AddComponent<Text>();
    s->JumpSlider = GameObject::Create("Jump", &ui->transform())->AddComponent<Slider>();
    fire = GameObject::Create("Fire", &m->transform(), false);
    s->FireBeam = {fire};
    return s;
  }
  TestApp app;
  Animator* anim = nullptr;
  AudioSource* voice = nullptr;
  GameObject* fire = nullptr;
};

// Counted from the show, the roar flag comes at 0.2 s, voice and fire at 2.7 s, and the fire goes
// out at 6.7 s. The waits stop just before and just after each of these moments.
TEST_F(StatusTest, ShowingAModelRoarsThenBreathesFireForItsTime) {
  PlayerStatus* s = Model();
  s->gameObject()->SetActive(true);
  EXPECT_EQ(s->PlayerNameTxt->text, "Grumbok");
  EXPECT_FLOAT_EQ(s->JumpSlider->value(), 0.55f);
  // The test does not assume which idle is chosen. It checks the range and keeps the number, to
  // compare with the state that follows the roar.
  const int idle = anim->GetInteger("AnimNum");
  EXPECT_GE(idle, 0);
  EXPECT_LT(idle, PlayerStatus::kIdleCount);
  app.seconds(0.15);
  EXPECT_FALSE(anim->GetBool("FinalRoar"));
  app.seconds(0.1);
  EXPECT_TRUE(anim->GetBool("FinalRoar"));
  app.frames(2);
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).name, "FinalRoar");
  EXPECT_TRUE(s->roaring()) << "the roar state tells the model it is roaring";
  app.seconds(2.4);  // 0.2 + 2.5 s from the show
  EXPECT_FALSE(voice->isPlaying());
  EXPECT_FALSE(fire->activeSelf());
  app.seconds(0.2);
  EXPECT_TRUE(voice->isPlaying());
  EXPECT_TRUE(fire->activeSelf());
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).name, "Idle" + std::to_string(idle)) << "the chosen idle after the roar";
  EXPECT_FALSE(s->roaring());
  app.seconds(3.7);
  EXPECT_TRUE(fire->activeSelf());
  app.seconds(0.2);
  EXPECT_FALSE(fire->activeSelf()) << "the breath lasts 4 s";
}

TEST_F(StatusTest, PagingAwayDuringTheBreathPutsTheFireOut) {
  PlayerStatus* s = Model();
  s->gameObject()->SetActive(true);
  // Three seconds falls between the fire's start at 2.7 s and its end at 6.7 s, so the model is
  // switched off in mid-breath.
  app.seconds(3);
  ASSERT_TRUE(fire->activeSelf());
  s->gameObject()->SetActive(false);
  // This reads the fire's own switch, so a hidden parent is not enough: the model has to turn the
  // fire off itself.
  EXPECT_FALSE(fire->activeSelf());
}

TEST_F(StatusTest, WithoutTheRoarTheBarsAndTheIdleStillShow) {
  PlayerStatus* s = Model(false);
  s->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(s->JumpSlider->value(), 0.55f);
  app.seconds(1);
  const std::string state(anim->GetCurrentAnimatorStateInfo(0).name);
  EXPECT_EQ(state, "Idle" + std::to_string(anim->GetInteger("AnimNum")));
  // Eight seconds in all, past the 6.7 s at which a roaring model would have finished its breath.
  app.seconds(7);
  EXPECT_FALSE(voice->isPlaying());
  EXPECT_FALSE(fire->activeSelf());
}

TEST_F(StatusTest, ARequirementOfZeroKeepsThePreviousCreatures) {
  // The requirements are static and shared between models. A model's 0 must leave the 8 in place,
  // while its 5 must replace the 3.
  PlayerSelManager::UnlockAtLevelNum = 8;
  PlayerSelManager::AdsToWatchNum = 3;
  PlayerStatus* s = Model(false);
  s->CurrentUnlockState = UnlockStates::UnlockByLevles;
  s->UnlockAtLevel = 0;
  s->gameObject()->SetActive(true);
  EXPECT_EQ(PlayerSelManager::UnlockAtLevelNum, 8);
  // The requirement is taken over when the model is shown, so it has to be hidden and shown again
  // for the new settings to count.
  s->gameObject()->SetActive(false);
  s->CurrentUnlockState = UnlockStates::UnlockWithAd;
  s->AdsToWatch = 5;
  s->gameObject()->SetActive(true);
  EXPECT_EQ(PlayerSelManager::AdsToWatchNum, 5);
}

}  // namespace
}  // namespace gs
