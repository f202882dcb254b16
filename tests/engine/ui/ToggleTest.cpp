/*
 * Clicks a toggle at its centre and checks its state, its tick graphic and the changes it reports.
 * Input is injected and handled by running frames, while SetIsOn acts at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiLayout.h"
#include "support/IoFixture.h"

namespace gs {
namespace {

class ToggleTest : public test::IoTest {};

TEST_F(ToggleTest, AClickFlipsItAndShowsTheTick) {
  Screen::SetSize(1920, 1080);
  GameObject* canvas = ui::CreateCanvas("c");
  Toggle* t = ui::AddToggle(canvas, "Boost", ui::Place::Centre({}, {120, 120}), Color::white(), Color::black());
  std::vector<bool> seen;
  t->onValueChanged.Subscribe([&](bool on) { seen.push_back(on); });
  frame();
  // The tick graphic is disabled while the toggle is off, rather than drawn clear.
  EXPECT_FALSE(t->graphic->enabled());
  ClickAt({960, 540});
  EXPECT_TRUE(t->isOn());
  EXPECT_TRUE(t->graphic->enabled());
  ClickAt({960, 540});
  EXPECT_FALSE(t->isOn());
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  // The second argument turns the report off; the tick must still follow the new state.
  t->SetIsOn(true, false);
  EXPECT_TRUE(t->graphic->enabled());
  EXPECT_EQ(seen.size(), 2u) << "a silent set reports nothing";
  t->interactable = false;
  // A toggle that is not interactable ignores the click and stays on.
  ClickAt({960, 540});
  EXPECT_TRUE(t->isOn());
}

}  // namespace
}  // namespace gs
