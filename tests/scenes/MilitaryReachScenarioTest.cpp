#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "content/ContentLoader.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/object/GameObject.h"
#include "engine/render/ParticleBurst.h"
#include "opponents/HeliGun.h"
#include "opponents/MilitaryCall.h"
#include "opponents/TankController.h"
#include "opponents/bullet.h"
#include "opponents/npcController.h"
#include "play/GameManager.h"
#include "support/PlaySceneStart.h"
#include "support/TestApp.h"

namespace gs {
namespace {

constexpr float kReach = 30;  // metres: over the creature's head, or across the street from it

float Apart(const GameObject& a, const GameObject& b) {
  Vector3 d = a.transform().position() - b.transform().position();
  d.y = 0;  // helicopters fly over the roofs
  return d.magnitude();
}

// What a creature standing where it starts meets in the first 20 s of play.
struct Meeting {
  float heliNearest = std::numeric_limits<float>::max();
  int heliShots = 0;  // shots of a helicopter gun within reach
  float tankNearest = std::numeric_limits<float>::max();
  int tankShots = 0;  // shots of tank guns within reach
  int rocketStrikes = 0, bulletStrikes = 0;
  bool flashSeen = false;  // a muzzle flash of a tank gun within reach
};

Meeting WatchPlay(TestApp& app) {
  Meeting m;
  app.seconds(6.2);  // the intro
  EXPECT_TRUE(GameManager::Instance->GameStart);
  GameObject* player = GameManager::Instance->CurrentPlayer.get();
  const int rockets0 = ProjectileDamage::playerStrikes[ProjectileDamage::Rocket];
  const int bullets0 = ProjectileDamage::playerStrikes[ProjectileDamage::Bullet];
  std::map<const TankController*, bool> firing;
  for (int f = 0; f < 20 * 60; ++f) {
    app.frames(1);
    for (GameObject* g : GameObject::FindGameObjectsWithTag("Helicopter")) {
      const float d = Apart(*g, *player);
      m.heliNearest = std::min(m.heliNearest, d);
      auto* gun = g->GetComponentInChildren<HeliGun>();
      // Its first burst has 5 shots.
      if (gun && d < kReach + 10 && gun->FiringTime < 5 && gun->target)
        m.heliShots = std::max(m.heliShots, 5 - gun->FiringTime);
    }
    for (GameObject* g : GameObject::FindGameObjectsWithTag("Tank")) {
      auto* gun = g->GetComponentInChildren<TankController>();
      if (!gun || !gun->enabled()) continue;
      const float d = Apart(*g, *player);
      m.tankNearest = std::min(m.tankNearest, d);
      bool& was = firing[gun];
      if (d < kReach && gun->Fire && !was) ++m.tankShots;
      was = gun->Fire;
      if (d < kReach && gun->_flash && gun->_flash->isPlaying()) m.flashSeen = true;
    }
  }
  m.rocketStrikes = ProjectileDamage::playerStrikes[ProjectileDamage::Rocket] - rockets0;
  m.bulletStrikes = ProjectileDamage::playerStrikes[ProjectileDamage::Bullet] - bullets0;
  return m;
}

// Level 15 asks for tanks and no helicopter. With the city's standing guns silenced, whatever
// fires on the creature is the tank the level sent: it comes within reach, its shots are seen
// and heard, and its rockets strike.
TEST(MilitaryReach, ATankLevelSendsATankThatFiresOnTheCreatureWithin20Seconds) {
  TestApp app;
  test::StartPlayScene(app, {"--scene", "play", "--level", "15"});
  for (GameObject* g : GameObject::FindGameObjectsWithTag("Tank"))
    if (!g->GetComponent<npcController>())
      if (auto* gun = g->GetComponentInChildren<TankController>()) gun->setEnabled(false);
  auto* backend = AudioSystem::current()->backendAs<NullAudioBackend>();
  backend->clear();
  Meeting m = WatchPlay(app);
  EXPECT_LT(m.tankNearest, kReach) << "metres: the closest a tank came";
  EXPECT_GE(m.tankShots, 3) << "a rocket every 4 s";
  EXPECT_TRUE(m.flashSeen) << "no muzzle flash";
  EXPECT_GE(backend->count(NullAudioBackend::Call::Start, "rocket"), 3) << "the shots are heard";
  EXPECT_GE(m.rocketStrikes, 2) << "rockets that struck the creature";
}

// Level 7 asks for a helicopter: within 20 s of play one is over the creature and its gun,
// aimed at the creature, has fired.
TEST(MilitaryReach, AHelicopterLevelFiresOnTheCreatureWithin20Seconds) {
  TestApp app;
  test::StartPlayScene(app, {"--scene", "play", "--level", "7"});
  Meeting m = WatchPlay(app);
  EXPECT_LT(m.heliNearest, kReach) << "metres: the closest a helicopter came";
  EXPECT_GE(m.heliShots, 2) << "shots fired near the creature";
  EXPECT_GE(m.bulletStrikes, 1);
}

struct MilitaryLevel {
  int career, level;
  bool helicopters, tanks;
  friend void PrintTo(const MilitaryLevel& l, std::ostream* os) {
    *os << "career " << l.career << " level " << l.level << (l.helicopters ? " helicopters" : "")
        << (l.tanks ? " tanks" : "");
  }
};

// Every level of the shipped careers whose targets ask for helicopters or tanks.
std::vector<MilitaryLevel> LevelsWithMilitary() {
  std::vector<MilitaryLevel> out;
  Loaded<LevelTable> table = ContentLoader::LoadLevels(ContentLoader::DefaultDir());
  if (!table.ok()) return out;
  for (int c = 0; c < 2; ++c) {
    const auto& levels = table.value().careers[static_cast<size_t>(c)].levels;
    for (size_t i = 0; i < levels.size(); ++i)
      if (levels[i]._heliToDestroy > 0 || levels[i]._tanksToDestroy > 0)
        out.push_back({c, static_cast<int>(i) + 1, levels[i]._heliToDestroy > 0, levels[i]._tanksToDestroy > 0});
  }
  return out;
}

class MilitaryLevels : public ::testing::TestWithParam<MilitaryLevel> {};

TEST_P(MilitaryLevels, WhatTheLevelAsksForReachesTheCreatureAndFiresOnItWithin20Seconds) {
  const MilitaryLevel& l = GetParam();
  TestApp app;
  test::StartPlayScene(app, {"--scene", "play", "--career", std::to_string(l.career), "--level", std::to_string(l.level)});
  Meeting m = WatchPlay(app);
  if (l.helicopters) {
    EXPECT_LT(m.heliNearest, kReach) << "metres: the closest a helicopter came";
    EXPECT_GE(m.heliShots, 2) << "helicopter shots near the creature";
  }
  if (l.tanks) {
    EXPECT_LT(m.tankNearest, kReach) << "metres: the closest a firing tank came";
    EXPECT_GE(m.tankShots, 2) << "tank shots near the creature";
    EXPECT_GE(m.rocketStrikes, 1) << "rockets that struck the creature";
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedCareers, MilitaryLevels, ::testing::ValuesIn(LevelsWithMilitary()),
                         [](const ::testing::TestParamInfo<MilitaryLevel>& i) {
                           return "Career" + std::to_string(i.param.career) + "Level" + std::to_string(i.param.level);
                         });

}  // namespace
}  // namespace gs
