/*
 * Runs the play scene up to steady play, reads the game and UI singletons to tell whether a level
 * is still on, and can swap in a larger generated city.
 */
#include "BenchPlay.h"

#include <cmath>
#include <cstdlib>

#include "engine/scene/SceneManager.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "scenes/SceneRegistry.h"
#include "city/CityGenerator.h"
#include "scenes/play/PlayScene.h"

namespace gs::bench {

void StartPlaying(TestApp& app) {
  SceneManager::LoadSceneNow(SceneIndex::Play);
  app.seconds(17);
}

bool Playing() {
  const GameManager* gm = GameManager::Instance;
  const GameUiManager* ui = GameUiManager::Instance;
  if (!gm || !gm->GameStart || !ui) return false;
  return !ui->LevelCompletePanel->activeSelf() && !ui->ExtraLifePanel->activeSelf();
}

bool LevelOn() {
  const GameManager* gm = GameManager::Instance;
  // Reads the result, not the panels, so an open panel alone does not end the level.
  return gm && GameUiManager::Instance && gm->result == PlayResult::Playing;
}

void UseScaledCity(int scale) {
  auto content = std::make_shared<GameContent>(*PlayContent::Get());
  CityConfig& c = content->city;
  // Area grows with the square of the side: scale 4 gives 2, doubling width and depth.
  const float side = std::sqrt(static_cast<float>(scale));
  c.width *= side;
  c.depth *= side;
  c.zones.downtownRadius *= side;
  c.zones.midtownRadius *= side;
  for (PropGroup* g : {&c.cars, &c.bikes, &c.boats, &c.tanks, &c.tankGuns, static_cast<PropGroup*>(&c.helicopters)})
    g->count *= scale;
  for (SmallObjectKind& k : c.smallObjects)
    if (k.place == SmallObjectPlace::Sidewalk) k.count *= scale;  // curbs and parks grow with the city
  // Must follow every edit above: the copied layout still describes the unscaled city.
  content->cityLayout = CityGenerator::Generate(c);
  PlayContent::Set(std::move(content));
}

}  // namespace gs::bench
