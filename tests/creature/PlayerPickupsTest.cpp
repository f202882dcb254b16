/*
 * Hands pickups to a player creature and checks what each one pays, what the notice lines and
 * counters say, and how long the notices and effects last. The tests call the controller's trigger
 * handler directly with a tagged collider, so no physics is involved. Results come back through
 * the stored preferences, the creature's statistics, the text objects and the effect objects. Play
 * has to be running first, since a held game collects nothing.
 */
#include <gtest/gtest.h>

#include "core/Keys.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/store/SettingsStore.h"
#include "play/PlayFixture.h"
#include "progression/PowerupManager.h"
#include "engine/io/IoSystems.h"

namespace gs {
namespace {

// A creature collecting pickups in a running level, with the two notice lines, the charge
// counters and the pickup sound wired as the play scene wires them.
class PlayerPickupsTest : public test::PlayFixture {
 protected:
  void SetUp() override {
    InstallIoSystems(app);
    PlayFixture::SetUp();
    ui->PickedBoosterTxt = MakeText("booster");
    ui->PickedAbilityTxt = MakeText("ability");
    ui->RageLimitText = MakeText("rage");
    ui->BeamLimitText = MakeText("beam");
    auto* power = gm->gameObject()->AddComponent<AudioSource>();
    power->clip = AudioLibrary::Get(Sound::Chime);
    gm->PowerUse = power;
    creature = GameObject::Create("Creature");
    creature->setTag("Player");
    xp = creature->AddComponent<xpAnimal>();
    xp->IsPlayer = true;
    pc = creature->AddComponent<PlayerController>();
    // Both effects start switched off, so finding one active later shows that the controller
    // turned it on.
    pc->SpeedBoostFx = GameObject::Create("speedFx", &creature->transform(), false);
    pc->DmgBoostFx = GameObject::Create("dmgFx", &creature->transform(), false);
    Activate();
    app.frames(1);
    gm->GameStart = true;
    timer->_totalTime = 300;
    timer->_timeStart = true;
  }
  // The tag selects what the pickup does. The collider is returned because the trigger handler
  // takes one, and the tests reach the object through it.
  Collider& Pickup(const char* tag) {
    GameObject* g = GameObject::Create(std::string(tag) + "Pickup");
    g->setTag(tag);
    return *g->AddComponent<BoxCollider>();
  }
  Text& booster() { return *ui->PickedBoosterTxt; }
  Text& ability() { return *ui->PickedAbilityTxt; }

