/*
 * Builds and adapts the parts of the play screen that must survive other screen shapes: canvas
 * fitting is handed to CanvasFit, text gets a dark outline, and two black strips start at zero
 * height for LetterboxBars to work with.
 */
#include "scenes/play/PlayLayout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "play/LetterboxBars.h"
#include "scenes/CanvasFit.h"

namespace gs {

void PlayLayout::Fit(GameObject* canvas) { CanvasFit::Apply(canvas); }

void PlayLayout::Legible(Text* text) {
  // Text that already carries an Outline keeps it as it is, so a second call adds nothing; null is
  // accepted.
  if (!text || text->GetComponent<Outline>()) return;
  auto* o = text->gameObject()->AddComponent<Outline>();
  o->effectColor = Color(0.05f, 0.05f, 0.1f, 0.9f);
  o->effectDistance = {2.5f, -2.5f};
}

GameObject* PlayLayout::BuildLetterbox() {
  GameObject* canvas = ui::CreateCanvas("Letterbox", 1);
  auto* bars = canvas->AddComponent<LetterboxBars>();
  bars->aspect = kMinAspect;
  // Full-width strips anchored to the top and bottom edges; their heights follow the screen.
  auto strip = [&](const char* name, float y) {
    // With y at 1 or 0, anchors and pivot sit on the same screen edge, so any height grows inwards
    // from it.
    Image* img = ui::AddImage(canvas, name, ui::Place::Fill(), nullptr, Color::black());
    auto* r = img->GetComponent<RectTransform>();
    r->anchorMin = {0, y};
    r->anchorMax = {1, y};
    r->pivot = {0.5f, y};
    r->anchoredPosition = {0, 0};
    r->sizeDelta = {0, 0};
    img->raycastTarget = false;
    return r;
  };
  bars->top = strip("Top", 1);
  bars->bottom = strip("Bottom", 0);
  return canvas;
}

}  // namespace gs
