#include <gtest/gtest.h>

#include "engine/hub/Report.h"
#include "opponents/Kel_ObjectPooler.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "play/MeteorController.h"
#include "play/health.h"
#include "support/PlaySceneStart.h"
#include "support/TestApp.h"

namespace gs {
namespace {

float FlatDistance(Vector3 a, Vector3 b) {
  a.y = b.y = 0;
  return Vector3::Distance(a, b);
}

// A paid revive must be able to succeed: the creature comes back clear of what killed it
// and is shielded from the environment for a moment.
class ReviveScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    test::StartPlayScene(app, {"--scene", "play", "--level", "1"}, GS_FIXTURE_DIR "/content");
    gm = GameManager::Instance;
    ASSERT_TRUE(gm && gm->CurrentPlayer);
    app.seconds(7);
    player = gm->CurrentPlayer.get();
    hp = player->GetComponent<health>();
    ASSERT_TRUE(hp);
  }
  std::string Result() { return Report::Build()["result"].get<std::string>(); }
  // A strike on the creature's spot, left to burn: its crater is still there afterwards.
  MeteorController* StrikeOnTheCreature() {
    GameObject* strike =
        Kel_ObjectPooler::instance->SpawnFromPool("Meteor", player->transform().position(), Quaternion::identity());
    auto* mc = strike ? strike->GetComponent<MeteorController>() : nullptr;
    for (int f = 0; mc && f < 900 && !mc->GroundDmgEffect->activeSelf(); ++f) app.frames(1);
    return mc;
  }
  TestApp app;
  GameManager* gm = nullptr;
  GameObject* player = nullptr;
  health* hp = nullptr;
};

TEST_F(ReviveScenario, TheCreatureComesBackOutOfTheCraterThatKilledItAndIsShieldedForTwoSeconds) {
  MeteorController* mc = StrikeOnTheCreature();
  ASSERT_TRUE(mc && mc->GroundDmgEffect->activeSelf());
  const Vector3 crater = mc->GroundDmgEffect->transform().position();
  ASSERT_LT(FlatDistance(player->transform().position(), crater), 3.0f) << "it stands in the crater";
  hp->TakeDamageWithMeteor(hp->_currenthealth);  // the crater's last blow
  app.seconds(1.2);
  ASSERT_EQ(Result(), "second-chance");
  ASSERT_TRUE(GameUiManager::Instance->ExtraLifePanel->activeSelf());

  gm->GiveLifeToPlayer();
  app.frames(2);
  EXPECT_EQ(Result(), "playing");
  EXPECT_GT(FlatDistance(player->transform().position(), crater), 7.5f) << "back out of the crater";
  EXPECT_LT(FlatDistance(player->transform().position(), crater), 40.0f) << "near where it fell";
  EXPECT_TRUE(gm->reviveShielded());

  hp->TakeDamageWithMeteor(1000);  // a blow that would end the run: shielded
  app.seconds(1.5);
  EXPECT_EQ(Result(), "playing");
  app.seconds(1.0);
  EXPECT_FALSE(gm->reviveShielded());
  EXPECT_EQ(Result(), "playing") << "the crater it was taken out of did not kill it again";

  // The Part's rule stands: the points were not refilled, so the next blow ends the run.
  hp->TakeDamageWithMeteor(1);
  app.seconds(1.2);
  EXPECT_EQ(Result(), "second-chance");
}

TEST_F(ReviveScenario, ANearbyStrikeOrShotIsAvoidedAndAClearSpotIsKept) {
  const Vector3 at = player->transform().position();
  EXPECT_EQ(gm->SafeRevivePoint(at), at) << "nothing there: where it fell";
  MeteorController* mc = StrikeOnTheCreature();
  ASSERT_TRUE(mc);
  const Vector3 safe = gm->SafeRevivePoint(at);
  EXPECT_GT(FlatDistance(safe, mc->GroundDmgEffect->transform().position()), 7.5f);
  // A shot in flight where the first clear spot was: that spot is given up too.
  GameObject* shot = Kel_ObjectPooler::instance->SpawnFromPool("TankRockets", safe, Quaternion::identity());
  ASSERT_TRUE(shot);
  shot->transform().SetPosition(safe);
  const Vector3 next = gm->SafeRevivePoint(at);
  EXPECT_GT(FlatDistance(next, safe), 5.0f);
}

}  // namespace
}  // namespace gs