  GameObject* creature = nullptr;
  xpAnimal* xp = nullptr;
  PlayerController* pc = nullptr;
};

TEST_F(PlayerPickupsTest, EachPickupPaysItsEffectShowsItsLineAndPlaysTheSound) {
  // Starting values are read rather than assumed, so the checks below measure just what each
  // pickup adds.
  const float speed = xp->_speed;
  const int damage = xp->_damage;
  // Removes any stored balance so that the default applies: 25 for an absent key plus 25 for the
  // pickup gives 50.
  Prefs::DeleteKey(Keys::CoinsFixed);
  Collider& coins = Pickup("Coins");
  pc->OnTriggerEnter(coins);
  EXPECT_FALSE(coins.gameObject()->activeSelf()) << "a collected pickup is switched off";
  EXPECT_EQ(Prefs::GetInt(Keys::CoinsFixed), 50) << "an absent balance reads 25, plus 25";
  EXPECT_EQ(booster().text, "Coins + 25");
  EXPECT_EQ(booster().color, (Color{0, 1, 0, 1}));
  EXPECT_TRUE(gm->PowerUse->isPlaying());

  pc->OnTriggerEnter(Pickup("SpeedBooster"));
  EXPECT_FLOAT_EQ(xp->_speed, speed + 2);
  EXPECT_EQ(booster().text, "SPEED UP !");
  EXPECT_TRUE(pc->SpeedBoostFx->activeSelf());

  pc->OnTriggerEnter(Pickup("DamageBooster"));
  EXPECT_EQ(xp->_damage, damage + 2);
  EXPECT_EQ(booster().text, "POWER UP !");
  EXPECT_EQ(booster().color, (Color{0, 1, 1, 1}));

  // Taken just before the pickup, so the comparison below isolates the one save that a charge
  // causes.
  const long saves = app.store().saveCount();
  pc->OnTriggerEnter(Pickup("RageAbility"));
  EXPECT_EQ(Prefs::GetInt(Keys::RageAbility), 1);
  EXPECT_EQ(ability().text, "RAGE + 1 ");
  EXPECT_EQ(ui->RageLimitText->text, "1");
  EXPECT_EQ(app.store().saveCount(), saves + 1) << "a charge is saved at once";
  ASSERT_TRUE(app.store().Flush());
  EXPECT_EQ(app.store().pendingCount(), 0u);

  pc->OnTriggerEnter(Pickup("BeamAbility"));
  EXPECT_EQ(Prefs::GetInt(Keys::BeamAbility), 1);
  EXPECT_EQ(ability().text, "LAZER + 1 ");
  EXPECT_EQ(ui->BeamLimitText->text, "1");

  // Long enough for both limits to pass: the notice lines go after 1.5 s and the booster effect
  // after 5 s.
  app.seconds(5.2);
  EXPECT_FALSE(booster().gameObject()->activeSelf());
  EXPECT_FALSE(ability().gameObject()->activeSelf());
  EXPECT_FALSE(pc->SpeedBoostFx->activeSelf()) << "the booster effect goes after 5 s";
  EXPECT_FLOAT_EQ(xp->_speed, speed + 2) << "the boost itself never expires";
}

TEST_F(PlayerPickupsTest, BoostersBoughtInTheShopLeaveTheStatisticAloneButStillShow) {
  // These flags are static and stand for the shop purchase. With them set, a pickup must still
  // show its line and effect but add nothing to speed or damage.
  PowerupManager::_speedBoost = true;
  PowerupManager::_dmgBoost = true;
  const float speed = xp->_speed;
  const int damage = xp->_damage;
  pc->OnTriggerEnter(Pickup("SpeedBooster"));
  EXPECT_EQ(booster().text, "SPEED UP !");
  pc->OnTriggerEnter(Pickup("DamageBooster"));
  EXPECT_EQ(booster().text, "POWER UP !");
  EXPECT_FLOAT_EQ(xp->_speed, speed);
  EXPECT_EQ(xp->_damage, damage);
  EXPECT_TRUE(pc->DmgBoostFx->activeSelf());
}

TEST_F(PlayerPickupsTest, TwoContactsWithOnePickupInOneStepPayOnce) {
  Prefs::SetInt(Keys::CoinsFixed, 100);
  Collider& coins = Pickup("Coins");
  pc->OnTriggerEnter(coins);
  // The first contact has already switched the pickup off, so this one must find nothing to pay:
  // 100 + 25 = 125, not 150, and a single pickup counted.
  pc->OnTriggerEnter(coins);
  EXPECT_EQ(Prefs::GetInt(Keys::CoinsFixed), 125);
  EXPECT_EQ(PlayerController::PickupsCollected("Coins"), 1);
}

// Both notices share one line, and each routine hides it on its own schedule. The coin text
// appears at 1.0 s and is gone by 1.6 s, after 0.6 s at most, because the speed notice's routine
// ends at 1.5 s.
TEST_F(PlayerPickupsTest, ALaterNoticeTakesTheLineAndTheOlderRoutineStillHidesItOnTime) {
  pc->OnTriggerEnter(Pickup("SpeedBooster"));
  app.seconds(1.0);
  pc->OnTriggerEnter(Pickup("Coins"));
  EXPECT_EQ(booster().text, "Coins + 25");
  app.seconds(0.6);
  EXPECT_FALSE(booster().gameObject()->activeSelf()) << "hidden at the speed routine's 1.5 s mark";
}

// A count of zero is shown as a plus sign instead of a number.
TEST_F(PlayerPickupsTest, ChargeCountersShowAPlusWithNoneAndTheCountOtherwise) {
  Prefs::SetInt(Keys::RageAbility, 0);
  ui->UpdateRageLimittext();
  EXPECT_EQ(ui->RageLimitText->text, " + ");
  Prefs::SetInt(Keys::BeamAbility, 12);
  ui->UpdateBeamLimittext();
  EXPECT_EQ(ui->BeamLimitText->text, "12");
}

TEST_F(PlayerPickupsTest, NothingIsCollectedWhilePlayIsHeld) {
  gm->GameStart = false;
  Collider& coins = Pickup("Coins");
  pc->OnTriggerEnter(coins);
  EXPECT_TRUE(coins.gameObject()->activeSelf());
  // A payout onto an absent balance would store 50, so that value is the one ruled out; the key
  // itself may exist.
  EXPECT_FALSE(Prefs::HasKey(Keys::CoinsFixed) && Prefs::GetInt(Keys::CoinsFixed) == 50);
}

}  // namespace
}  // namespace gs
