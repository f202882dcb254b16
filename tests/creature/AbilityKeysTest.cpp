/*
 * Checks that a bound key or pad button acts on its ability button as a click does, so a lock or a
 * covering panel stops it too. The tests inject input, step frames and read two signs: whether the
 * ability is firing and how many beam charges are left of the three stored in SetUp.
 */
#include "creature/AbilityKeys.h"

#include "core/Keys.h"
#include "creature/AbilityFixture.h"

namespace gs {
namespace {

class AbilityKeysTest : public test::AbilityFixture {
 protected:
  void SetUp() override {
    AbilityFixture::SetUp();
    auto* keys = GameObject::Create("Keys")->AddComponent<AbilityKeys>();
    keys->bindings = {{fire->_Btn, Action::Beam}, {jump->_Btn, Action::Jump}};
    Prefs::SetInt(Keys::BeamAbility, 3);
    Play();
  }
  void Tap(Key k) {
    input->TapKey(k);
    app.frames(2);
  }
};

TEST_F(AbilityKeysTest, AKeyOrAPadButtonPressesItsButtonThroughTheClick) {
  Tap(Key::J);
  EXPECT_TRUE(fire->firingNow());
  EXPECT_EQ(Prefs::GetInt(Keys::BeamAbility), 2);
  Tap(Key::Alpha1);
  EXPECT_EQ(Prefs::GetInt(Keys::BeamAbility), 2) << "the running button is locked, as for a tap";
  input->PadButtonDown(0, PadButton::A);
  app.frames(1);
  input->PadButtonUp(0, PadButton::A);
  app.frames(1);
  EXPECT_FALSE(jump->firingNow()) << "the beam locks the jump button too";
  // A beam cycle is 4.2 s of drain and 6.7 s of refill, so after 12 s nothing is locked.
  app.seconds(12);
  input->PadButtonDown(0, PadButton::A);
  app.frames(1);
  EXPECT_TRUE(jump->firingNow());
}

TEST_F(AbilityKeysTest, AKeyBoundOnTheControlsPageFiresTheAbilityAndTheOldOneNoLonger) {
  Controls::SetKey(Action::Beam, 0, Key::G);
  Tap(Key::Alpha1);
  EXPECT_FALSE(fire->firingNow()) << "1 is no longer the beam's";
  Tap(Key::G);
  EXPECT_TRUE(fire->firingNow());
  EXPECT_EQ(Prefs::GetInt(Keys::BeamAbility), 2);
  app.seconds(12);
  // Replaces the pad button for the beam; the old one is pressed first to show it has gone dead.
  Controls::SetPad(Action::Beam, PadButton::LeftShoulder);
  input->PadButtonDown(0, PadButton::X);
  app.frames(1);
  input->PadButtonUp(0, PadButton::X);
  app.frames(1);
  EXPECT_FALSE(fire->firingNow());
  input->PadButtonDown(0, PadButton::LeftShoulder);
  app.frames(1);
  EXPECT_TRUE(fire->firingNow()) << "the button bound in its place";
}

TEST_F(AbilityKeysTest, APanelOverTheButtonsTakesTheKeyPressesToo) {
  GameObject* top = ui::CreateCanvas("Over", 50);
  ui::AddPanel(top, "Cover", ui::Place::Fill(), Color::Hex(0x000000, 0.6f));
  app.frames(1);
  Tap(Key::J);
  EXPECT_FALSE(fire->firingNow());
  EXPECT_EQ(Prefs::GetInt(Keys::BeamAbility), 3);
  // Press reports whether the button took the press. Calling it directly shows that the panel is
  // respected there, without any key involved.
  EXPECT_FALSE(AbilityKeys::Press(fire->_Btn.get()));
  top->SetActive(false);
  app.frames(1);
  EXPECT_TRUE(AbilityKeys::Press(fire->_Btn.get()));
  EXPECT_TRUE(fire->firingNow());
}

}  // namespace
}  // namespace gs
