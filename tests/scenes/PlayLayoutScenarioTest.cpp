/*
 * Starts level 1 of the play scene at each of four window sizes and measures where its HUD, panels
 * and promotion land. SetUp fixes the window size, loads the scene and works out the area the HUD
 * may use; the tests then let some seconds pass, switch panels on by hand and turn their parts
 * into boxes. Those boxes go through ExpectInside and ExpectApart, while Buttons also sends a
 * raycast to each button's centre. A panel is hidden again before the next one is measured, since
 * both would otherwise share the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/Brax_Prromo.h"
#include "progression/RewardAdPanels.h"
#include "engine/hub/Screen.h"
#include "support/TestApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "scenes/play/PlayHud.h"
#include "scenes/play/PlayLayout.h"
#include "support/PlaySceneStart.h"
#include "support/ScreenBox.h"
#include "support/TidyLayout.h"

namespace gs {
namespace {

using test::Box;
using test::ScreenBox;

// Two boxes must share more than half a pixel on both axes to count, so neighbours that touch or
// differ by rounding pass. Spans 0..100 and 99.6..200 are apart, because 99.6 is not below 99.5;
// 0..100 and 99..200 overlap.
bool Overlap(const Box& a, const Box& b) { return a.x0 < b.x1 - 0.5f && b.x0 < a.x1 - 0.5f && a.y0 < b.y1 - 0.5f && b.y0 < a.y1 - 0.5f; }

struct ScreenSize {
  const char* label;
  int w, h;
};

// The play screen on windows of several shapes: what the player must see and press lies
// inside the part of the window the HUD covers, nothing important overlaps, and a press on
// a button's centre reaches that button.
class PlayLayoutScenario : public ::testing::TestWithParam<ScreenSize> {
 protected:
  void SetUp() override {
    // The size goes in before the scene starts, so the scene comes up in this window and not in
    // the one an earlier test left.
    Screen::SetSize(GetParam().w, GetParam().h);
    test::StartPlayScene(app, {"--scene", "play", "--level", "1", "--ads", "unpaced"});
    ui = GameUiManager::Instance;
    gm = GameManager::Instance;
    // The band the HUD may use: the window, less the letterbox bars.
    const float w = static_cast<float>(GetParam().w), h = static_cast<float>(GetParam().h);
    // On a window narrower than kMinAspect, w / kMinAspect falls below h and the band becomes a
    // centred strip; otherwise it is the full height. If kMinAspect were 1, the 720x1280 window
    // would get a band of 720 and, with the pixel of slack on each side, an area from y = 279 to
    // 1001.
    const float band = std::min(h, w / PlayLayout::kMinAspect);
    area = {"screen", 0, (h - band) * 0.5f - 1, w, (h + band) * 0.5f + 1};
  }
  // The size is static state that outlives the fixture, so it is put back for the tests that run
  // next in this process.
  void TearDown() override { Screen::SetSize(1280, 720); }

  void ExpectInside(const Box& b) {
    // Only x gets its half pixel of slack here; the slack for y is already part of area.
    EXPECT_TRUE(b.x0 >= area.x0 - 0.5f && b.x1 <= area.x1 + 0.5f && b.y0 >= area.y0 && b.y1 <= area.y1)
        << b.name << " [" << b.x0 << ", " << b.y0 << " .. " << b.x1 << ", " << b.y1 << "] leaves the screen";
  }
  // Compares each pair once, so nine boxes make 36 checks. A clash does not end the test, and one
  // run therefore lists them all.
  void ExpectApart(const std::vector<Box>& boxes) {
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << boxes[i].name << " overlaps " << boxes[j].name;
  }
  // Every shown button under `root`: inside, pressable at its centre.
  std::vector<Box> Buttons(GameObject* root) {
    std::vector<Box> out;
    for (Button* b : root->GetComponentsInChildren<Button>()) {
      // Hidden buttons are left out of the result, so a test that switches one off also takes it
      // out of its counts and overlap checks.
      if (!b->gameObject()->activeInHierarchy()) continue;
      Box box = ScreenBox(b->gameObject());
      ExpectInside(box);
      // The ray meets whatever lies on top at the centre. It is the handler of that object which
      // must be this button, so a panel or notice covering the button makes the check fail.
      GameObject* hit = UiSystem::current()->Raycast({(box.x0 + box.x1) * 0.5f, (box.y0 + box.y1) * 0.5f});
      EXPECT_EQ(UiSystem::HandlerFor(hit), b) << b->gameObject()->name() << " is not what a press on it reaches";
      out.push_back(box);
    }
    return out;
  }
  // Runs a frame after switching the object on, so that it has been through one update before it
  // is measured or pressed.
  void Show(const Handle<GameObject>& g) {
    g->SetActive(true);
    app.frames(1);
  }

  TestApp app;
  GameUiManager* ui = nullptr;
  GameManager* gm = nullptr;
  Box area;
};

TEST_P(PlayLayoutScenario, InPlayTheTimerObjectivesCardsMapAndButtonsKeepApart) {
  app.seconds(9);  // after the intro, with the objective cards still up
  std::vector<Box> boxes;
  for (const Handle<GameObject>& g : {gm->TimeBar, gm->LevelTasks, gm->MiniMap, gm->pauseBtn, gm->AbilityButtons, gm->Joystick}) {
    ASSERT_TRUE(g->activeInHierarchy()) << g->name();
    boxes.push_back(ScreenBox(g.get()));
  }
  // These two are looked up by name, so renaming them in the scene breaks this line. They bring
  // the list to eight boxes, which is why the count below needs nine: at least one objective card
  // has to be up.
  for (const char* name : {"Coins", "CoinsLabel"}) boxes.push_back(ScreenBox(GameObject::Find(name)));
  for (const Handle<GameObject>& card : {ui->CarStartObj, ui->BuilStartObj})
    if (card->activeInHierarchy()) boxes.push_back(ScreenBox(card.get()));
  ASSERT_GE(boxes.size(), 9u) << "the level's cards are up";
  for (const Box& b : boxes) ExpectInside(b);
  ExpectApart(boxes);
  // The returned boxes are not needed; the call is made for its check that a press on the pause
  // button arrives.
  Buttons(gm->pauseBtn.get());
}

TEST_P(PlayLayoutScenario, EveryPanelKeepsItsButtonsOnScreenApartAndPressable) {
  app.seconds(7);
  // The won level's panel with its prizes and a reward offer, the failed one, pause, offer.
  Show(ui->LevelCompletePanel);
  Show(ui->rewardPanel);
  Show(gm->RewardXBtns[0]);
  std::vector<Box> won = Buttons(ui->LevelCompletePanel.get());
  EXPECT_EQ(won.size(), 3u) << "HOME, RESTART and NEXT";
  for (GameObject* g : {ui->rewardPanel.get(), gm->RewardXBtns[0].get()}) {
    won.push_back(ScreenBox(g));
    ExpectInside(won.back());
  }
  for (const char* part : {"Title", "Coins", "Balance"})
    won.push_back(ScreenBox(ui->LevelCompletePanel->transform().Find(part)->gameObject()));
  // Notices over the panel stay clear of all of it: the HUD's line and the advertisement's.
  PlayHud::ShowNotice("No advertisement is available right now");
  Show(RewardAdPanels::instance->failed);
  won.push_back(ScreenBox(ui->PickedBoosterTxt->gameObject()));
  ExpectInside(won.back());
  ExpectApart(won);
  // The two notices are tried one after the other: the HUD's line is taken out before the
  // advertisement's goes in, so each is compared with the panel but not with the other.
  won.pop_back();
  won.push_back(ScreenBox(RewardAdPanels::instance->failed.get()));
  ExpectInside(won.back());
  ExpectApart(won);
  // What was switched on for this panel goes off again, or it would still lie on the screen when
  // the next panels' buttons are pressed.
  RewardAdPanels::instance->failed->SetActive(false);
  ui->rewardPanel->SetActive(false);
  gm->RewardXBtns[0]->SetActive(false);
  ui->LevelCompletePanel->SetActive(false);

  // The offer shows one of its two paid buttons, as the driver does.
  ui->ExtraLifeBtn->SetActive(false);
  for (const Handle<GameObject>& panel : {ui->LevelFailedPanel, ui->PausePanel, ui->ExtraLifePanel}) {
    Show(panel);
    std::vector<Box> boxes = Buttons(panel.get());
    EXPECT_GE(boxes.size(), 2u) << panel->name();
    boxes.push_back(ScreenBox(panel->transform().Find("Title")->gameObject()));
    // The notice comes up only after Buttons has done its presses, so it cannot be what they hit;
    // here just its place is compared.
    Show(RewardAdPanels::instance->failed);  // the offer's "no advertisement"
    boxes.push_back(ScreenBox(RewardAdPanels::instance->failed.get()));
    ExpectApart(boxes);
    RewardAdPanels::instance->failed->SetActive(false);
    panel->SetActive(false);
  }
}

TEST_P(PlayLayoutScenario, ThePromotionKeepsItsPictureNameIconAndButtonsApart) {
  app.seconds(7);
  Brax_Prromo* promo = Brax_Prromo::_instance;
  ASSERT_NE(promo, nullptr);
  promo->ShowRandomAd();
  app.frames(1);
  ASSERT_TRUE(promo->adPanel->activeInHierarchy());
  std::vector<Box> boxes = Buttons(promo->adPanel.get());
  EXPECT_EQ(boxes.size(), 2u) << "DOWNLOAD and X";
  for (GameObject* g : {promo->adImageComponent->gameObject(), promo->adiconComponent->gameObject(),
                        promo->gameNameText->gameObject()}) {
    // Buttons has already checked its own boxes against the area, so only the picture, icon and
    // name need it here.
    boxes.push_back(ScreenBox(g));
    ExpectInside(boxes.back());
  }
  ExpectApart(boxes);
  promo->HideAd();
}

TEST_P(PlayLayoutScenario, EveryPanelsWordsAndButtonsStayClearInTheDrawnFont) {
  test::RealFontMeasure fonts;
  app.seconds(7);
  const float w = static_cast<float>(GetParam().w), h = static_cast<float>(GetParam().h);
  ui->ExtraLifeBtn->SetActive(false);  // the offer shows one of its two paid buttons
  for (const Handle<GameObject>& panel :
       {ui->LevelCompletePanel, ui->LevelFailedPanel, ui->PausePanel, ui->ExtraLifePanel, ui->BuyAbilityPanel,
        ui->_conformPurchase2, ui->_askForExchange, ui->_exchangeShopPanel, ui->_conformPanel}) {
    Show(panel);
    app.frames(2);
    // UntidyParts is given the whole window, not the letterboxed area. Each part it names becomes
    // a failure of its own that does not stop the loop, so one run covers every panel in the list.
    for (const std::string& f : test::UntidyParts(panel.get(), w, h)) ADD_FAILURE() << panel->name() << ": " << f;
    panel->SetActive(false);
  }
  Brax_Prromo::_instance->ShowRandomAd();
  app.frames(2);
  for (const std::string& f : test::UntidyParts(Brax_Prromo::_instance->adPanel.get(), w, h))
    ADD_FAILURE() << "promotion: " << f;
}

// Each layout test runs once per window, at aspects of about 1.33, 1.78, 2.37 and 0.56. The label
// ends the test's name, as in Windows/PlayLayoutScenario.<test>/Tall, so it must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Windows, PlayLayoutScenario,
                         ::testing::Values(ScreenSize{"FourByThree", 800, 600}, ScreenSize{"HD", 1280, 720},
                                           ScreenSize{"UltraWide", 2560, 1080}, ScreenSize{"Tall", 720, 1280}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace gs
