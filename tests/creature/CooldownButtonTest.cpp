/*
 * Follows the press, drain, stop and refill cycle that the five ability buttons share. A table of
 * rows holds what each button should do, and several tests loop over it, setting the stored
 * charges anew for each row because three buttons spend the same one. Clicks go through the Button
 * and respect its lock, while direct Fire() calls go past it. RunCycle measures a whole cycle
 * frame by frame, so a button must be ready before it is called.
 */
#include "creature/CooldownButton.h"

#include "core/Keys.h"
#include "creature/AbilityFixture.h"
#include "engine/loop/Time.h"

namespace gs {
namespace {

class CooldownButtonTest : public test::AbilityFixture {
 protected:
  struct Row {
    const char* name;
    // The table is static but the buttons are made anew for each test, so a row holds a member
    // function to call on the current fixture.
    CooldownButton* (CooldownButtonTest::*button)();
    int drainTicks;
    // Seconds per drain tick, so the drain lasts drainTicks * tick: 42 * 0.1 = 4.2 s for the beam,
    // 46 * 0.2 = 9.2 s for the drone. A refill tick is 0.1 s for each button.
    float tick;
    int refillTicks;
    const std::string* key;  // charge spent, or null
    // 1 expects the beam buttons in the offer, 0 the rage buttons. Not read for a row without a
    // key.
    int offer;
    // Whether a press also locks the other buttons linked in the game manager.
    bool locks;
  };
  CooldownButton* Fire() { return fire; }
  CooldownButton* Rage() { return rage; }
  CooldownButton* Jump() { return jump; }
  CooldownButton* Drone() { return drone; }
  CooldownButton* Morph() { return morph; }

  static const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"FireBtn", &CooldownButtonTest::Fire, 42, 0.1f, 67, &Keys::BeamAbility, 1, true},
        {"AbilityButton", &CooldownButtonTest::Rage, 91, 0.1f, 101, &Keys::RageAbility, 0, true},
        {"JumpBtn", &CooldownButtonTest::Jump, 20, 0.1f, 20, nullptr, 0, true},
        {"DroneAbility", &CooldownButtonTest::Drone, 46, 0.2f, 101, &Keys::RageAbility, 0, false},
        {"TransformAbility", &CooldownButtonTest::Morph, 46, 0.2f, 101, &Keys::RageAbility, 0, false},
    };
    return rows;
  }

  // Goes to the Button itself without a pointer position, so nothing on the canvas can cover it,
  // but a button that is not interactable still refuses.
  static void Click(CooldownButton* b) { b->_Btn->OnPointerClick(PointerEvent{}); }
  static float FillOf(CooldownButton* b) { return b->_fill->fillAmount(); }

  struct Cycle {
    int drainTicks = 0, refillTicks = 0;
    double drainSeconds = 0, cycleSeconds = 0;
  };
  // Presses `b` and follows its fill frame by frame (frames of `frame` seconds) until it is
  // ready again.
  Cycle RunCycle(CooldownButton* b, double frame = TestApp::kFrame) {
    Cycle c;
    Click(b);
    float last = FillOf(b);
    double t = 0;
    // The 60 s bound keeps a cycle that never ends from hanging the test. The longest row takes
    // 9.2 + 10.1 = 19.3 s, and t runs on through the refill.
    while (b->firingNow() && t < 60) {
      app.Frame(frame);
      t += frame;
      // Counts frames in which the fill fell. Two ticks within one frame would count once, so the
      // counts are compared only at the standard frame and the frame rate test compares times.
      if (FillOf(b) < last) ++c.drainTicks;
      last = FillOf(b);
    }
    c.drainSeconds = t;
    while (b->refillingNow() && t < 60) {
      app.Frame(frame);
      t += frame;
      if (FillOf(b) > last) ++c.refillTicks;
      last = FillOf(b);
    }
    c.cycleSeconds = t;
    return c;
  }
};

