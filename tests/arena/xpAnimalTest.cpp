/*
 * Checks how a fighter turns points into levels and size, how a fight is decided, and how a
 * rival's death differs from the player's. Tests set GameStart, build fighters with MakeFighter,
 * write points or call TakeDamage directly, and then advance the clock. Levelling is worked out in
 * the physics step, so several tests move one step at a time and look at the state between steps.
 */
#include "play/PlayFixture.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"

namespace gs {
namespace {

class XpAnimalTest : public test::PlayFixture {
 protected:
  // The fighter stays inactive until its level, labels and player flag are set, so its start sees
  // the finished values. The tag decides whether it is the player.
  xpAnimal* MakeFighter(const char* tag, int level = 1) {
    GameObject* g = GameObject::Create(tag, nullptr, false);
    g->setTag(tag);
    auto* xp = g->AddComponent<xpAnimal>();
    xp->level = level;
    xp->_canvas = GameObject::Create("label", &g->transform());
    xp->_crown = GameObject::Create("crown", &g->transform());
    xp->_levelUpBox = GameObject::Create("box", &g->transform(), false);
    xp->_nameText = MakeText("name");
    xp->_pointsNeededText = MakeText("needed");
    xp->_fillBar = GameObject::Create("bar")->AddComponent<Image>();
    xp->IsPlayer = std::string(tag) == "Player";
    g->SetActive(true);
    return xp;
  }
  void Step() { app.Frame(0.02); }  // exactly one physics step
};

TEST_F(XpAnimalTest, ThresholdsBarAndOneLevelPerStep) {
  Activate();
  gm->GameStart = true;
  xpAnimal* xp = MakeFighter("Player");
  Step();
  EXPECT_EQ(xpAnimal::CurrentLevel, 1);
  xp->points = 10;
  Step();
  EXPECT_EQ(xp->level, 2);
  Step();
  EXPECT_EQ(xp->currentPoints, 0);
  EXPECT_EQ(text(xp->_pointsNeededText), "25");
  // The bar counts from the last threshold passed: 24 - 10 = 14 out of the 25 shown as needed.
  xp->points = 24;
  Step();
  EXPECT_EQ(xp->currentPoints, 14);
  EXPECT_NEAR(xp->_fillBar->fillAmount(), 14.0f / 25.0f, 1e-6);
  EXPECT_EQ(xpAnimal::CurrentLevel, 2);
}

TEST_F(XpAnimalTest, BigJumpIsWorkedOffOverConsecutiveSteps) {
  Activate();
  gm->GameStart = true;
  xpAnimal* xp = MakeFighter("Player");
  Step();
  // 30 is past both the first threshold (10) and the second (25), but a step raises the level once
  // at most, so level 3 takes two steps. The third step finds nothing more to do.
  xp->points = 30;
  Step();
  EXPECT_EQ(xp->level, 2);
  Step();
  EXPECT_EQ(xp->level, 3);
  Step();
  EXPECT_EQ(xp->level, 3);
}

TEST_F(XpAnimalTest, PastTheEndOfTheTableTheFighterKeepsItsLevel) {
  Activate();
  gm->GameStart = true;
  xpAnimal* xp = MakeFighter("Player");
  xp->points = 100000;
  // Far more steps than the five possible level-ups, so the fighter is also stepped with no
  // threshold left to compare with.
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_EQ(xp->level, 6) << "five thresholds: levels 1..6";
}

TEST_F(XpAnimalTest, GrowsThreePercentPerLevelAfterAPulse) {
  Activate();
  gm->GameStart = true;
  xpAnimal* xp = MakeFighter("Player");
  Step();
  xp->points = 10;
  Step();
  app.seconds(0.3);
  // Level 2 stands for a scale of 1.03. The pulse overshoots to 1.06 and settles back by half a
  // second.
  EXPECT_NEAR(xp->transform().localScale().x, 1.06f, 1e-5) << "pulse one step bigger";
  EXPECT_TRUE(xp->_levelUpBox->activeSelf());
  app.seconds(0.2);
  EXPECT_NEAR(xp->transform().localScale().x, 1.03f, 1e-5);
  app.seconds(3.6);
  EXPECT_FALSE(xp->_levelUpBox->activeSelf());
}

TEST_F(XpAnimalTest, OnlyAHigherLevelDefeatsALowerOne) {
  Activate();
  gm->GameStart = true;
  xpAnimal* a = MakeFighter("Enemy", 3);
  xpAnimal* b = MakeFighter("Enemy", 3);
  // Equal levels do nothing to either side. One level more is enough, and the level 3 victim is
  // worth 30 points.
  a->TakeDamage(b);
  EXPECT_FALSE(a->_isdead);
  EXPECT_EQ(b->points, 0);
  xpAnimal* killer = MakeFighter("Enemy", 4);
  a->TakeDamage(killer);
  EXPECT_EQ(killer->points, 30);
  EXPECT_TRUE(app.log().contains("DeadCoroutine"));
  EXPECT_TRUE(a->_isdead);
  // The defeated rival is marked dead at once, but its object is switched off only later, within
  // 4.1 s.
  app.seconds(4.1);
  EXPECT_FALSE(a->gameObject()->activeSelf());
}

TEST_F(XpAnimalTest, PlayerDefeatOpensTheReviveOffer) {
  Activate();
  gm->GameStart = true;
  xpAnimal* player = MakeFighter("Player", 1);
  gm->CurrentPlayer = player->gameObject();
  xpAnimal* rival = MakeFighter("Enemy", 2);
  ui->ExtraLifePanel = GameObject::Create("offer", nullptr, false);
  ui->ExtraLifeBtn = GameObject::Create("revive", nullptr, false);
  ui->ExtraTimeBtn = GameObject::Create("time", nullptr, false);
  player->TakeDamage(rival);
  // The match stops at once, while the panel opens and time freezes about a second later. Only the
  // revive button is offered, because the player was defeated and did not run out of time.
  EXPECT_FALSE(gm->GameStart);
  EXPECT_FALSE(player->_isdead) << "the player's death goes through the offer";
  EXPECT_TRUE(ui->ExtraLifeBtn->activeSelf());
  EXPECT_FALSE(ui->ExtraTimeBtn->activeSelf());
  app.seconds(1.1);
  EXPECT_TRUE(ui->ExtraLifePanel->activeSelf());
  EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(XpAnimalTest, AnyFightersLevelUpPopsTheLevelText) {
  // Animation is installed before the Animator is created, so the popup controller can be loaded.
  InstallAnimation(app);
  Activate();
  auto* levelText = GameObject::Create("levelText")->AddComponent<Animator>();
  ASSERT_TRUE(levelText->LoadController("popup"));
  ui->LevelTextAnimator = levelText;
  xpAnimal* rival = MakeFighter("Enemy");
  EXPECT_FALSE(levelText->GetBool("PopUp"));
  rival->LevelUp();
  EXPECT_EQ(rival->level, 2);
  EXPECT_TRUE(levelText->GetBool("PopUp")) << "a rival's level-up pops the text too";
}

TEST_F(XpAnimalTest, RivalBonusStopsForGoodOnceTheTimerStops) {
  Activate();
  gm->GameStart = true;
  xpAnimal* player = MakeFighter("Player", 5);
  gm->CurrentPlayer = player->gameObject();
  xpAnimal* rival = MakeFighter("Enemy", 2);
  // Placed far from the player so that no contact between them changes the points; what the rival
  // gains is the bonus.
  rival->transform().SetPosition({100, 0, 0});
  timer->_timeStart = true;
  // Enough time for the whole 80 s of the test, so the clock stops only where the test stops it.
  timer->_totalTime = 1000;
  app.seconds(30);
  int gained = rival->points;
  EXPECT_GT(gained, 0);
  timer->_timeStart = false;
  app.seconds(20);
  timer->_timeStart = true;
  int after = rival->points;
  app.seconds(30);
  EXPECT_EQ(rival->points, after) << "the bonus routine does not restart";
}

}  // namespace
}  // namespace gs
