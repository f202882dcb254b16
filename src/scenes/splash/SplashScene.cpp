/*
 * Builds the splash scene in a single step: sky, title art, title and tagline, then a loading bar
 * with a percentage. The nodes are added from back to front under one canvas, so the order of the
 * calls is also the layering. The Splash component on the canvas receives the bar's fill image and
 * the percentage text, which is how loading progress can reach the screen.
 */
#include "scenes/splash/SplashScene.h"

#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiLayout.h"
#include "progression/Splash.h"
#include "scenes/SceneRegistry.h"
#include "scenes/CanvasFit.h"
#include "engine/ui/StringTable.h"

namespace gs {

namespace {

using ui::Place;

// A skyline of toy blocks and a creature's head rising over it: the title art, drawn from
// plain shapes so the game ships no image files.
void TitleArt(GameObject* canvas) {
  GameObject* art = ui::AddNode(canvas, "TitleArt", Place::Fill());
  const Color fronts[] = {Color::Hex(0xE76F51), Color::Hex(0x2A9D8F), Color::Hex(0x264653), Color::Hex(0xF4A261),
                          Color::Hex(0xE9C46A)};
  for (int i = 0; i < 12; ++i) {
    // Multiplying by 5 modulo 7 scatters the heights without a random source, so the skyline is
    // the same on every run: blocks 0 to 4 are 220, 495, 385, 275 and 550 high. Blocks are 150
    // wide at a pitch of 164, which leaves gaps of 14.
    float h = 220.0f + static_cast<float>((i * 5) % 7) * 55.0f;
    ui::AddPanel(art, "Block", Place::BottomLeft({static_cast<float>(i) * 164.0f, 0}, {150, h}), fronts[i % 5]);
  }
  const Color skin = Color::Hex(0x80ED99);
  ui::AddImage(art, "Head", Place::Bottom({420, 310}, {360, 330}), Sprite::Named("circle"), skin);
  // The eye follows the head, and the pupil the eye, because each has to cover part of the shape
  // before it.
  ui::AddImage(art, "Eye", Place::Bottom({350, 490}, {90, 90}), Sprite::Named("circle"), Color::white());
  ui::AddImage(art, "Pupil", Place::Bottom({340, 505}, {40, 40}), Sprite::Named("circle"), Color::black());
  ui::AddPanel(art, "Jaw", Place::Bottom({420, 330}, {260, 40}), Color::Hex(0x1B4332));
  // The teeth stand at x 320, 386, 452 and 518, which centres the row on the head's 420 to within
  // one unit.
  for (int t = 0; t < 4; ++t)
    ui::AddPanel(art, "Tooth", Place::Bottom({320.0f + 66.0f * static_cast<float>(t), 370}, {30, 34}), Color::white());
}

void Build() {
  GameObject* canvas = ui::CreateCanvas("Splash");
  CanvasFit::Apply(canvas);
  ui::AddPanel(canvas, "Sky", Place::Fill(), Color::Hex(0x1D3557));
  TitleArt(canvas);
  Text* title = ui::AddText(canvas, "Title", Place::Top({0, -110}, {1400, 220}), T("splash.gigastomp"), 190,
                            TextAnchor::MiddleCenter, Color::Hex(0xFFD23F));
  title->bold = true;
  auto* shadow = title->gameObject()->AddComponent<Outline>();
  shadow->effectColor = Color::Hex(0x6A040F);
  shadow->effectDistance = {8, -8};
  ui::AddText(canvas, "Tagline", Place::Top({0, -330}, {1400, 80}), T("splash.wreck_the_city_grow_rule_the_arena"), 52);

  auto* splash = canvas->AddComponent<Splash>();
  GameObject* bottom = ui::AddPanel(canvas, "LoadingBack", Place::Bottom({0, 80}, {1240, 150}),
                                    Color::Hex(0x0B132B, 0.85f))->gameObject();
  splash->LoadingBarFillingImage =
      ui::AddBar(bottom, "Bar", Place::Left({40, 0}, {960, 50}), Color::Hex(0xFFD23F), Color::Hex(0x3A506B));
  // Bar and text both start at zero, so they agree before any progress is written.
  splash->LoadingBarFillingImage->setFillAmount(0);
  splash->LoadingScreenPercentText =
      ui::AddText(bottom, "Percent", Place::Right({-40, 0}, {180, 90}), "0%", 64, TextAnchor::MiddleRight);
}

}  // namespace

void RegisterSplashScene(SceneManager& scenes) {
  scenes.Register(SceneIndex::Splash, "splash", [](SceneBuilder& b) { b.Step(Build); });
}

}  // namespace gs
