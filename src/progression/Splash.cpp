/*
 * Logs the start-up time, waits, then loads scene 1 in the background and redraws the bar and
 * percentage once a frame until the load reports done.
 */
#include "progression/Splash.h"

#include "engine/diag/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/LoadingProgress.h"

namespace gs {

void Splash::Start() {
  // Start-up time up to the first splash frame, for the start-up benchmark.
  Log::Info("Splash: first frame after " + std::to_string(Time::realtimeSinceStartup()) + " s");
  StartCoroutine(LoadSceneCo());
}

Routine Splash::LoadSceneCo() {
  co_await WaitForSeconds(kWait);
  auto op = SceneManager::LoadSceneAsync(1);
  while (!op->isDone()) {
    // Both handles are looked up again each frame, so a widget that is unset or gone is skipped
    // while loading goes on.
    if (Image* bar = LoadingBarFillingImage.get()) bar->setFillAmount(LoadFraction(op->progress()));
    if (Text* t = LoadingScreenPercentText.get()) t->text = LoadPercentText(op->progress());
    co_await NextFrame();
  }
}

}  // namespace gs
