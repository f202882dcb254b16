/*
 * Builds a canvas that outlives scene loads, with one strip of text, and switches it off after a
 * delay. The object is deactivated and not destroyed.
 */
#include "scenes/SaveNotice.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "scenes/CanvasFit.h"

namespace gs {

GameObject* SaveNotice::Show(float seconds) {
  GameObject* canvas = ui::CreateCanvas("SaveNotice", 1000);
  CanvasFit::Apply(canvas);
  DontDestroyOnLoad(canvas);
  Image* strip = ui::AddPanel(canvas, "Strip", ui::Place::Top({0, -230}, {1300, 100}), Color(0.55f, 0.08f, 0.08f, 0.92f));
  strip->raycastTarget = false;  // a notice, not a wall: play goes on beneath it
  ui::AddText(strip->gameObject(), "Text", ui::Place::Fill(24, 8, 24, 8), kText, 44);
  canvas->AddComponent<SaveNotice>()->seconds = seconds;
  return canvas;
}

void SaveNotice::Start() { StartCoroutine(HideLater()); }

Routine SaveNotice::HideLater() {
  // Counts real time, so the strip still goes away while game time is stopped.
  co_await WaitForSecondsRealtime(seconds);
  gameObject()->SetActive(false);
}

}  // namespace gs
