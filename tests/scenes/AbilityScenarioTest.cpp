/*
 * Plays the ability buttons in the real play scene, from the press to its effects on charges,
 * crystals, panels, the countdown and the creature's gear. StartLevel loads a level and runs past
 * the intro, after which a test sets its charges, presses through AbilityKeys and lets frames run.
 * Charges live in Prefs and kill counts in static fields, so the tests compare them before and
 * after. The levels are chosen for the creature they give the player: one with a beam, one that
 * carries a shield and one that throws.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/Keys.h"
#include "creature/AbilityKeys.h"
#include "creature/ObjectThrower.h"
#include "creature/PlayerAbilities.h"
#include "creature/PlayerController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/hub/Report.h"
#include "support/TestApp.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "play/TimeManager.h"
#include "play/health.h"
#include "progression/CurrencyManager.h"
#include "scenes/SceneRegistry.h"
#include "shell/CommandLine.h"
#include "shell/GameSetup.h"
#include "engine/io/IoSystems.h"
#include "support/PlaySceneStart.h"

namespace gs {
namespace {

class AbilityScenario : public ::testing::Test {
 protected:
  // Comes first in each test, since it fills gm and player. The player is taken from the manager
  // only after the scene has started.
  void StartLevel(std::vector<std::string> args) {
    test::StartPlayScene(app, args);
    gm = GameManager::Instance;
    ASSERT_TRUE(gm && gm->CurrentPlayer);
    app.seconds(6.5);  // past the intro: the buttons are on screen
    ASSERT_TRUE(gm->AbilityButtons->activeInHierarchy());
    player = gm->CurrentPlayer.get();
  }
  // Looks through direct children only and returns null when no name matches.
  static Button* Child(const Handle<GameObject>& group, const char* name) {
    for (int i = 0; i < group->transform().childCount(); ++i) {
      GameObject* c = group->transform().GetChild(i)->gameObject();
      if (c->name() == name) return c->GetComponent<Button>();
    }
    return nullptr;
  }
  // Goes one level deeper than Child: the first child of the dimmed panel is its card, and the
  // buttons are children of that card.
  static Button* ChildOf(GameObject* dim, const char* name) {
    GameObject* card = dim->transform().GetChild(0)->gameObject();
    for (int i = 0; i < card->transform().childCount(); ++i) {
      GameObject* c = card->transform().GetChild(i)->gameObject();
      if (c->name() == name) return c->GetComponent<Button>();
    }
    return nullptr;
  }
  TestApp app;
  GameManager* gm = nullptr;
  GameObject* player = nullptr;
};

// The creature stands still well out of reach of a building; only its beam gets there.
TEST_F(AbilityScenario, TheBeamDestroysABuildingTheCreatureDoesNotWalkTo) {
  StartLevel({"--scene", "play", "--level", "1", "--career", "0"});
  ASSERT_FALSE(player->GetComponent<PlayerAbilities>()->JumpDestroy) << "a beam creature plays level 1";
  Prefs::SetInt(Keys::BeamAbility, 2);
  // The count was written straight to Prefs, so the button's label has to be brought up to date by
  // hand.
  GameUiManager::Instance->UpdateBeamLimittext();
  // Takes the smaller targets out of the scene, so that the beam has only buildings to hit.
  for (const char* tag : {"SmallObjects", "Cars", "Bikes", "Boat"})
    for (GameObject* g : GameObject::FindGameObjectsWithTag(tag)) g->SetActive(false);

  GameObject* building = nullptr;
  float best = std::numeric_limits<float>::max();
  for (GameObject* g : GameObject::FindGameObjectsWithTag("Buildings")) {
    // Squared distances sort the same way as distances, so no root is needed to find the nearest.
    const float d = (g->transform().position() - player->transform().position()).sqrMagnitude();
    if (d < best) {
      best = d;
      building = g;
    }
  }
  ASSERT_NE(building, nullptr);
  auto* hp = building->GetComponent<health>();
  hp->_currenthealth = 60;  // a few pulses of fire; the beam's own damage is what is tested
  const Vector3 bp = building->transform().position();
  const Vector3 size = building->GetComponent<BoxCollider>()->size();
  // On the street side of the building, 8 m clear of its wall, facing it.
  Vector3 away = player->transform().position() - bp;
  away.y = 0;
  // Straight above the building's centre there is no horizontal direction to normalize, so a fixed
  // one is used when the offset is 10 cm or less.
  away = away.sqrMagnitude() > 0.01f ? away.normalized() : Vector3{0, 0, -1};
  // Half the longer side keeps the creature clear whichever side it comes from. A 20 by 12 m
  // building gives 10, which puts the creature 18 m from the centre.
  const float half = std::max(size.x, size.z) * 0.5f;
  const Vector3 stand = bp + away * (half + 8.0f);
  // Placed at ground height and turned toward the building, because the creature will not be
  // steered before it fires.
  player->transform().SetPositionAndRotation({stand.x, 0, stand.z}, Quaternion::LookRotation(-away));
  app.frames(2);
  // Measured after two frames, so that any settling from the placement is not counted as walking.
  const Vector3 start = player->transform().position();
  const int before = GameManager::BuildingsDestroyed;

  ASSERT_TRUE(AbilityKeys::Press(gm->BeamBtn.get())) << "the beam button takes the press";
  EXPECT_TRUE(PlayerController::FireBeam);
  // Long enough for the beam to end, which is why FireBeam is expected to be false again below.
  app.seconds(4.4);
  EXPECT_EQ(GameManager::BuildingsDestroyed, before + 1) << "the beam brought the building down";
  EXPECT_LT(Vector3::Distance(start, player->transform().position()), 0.5f) << "without the creature moving";
  EXPECT_FALSE(PlayerController::FireBeam);
  EXPECT_EQ(Prefs::GetInt(Keys::BeamAbility), 1);
  nlohmann::json j = Report::Build();
  EXPECT_EQ(j["abilityUses"]["beam"], 1);
  EXPECT_EQ(j["BeamAbility"], 1);
}

TEST_F(AbilityScenario, AnEmptyButtonOpensTheOfferAChargeIsBoughtAndPlayGoesOn) {
  StartLevel({"--scene", "play", "--level", "2", "--career", "0"});
  // The test relies on this key being absent. The button then shows a plus and opens the offer,
  // yet the purchase counts up from 3.
  ASSERT_FALSE(Prefs::HasKey(Keys::RageAbility));
  const int crystals = CurrencyManager::instance->GetGems();
  ASSERT_GE(crystals, 30);
  GameUiManager* ui = GameUiManager::Instance;
  EXPECT_EQ(ui->RageLimitText->text, " + ");

  ASSERT_TRUE(AbilityKeys::Press(gm->RageBtn.get()));
  ASSERT_TRUE(ui->BuyAbilityPanel->activeSelf());
  EXPECT_TRUE(ui->RageAbilityButtons->activeSelf());
  EXPECT_FALSE(gm->GameStart);
  EXPECT_FALSE(TimeManager::Instance->_timeStart);
  // Kept for two checks: the countdown must equal it while the offer is open and be below it once
  // play has gone on.
  const float clock = TimeManager::Instance->_totalTime;
  app.seconds(1);
  EXPECT_FLOAT_EQ(TimeManager::Instance->_totalTime, clock) << "the countdown stands still";
  // Press reports whether the button took the press, so false here means the panel in front
  // blocked it.
  EXPECT_FALSE(AbilityKeys::Press(gm->BeamBtn.get())) << "the offer covers the play buttons";

  ASSERT_TRUE(AbilityKeys::Press(Child(ui->RageAbilityButtons, "Buy")));
  ASSERT_TRUE(ui->_conformPurchase2->activeSelf());
  EXPECT_EQ(ui->CrystalsToSpendTxt->text, "30  CRYSTALS");
  ASSERT_TRUE(AbilityKeys::Press(ChildOf(ui->_conformPurchase2.get(), "Yes")));
  EXPECT_EQ(CurrencyManager::instance->GetGems(), crystals - 30);
  EXPECT_EQ(Prefs::GetInt(Keys::RageAbility), 4) << "an absent key counts as 3, plus the one bought";
  EXPECT_EQ(ui->RageLimitText->text, "4");
  EXPECT_FALSE(ui->BuyAbilityPanel->activeSelf());
  EXPECT_TRUE(ui->_purchaseSuccess->activeSelf());
  auto* audio = AudioSystem::current()->backendAs<NullAudioBackend>();
  ASSERT_NE(audio, nullptr);
  // At least two, as other presses may click as well; the success sound has to play exactly once.
  EXPECT_GE(audio->count(NullAudioBackend::Call::Start, "click"), 2) << "the buy and back clicks";
  EXPECT_EQ(audio->count(NullAudioBackend::Call::Start, "coin"), 1) << "the purchase's success sound";
  EXPECT_TRUE(gm->GameStart);
  EXPECT_TRUE(TimeManager::Instance->_timeStart);

  app.frames(1);
  ASSERT_TRUE(AbilityKeys::Press(gm->RageBtn.get()));
  // The 4 charges after the purchase less the one this press uses.
  EXPECT_EQ(Prefs::GetInt(Keys::RageAbility), 3);
  EXPECT_TRUE(player->GetComponent<PlayerController>()->RunAttacking);
  const Vector3 start = player->transform().position();
  app.seconds(2.5);
  EXPECT_GT(Vector3::Distance(start, player->transform().position()), 5.0f) << "the rage run charges on";
  EXPECT_TRUE(TimeManager::Instance->_totalTime < clock);
}

}  // namespace
}  // namespace gs

namespace gs {
namespace {

TEST_F(AbilityScenario, TheOffersAdvertisementButtonPaysAFreeChargeAndResumesPlay) {
  StartLevel({"--scene", "play", "--level", "1", "--career", "0"});
  GameUiManager* ui = GameUiManager::Instance;
  // An explicit 0 makes the button open the offer, and the loop below needs it too, as it waits
  // for the count to leave 0.
  Prefs::SetInt(Keys::BeamAbility, 0);
  ASSERT_TRUE(AbilityKeys::Press(gm->BeamBtn.get()));
  ASSERT_TRUE(ui->BeamAbilityButtons->activeSelf());
  ASSERT_TRUE(AbilityKeys::Press(Child(ui->BeamAbilityButtons, "WatchAd")));
  // Looks once a second and stops when the charge arrives. After 60 seconds without one it gives
  // up, and the check that follows fails.
  for (int s = 0; s < 60 && Prefs::GetInt(Keys::BeamAbility) == 0; ++s) app.seconds(1);
  EXPECT_EQ(Prefs::GetInt(Keys::BeamAbility), 1) << "reward 1: one beam charge";
  EXPECT_FALSE(ui->BuyAbilityPanel->activeSelf());
  EXPECT_EQ(ui->BeamLimitText->text, "1");
  EXPECT_TRUE(gm->GameStart);
}

}  // namespace
}  // namespace gs

namespace gs {
namespace {

// The shipped creatures' gear answers their animation events in the real scene.
TEST_F(AbilityScenario, TheShieldCreatureThrowsItsShieldDuringTheBeam) {
  StartLevel({"--scene", "play", "--level", "19", "--career", "0"});
  auto* pa = player->GetComponent<PlayerAbilities>();
  ASSERT_TRUE(pa->MoveAbleShield) << "the level's creature carries a shield";
  ASSERT_TRUE(pa->_rotateManager) << "the look turner is found on the follow point";
  Prefs::SetInt(Keys::BeamAbility, 2);
  ASSERT_TRUE(AbilityKeys::Press(gm->BeamBtn.get()));
  // The shield is looked at three times, about 0.6, 2.6 and 4.6 seconds after the press: just
  // released, far out, and back in the hand.
  app.seconds(0.6);
  EXPECT_TRUE(pa->MoveAbleShield->activeSelf());
  EXPECT_FALSE(pa->HandShield->activeSelf());
  // The look turner is off while the shield is away and must come back on with its return.
  EXPECT_FALSE(pa->_rotateManager->enabled());
  app.seconds(2);
  // The hand shield is inactive at this moment, but its transform still marks where the throw
  // began.
  EXPECT_GT(Vector3::Distance(pa->MoveAbleShield->transform().position(), pa->HandShield->transform().position()), 5.0f)
      << "out in front";
  app.seconds(2);
  EXPECT_TRUE(pa->HandShield->activeSelf());
  EXPECT_FALSE(pa->MoveAbleShield->activeSelf());
  EXPECT_TRUE(pa->_rotateManager->enabled());
}

TEST_F(AbilityScenario, TheThrowingCreatureLaunchesVolleysFromItsPool) {
  StartLevel({"--scene", "play", "--level", "7", "--career", "0"});
  auto* pa = player->GetComponent<PlayerAbilities>();
  // Both are needed: the flag marks a throwing creature, and the thrower is fetched from the item.
  ASSERT_TRUE(pa->ThrowAbility && pa->_throwItem);
  auto* thrower = pa->_throwItem->GetComponent<ObjectThrower>();
  Prefs::SetInt(Keys::BeamAbility, 2);
  ASSERT_TRUE(AbilityKeys::Press(gm->BeamBtn.get()));
  // Checked before another frame runs, so the box must go off in the press itself.
  EXPECT_FALSE(pa->_ownBox->enabled()) << "a throwing creature's own box is off while it fires";
  app.seconds(4.3);
  // Six objects are two volleys of three, so the beam has to loop at least twice in 4.3 seconds.
  EXPECT_GE(thrower->thrown(), 6) << "a volley of three each beam loop";
  EXPECT_TRUE(pa->_ownBox->enabled());
  EXPECT_FALSE(app.log().contains("ObjectThrower: no pool"));
}

}  // namespace
}  // namespace gs