TEST_F(CooldownButtonTest, FloatStepsGiveTheTickCountsOfEachButton) {
  Play();
  for (const Row& r : Rows()) {
    const CooldownButton::Traits& t = (this->*r.button)()->traits();
    int drain = 0, refill = 0;
    // Repeated float steps need not land exactly on 0 or 1. A hundred additions of 0.01f, for
    // instance, stay just under 1, so a 101st is needed. Stepping with the button's own function
    // keeps such extra ticks in the expected count.
    for (float f = 1; f > 0; ++drain) f = CooldownButton::Step(f, -t.drainStep);
    for (float f = 0; f < 1; ++refill) f = CooldownButton::Step(f, t.refillStep);
    EXPECT_EQ(drain, r.drainTicks) << r.name;
    EXPECT_EQ(refill, r.refillTicks) << r.name;
    EXPECT_FLOAT_EQ(t.drainTick, r.tick) << r.name;
  }
}

TEST_F(CooldownButtonTest, EachButtonDrainsRefillsSpendsAndLocksAsItsRowSays) {
  Play();
  for (const Row& r : Rows()) {
    SCOPED_TRACE(r.name);
    // Two charges for two presses: the click below leaves 1, the measured cycle leaves 0.
    Prefs::SetInt(Keys::BeamAbility, 2);
    Prefs::SetInt(Keys::RageAbility, 2);
    CooldownButton* b = (this->*r.button)();
    int starts = 0, stops = 0;
    EventToken s1 = b->traits().start->Subscribe([&] { ++starts; });
    EventToken s2 = b->traits().stop->Subscribe([&] { ++stops; });
    Click(b);
    // No frame has been stepped since the click, so the event, the lock and the spent charge must
    // all come within the press itself.
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(b->firingNow());
    EXPECT_FALSE(b->_Btn->interactable);
    if (r.key) {
      EXPECT_EQ(Prefs::GetInt(*r.key), 1) << "the charge goes at the press";
    }
    for (Button* other : {gm->BeamBtn.get(), gm->RageBtn.get(), gm->JumpBtn.get()})
      if (other != b->_Btn.get()) {
        EXPECT_EQ(other->interactable, !r.locks);
      }
    // Back to a full, ready button before measuring a whole cycle.
    app.seconds(30);
    // RunCycle clicks again, and a button still locked would give an empty cycle, so the test
    // stops here instead.
    ASSERT_TRUE(b->_Btn->interactable);
    EXPECT_EQ(stops, 1);
    for (Button* other : {gm->BeamBtn.get(), gm->RageBtn.get(), gm->JumpBtn.get()}) EXPECT_TRUE(other->interactable);

    Cycle c = RunCycle(b);
    EXPECT_EQ(c.drainTicks, r.drainTicks);
    EXPECT_EQ(c.refillTicks, r.refillTicks);
    // Each tick waits its time (a frame of slack per tick at most).
    EXPECT_GE(c.drainSeconds, r.drainTicks * r.tick - 1e-3);
    // For the beam this means no less than 4.2 s and no more than 4.2 s plus 42 frames.
    EXPECT_LE(c.drainSeconds, r.drainTicks * (r.tick + TestApp::kFrame) + 1e-3);
    EXPECT_GE(c.cycleSeconds - c.drainSeconds, r.refillTicks * 0.1 - 1e-3);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(stops, 2);
    if (r.key) {
      EXPECT_EQ(Prefs::GetInt(*r.key), 0);
    }
    // The second press took the last charge, and that alone must not open the offer.
    EXPECT_FALSE(active(ui->BuyAbilityPanel));
    // The handlers refer to counters local to this turn of the loop, while the events live on.
    b->traits().start->Unsubscribe(s1);
    b->traits().stop->Unsubscribe(s2);
  }
}

// The drain and the refill last their time whatever the frame rate: the ticks are counted
// from the press, so a frame's overshoot never adds up over the 20 to 100 ticks of a cycle.
TEST_F(CooldownButtonTest, EachCycleLastsItsTimeAtAnyFrameRate) {
  Play();
  // At 45 frames a second a tick of 0.1 s is 4.5 frames. Rounding each tick up to 5 frames would
  // stretch the beam's 4.2 s to about 4.67 s, far outside the one frame allowed below.
  for (double frame : {1.0 / 60.0, 1.0 / 30.0, 1.0 / 45.0, 0.1}) {
    for (const Row& r : Rows()) {
      SCOPED_TRACE(std::string(r.name) + " at frames of " + std::to_string(frame) + " s");
      Prefs::SetInt(Keys::BeamAbility, 1);
      Prefs::SetInt(Keys::RageAbility, 1);
      CooldownButton* b = (this->*r.button)();
      Cycle c = RunCycle(b, frame);
      EXPECT_NEAR(c.drainSeconds, r.drainTicks * r.tick, frame + 1e-3);
      EXPECT_NEAR(c.cycleSeconds - c.drainSeconds, r.refillTicks * 0.1, frame + 1e-3);
      // The last step may pass 1, but the fill has to end at exactly full.
      EXPECT_FLOAT_EQ(FillOf(b), 1);
    }
  }
}

TEST_F(CooldownButtonTest, AnEmptyChargeOpensTheOfferForItsAbilityAndSpendsNothing) {
  Play();
  for (const Row& r : Rows()) {
    if (!r.key) continue;
    SCOPED_TRACE(r.name);
    Prefs::SetInt(Keys::BeamAbility, 0);
    Prefs::SetInt(Keys::RageAbility, 0);
    // The row before left its offer open. Backing out of it first makes sure the panels seen below
    // come from this row's press.
    ui->WatchAdPanelBackButton();
    CooldownButton* b = (this->*r.button)();
    int starts = 0;
    EventToken s = b->traits().start->Subscribe([&] { ++starts; });
    Click(b);
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(b->firingNow());
    EXPECT_EQ(Prefs::GetInt(*r.key), 0);
    EXPECT_TRUE(active(ui->BuyAbilityPanel));
    EXPECT_EQ(active(ui->BeamAbilityButtons), r.offer == 1);
    EXPECT_EQ(active(ui->RageAbilityButtons), r.offer == 0);
    EXPECT_FALSE(gm->GameStart);
    EXPECT_FALSE(gm->_canmove);
    EXPECT_FALSE(timer->_timeStart);
    EXPECT_TRUE(PlayerController::FireBeam);
    b->traits().start->Unsubscribe(s);
  }
}

TEST_F(CooldownButtonTest, APressWhileTheAbilityRunsOpensTheOffer) {
  Play();
  Prefs::SetInt(Keys::BeamAbility, 3);
  Click(fire);
  app.frames(1);
  fire->Fire();  // a key or the bot, past the button's own lock
  EXPECT_TRUE(active(ui->BuyAbilityPanel));
  EXPECT_TRUE(active(ui->BeamAbilityButtons));
  // 3 became 2 at the first press; the refused one took nothing.
  EXPECT_EQ(Prefs::GetInt(Keys::BeamAbility), 2);
}

TEST_F(CooldownButtonTest, TwoPressesInOneFrameSpendOneCharge) {
  Play();
  Prefs::SetInt(Keys::BeamAbility, 1);
  Prefs::SetInt(Keys::RageAbility, 1);
  int jumps = 0;
  EventToken s = JumpBtn::DoJump.Subscribe([&] { ++jumps; });
  // The beam locks the other two buttons, but Fire() does not ask the button, so each ability
  // still starts. With one charge stored, a second press that was not ignored would find 0 and
  // open the offer.
  for (CooldownButton* b : std::initializer_list<CooldownButton*>{fire, rage, jump}) {
    b->Fire();
    b->Fire();
  }
  JumpBtn::DoJump.Unsubscribe(s);
  EXPECT_EQ(Prefs::GetInt(Keys::BeamAbility), 0);
  EXPECT_EQ(Prefs::GetInt(Keys::RageAbility), 0);
  EXPECT_EQ(jumps, 1) << "one jump cycle, not two draining one fill";
  EXPECT_FALSE(active(ui->BuyAbilityPanel)) << "a double tap does not pause play";
}

// Unlocking the buttons at the stop must not leave the spent button pressable before its
// refill's first tick: a press there spent a charge on an ability that ended at once.
TEST_F(CooldownButtonTest, TheSpentButtonCannotBePressedBetweenItsStopAndItsRefill) {
  Play();
  Prefs::SetInt(Keys::RageAbility, 5);
  for (CooldownButton* b : std::initializer_list<CooldownButton*>{rage, drone}) {
    Click(b);
    while (b->firingNow()) app.frames(1);
    EXPECT_FALSE(b->_Btn->IsInteractable());
    Click(b);
    EXPECT_FALSE(b->firingNow());
    // The refill takes 101 * 0.1 = 10.1 s, so the next button starts from a rested state.
    app.seconds(11);
  }
  // One charge each for rage and drone, from 5 to 3; the clicks in between cost nothing.
  EXPECT_EQ(Prefs::GetInt(Keys::RageAbility), 3);
}

TEST_F(CooldownButtonTest, AStoredNegativeChargeIsRefusedAndNeverLowered) {
  Play();
  Prefs::SetInt(Keys::RageAbility, -2);
  // Below zero must be refused like zero, so a test for exactly 0 would not do.
  Click(rage);
  EXPECT_EQ(Prefs::GetInt(Keys::RageAbility), -2);
  EXPECT_TRUE(active(ui->BuyAbilityPanel));
}

TEST_F(CooldownButtonTest, TheLastChargeShowsPlusAndTheNextPressOpensTheOffer) {
  // Stored before Play() because the counter reads the charge when the button starts.
  Prefs::SetInt(Keys::BeamAbility, 1);
  Play();
  EXPECT_EQ(text(ui->BeamLimitText), "1") << "the counter is filled when the button starts";
  Click(fire);
  EXPECT_EQ(text(ui->BeamLimitText), " + ");
  app.seconds(4.3);
  EXPECT_FALSE(fire->firingNow()) << "the beam ends after 4.2 s";
  app.seconds(6.8);
  ASSERT_TRUE(fire->_Btn->interactable) << "usable again 6.7 s later";
  Click(fire);
  EXPECT_TRUE(active(ui->BuyAbilityPanel));
  EXPECT_TRUE(active(ui->BeamAbilityButtons));
}

TEST_F(CooldownButtonTest, JumpSpendsNothingAndIsNeverRefused) {
  Play();
  int jumps = 0, lands = 0;
  EventToken a = JumpBtn::DoJump.Subscribe([&] { ++jumps; });
  EventToken b = JumpBtn::StopJump.Subscribe([&] { ++lands; });
  Cycle c = RunCycle(jump);
  JumpBtn::DoJump.Unsubscribe(a);
  JumpBtn::StopJump.Unsubscribe(b);
  EXPECT_EQ(jumps, 1);
  EXPECT_EQ(lands, 1);
  // Asks for the key and not the value, so even writing a 0 would be noticed.
  EXPECT_FALSE(Prefs::HasKey(Keys::BeamAbility));
  EXPECT_FALSE(Prefs::HasKey(Keys::RageAbility));
  EXPECT_FALSE(active(ui->BuyAbilityPanel));
  // 20 drain ticks and 20 refill ticks of 0.1 s each.
  EXPECT_NEAR(c.cycleSeconds, 4.0, 0.3);
}

TEST_F(CooldownButtonTest, TwoDroneButtonsShareOneRunningFlag) {
  Play();
  Prefs::SetInt(Keys::RageAbility, 5);
  GameObject* canvas = ui::CreateCanvas("Second");
  DroneAbility* second = AddButton<DroneAbility>(canvas, "Drone2", 0);
  app.frames(1);
  Click(drone);
  app.frames(1);
  // The second button has not been pressed yet, but the shared flag makes this a press on a
  // running ability: the offer opens and the charge stays at 4.
  Click(second);
  EXPECT_TRUE(active(ui->BuyAbilityPanel));
  EXPECT_TRUE(active(ui->RageAbilityButtons));
  EXPECT_EQ(Prefs::GetInt(Keys::RageAbility), 4);
}

}  // namespace
}  // namespace gs
