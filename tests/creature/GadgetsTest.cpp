// The drone, the transformation and the thrower.
#include "creature/DroneGun.h"
#include "creature/ObjTransformController.h"
#include "creature/ObjectThrower.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "play/WreckFixture.h"

namespace gs {
namespace {

// Builds the gadgets by hand and plays them in simulated time, reading the result from spawn
// counts, the audio backend's calls and the active flags. Each Make function returns a gadget
// whose object is switched off and fully wired, so switching it on is the moment the test begins
// to time.
class GadgetsTest : public test::WreckFixture {
 protected:
  void SetUp() override {
    WreckFixture::SetUp();
    // The parent is switched off, so the templates under it stay inactive in the scene.
    GameObject* templates = GameObject::Create("MoreTemplates", nullptr, false);
    for (const char* tag : {"DroneBullets", "Boulders"}) {
      std::string name = tag;
      // Captures the name by value because the registered function is called after this turn of
      // the loop may have ended.
      Prefabs::Register("Probe/" + name, [name] {
        GameObject* g = GameObject::Create(name);
        g->AddComponent<test::FxProbe>();
        return g;
      });
      // The pools must be listed before Activate() and the frame after it, when the rings are
      // built from this list.
      pool->_pools.push_back({name, Instantiate(PrefabRef{"Probe/" + name}, {}, {}, &templates->transform()), 30});
    }
    Activate();
    app.frames(1);  // the pool builds its rings
  }

  DroneGun* MakeDrone() {
    GameObject* d = GameObject::Create("Drone", nullptr, false);
    auto* source = d->AddComponent<AudioSource>();  // on before the gun asks it to play
    auto* gun = d->AddComponent<DroneGun>();
    gun->_aSource = source;
    gun->EnergyAbzorb = AudioLibrary::Get(Sound::Chime);
    gun->GunFire = AudioLibrary::Get(Sound::Shot);
    gun->InnerDrone = GameObject::Create("InnerDrone", &d->transform(), false);
    gun->EnergyPartical = GameObject::Create("EnergyPartical", &d->transform(), false);
    GameObject* muzzle = GameObject::Create("SpawnPoint", &d->transform());
    // The drone stands at the origin, so this local position is also the world position the shots
    // are checked against.
    muzzle->transform().SetLocalPosition({0, 6, 2});
    gun->SpawnPoint = muzzle;
    return gun;
  }
  ObjectThrower* MakeThrower(int points, const std::string& tag = "Boulders") {
    GameObject* t = GameObject::Create("Thrower", nullptr, false);
    auto* th = t->AddComponent<ObjectThrower>();
    th->ObjectToThrowName = tag;
    for (int i = 0; i < points; ++i) {
      GameObject* p = GameObject::Create("Point", &t->transform());
      // Points lie 2 apart in x: for three points 0, 2 and 4, so a shot's position tells which
      // point it came from.
      p->transform().SetLocalPosition({static_cast<float>(i) * 2, 1, 3});
      th->_spawnPoint.push_back(p);
    }
    return th;
  }
  ObjTransformController* MakeTransform() {
    GameObject* t = GameObject::Create("Transformation", nullptr, false);
    auto* source = t->AddComponent<AudioSource>();
    auto* c = t->AddComponent<ObjTransformController>();
    c->_as = source;
    c->TranformationSounds = {AudioLibrary::Get(Sound::LevelUp), AudioLibrary::Get(Sound::TransformLoop)};
    // Left switched on, unlike the drone's inner parts, so that a test can see the controller
    // switch it off.
    c->Innerobj = GameObject::Create("Innerobj", &t->transform());
    c->MaxObjSize = 1.5f;
    return c;
  }
  float Scale(ObjTransformController* c) { return c->Innerobj->transform().localScale().x; }
};

TEST_F(GadgetsTest, TheDroneChargesThenFiresEveryTenthOfASecondAndHoldsOffTheMeteors) {
  gm->UseMeteor = true;
  gm->IsMeteorFalling = true;
  DroneGun* gun = MakeDrone();
  gun->gameObject()->SetActive(true);
  EXPECT_FALSE(gm->UseMeteor);
  EXPECT_FALSE(gm->IsMeteorFalling);
  EXPECT_TRUE(gun->EnergyPartical->activeSelf());
  EXPECT_EQ(audio()->count(NullAudioBackend::Call::Start, "chime"), 1);
  // The charge lasts 2 s; 1.9 s and then 2.1 s look just before and just after its end.
  app.seconds(1.9);
  EXPECT_EQ(Spawned("DroneBullets"), 0) << "charging";
  app.seconds(0.2);
  EXPECT_TRUE(gun->InnerDrone->activeSelf());
  EXPECT_FALSE(gun->EnergyPartical->activeSelf());
  app.seconds(2);
  // Two seconds of firing would give about 20 shots. The range of 15 to 21 leaves room for waits
  // that end late.
  EXPECT_NEAR(Spawned("DroneBullets"), 18, 3) << "a shot every 0.1 s (a wait ends on a frame)";
  const auto* last = LastSpawn("DroneBullets");
  ASSERT_NE(last, nullptr);
  EXPECT_LT(Vector3::Distance(last->at, {0, 6, 2}), 0.01f) << "from the muzzle";
  EXPECT_GE(audio()->count(NullAudioBackend::Call::Start, "shot"), 15);
  gun->gameObject()->SetActive(false);
  EXPECT_FALSE(gun->InnerDrone->activeSelf());
  EXPECT_TRUE(gm->UseMeteor);
  // Taken after the switch-off, so a single later shot would show.
  const int fired = Spawned("DroneBullets");
  app.seconds(1);
  EXPECT_EQ(Spawned("DroneBullets"), fired) << "a drone put away stops firing";
}

// Its shots are counted from the first, not a wait after each frame that ended the last: ten
// a second at any frame rate.
TEST_F(GadgetsTest, TheDroneFiresTenShotsASecondAtAnyFrameRate) {
  for (double frame : {1.0 / 60.0, 1.0 / 30.0, 1.0 / 45.0}) {
    SCOPED_TRACE("frames of " + std::to_string(frame) + " s");
    DroneGun* gun = MakeDrone();
    gun->gameObject()->SetActive(true);
    auto run = [&](double seconds) {
      // The small slack keeps rounding in the summed time from adding one frame too many.
      for (double t = 0; t < seconds - 1e-9; t += frame) app.Frame(frame);
    };
    run(2.2);  // charged and firing
    const int before = Spawned("DroneBullets");
    run(3);
    // At 45 frames a second a shot is due every 4.5 frames. Waiting anew after each shot would
    // take 5 frames and give 27 shots in 3 s, outside the 29 to 31 allowed.
    EXPECT_NEAR(Spawned("DroneBullets") - before, 30, 1);
    // Removed before the next frame rate, or the old drone's shots would be counted with the new
    // one's.
    Destroy(gun->gameObject());
    app.frames(1);
  }
}

TEST_F(GadgetsTest, ADroneInALevelWithoutMeteorsLeavesTheFlagsThenAllowsThem) {
  gm->UseMeteor = false;
  gm->IsMeteorFalling = true;
  DroneGun* gun = MakeDrone();
  gun->gameObject()->SetActive(true);
  EXPECT_FALSE(gm->UseMeteor);
  // The falling flag is cleared only when meteors were in use as the drone came on.
  EXPECT_TRUE(gm->IsMeteorFalling);
  gun->gameObject()->SetActive(false);
  // Switching off sets the flag to true and does not bring back the earlier value, which was
  // false.
  EXPECT_TRUE(gm->UseMeteor);
}

TEST_F(GadgetsTest, ASecondFiringRunDoublesTheRate) {
  DroneGun* gun = MakeDrone();
  gun->gameObject()->SetActive(true);
  app.seconds(2.5);
  gun->Firing();
  app.seconds(2.05);
  const int before = Spawned("DroneBullets");
  app.seconds(1);
  // One run gives about 10 shots a second. The range of 14 to 20 can be reached only with both
  // runs firing.
  EXPECT_NEAR(Spawned("DroneBullets") - before, 17, 3);
}

TEST_F(GadgetsTest, ADroneWithoutABulletPoolLogsAndFiresNothing) {
  // The first pool built its rings in SetUp, so taking the tag off its list is not enough. The
  // shortened list is handed to a second pool, which builds its rings without it.
  pool->_pools.erase(std::remove_if(pool->_pools.begin(), pool->_pools.end(),
                                    [](const Kel_ObjectPooler::Pool& p) { return p.tag == "DroneBullets"; }),
                     pool->_pools.end());
  GameObject* host = GameObject::Create("Pool2");
  auto* fresh = host->AddComponent<Kel_ObjectPooler>();  // the newest pool is the one asked
  fresh->_pools = pool->_pools;
  app.frames(1);
  DroneGun* gun = MakeDrone();
  gun->gameObject()->SetActive(true);
  app.seconds(3);
  EXPECT_EQ(Spawned("DroneBullets"), 0);
  EXPECT_TRUE(app.log().contains("DroneGun: no pool with tag 'DroneBullets'"));
}

TEST_F(GadgetsTest, AThrowerLaunchesOneShotPerPointInTurnAndSwitchesItselfOff) {
  ObjectThrower* t = MakeThrower(3);
  t->gameObject()->SetActive(true);
  std::vector<double> at;
  for (double s = 0; s < 1 && at.size() < 3; s += TestApp::kFrame) {
    const size_t before = static_cast<size_t>(Spawned("Boulders"));
    app.frames(1);
    // Notes the time of each frame in which the count rose. Two shots in one frame would leave one
    // entry, so finding three entries also shows that the shots came singly.
    if (static_cast<size_t>(Spawned("Boulders")) > before) at.push_back(s);
  }
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[1] - at[0], 0.1, 0.04);
  EXPECT_NEAR(at[2] - at[1], 0.1, 0.04);
  EXPECT_LT(Vector3::Distance(LastSpawn("Boulders")->at, {4, 1, 3}), 0.01f) << "the last from the last point";
  app.frames(2);
  EXPECT_FALSE(t->gameObject()->activeSelf());
  t->gameObject()->SetActive(true);
  app.seconds(0.5);
  EXPECT_EQ(Spawned("Boulders"), 6) << "each switch-on is a new volley";
}

TEST_F(GadgetsTest, AThrowerWithNoPointsOrNoPoolThrowsNothingAndSwitchesOff) {
  ObjectThrower* none = MakeThrower(0);
  none->gameObject()->SetActive(true);
  // No frame has run since the switch-on, so the thrower must switch itself off while it is being
  // enabled.
  EXPECT_FALSE(none->gameObject()->activeSelf()) << "off at once";
  ObjectThrower* stray = MakeThrower(3, "NoSuchPool");
  stray->gameObject()->SetActive(true);
  app.seconds(0.5);
  EXPECT_FALSE(stray->gameObject()->activeSelf());
  EXPECT_EQ(Spawned("Boulders"), 0);
  EXPECT_TRUE(app.log().contains("ObjectThrower: no pool with tag 'NoSuchPool'"));
}

TEST_F(GadgetsTest, TheTransformationGrowsFromNothingThenLoops) {
  ObjTransformController* c = MakeTransform();
  c->gameObject()->SetActive(true);
  EXPECT_FALSE(c->Innerobj->activeSelf());
  EXPECT_EQ(audio()->count(NullAudioBackend::Call::Start, "levelup"), 1);
  app.seconds(0.55);
  EXPECT_TRUE(c->Innerobj->activeSelf());
  // Full size is 1.5, so under 0.7 shows it is still in the first half of its growth.
  EXPECT_LT(Scale(c), 0.7f) << "from nothing";
  app.seconds(0.6);
  EXPECT_FLOAT_EQ(Scale(c), 1.5f);
  // At 1.15 s the form is full size but the loop has not begun; by 2.25 s it has.
  EXPECT_TRUE(audio()->loopsPlaying().empty());
  app.seconds(1.1);
  ASSERT_EQ(audio()->loopsPlaying().size(), 1u);
  EXPECT_EQ(audio()->loopsPlaying().begin()->second, "transform_loop");
  c->InnerObjDecrease();
  EXPECT_TRUE(audio()->loopsPlaying().empty());
  app.seconds(0.6);
  EXPECT_FLOAT_EQ(Scale(c), 0.0f);
  EXPECT_TRUE(c->Innerobj->activeSelf()) << "it stays on at zero size";
}

TEST_F(GadgetsTest, AShrinkDuringTheGrowthStopsTheGrowth) {
  ObjTransformController* c = MakeTransform();
  c->gameObject()->SetActive(true);
  app.seconds(0.7);
  // 0.7 s falls within the growth. If it did not, the shrink below would prove nothing about
  // stopping it.
  ASSERT_TRUE(c->growing());
  c->InnerObjDecrease();
  // Runs well past the time at which the loop would have started, so a growth routine left running
  // would be heard or seen.
  app.seconds(3);
  EXPECT_FLOAT_EQ(Scale(c), 0.0f);
  EXPECT_TRUE(audio()->loopsPlaying().empty()) << "no loop on a vanished form";
}

TEST_F(GadgetsTest, MissingTransformationSoundsAreSkipped) {
  ObjTransformController* c = MakeTransform();
  // Neither the growth sound nor the loop is there now, and the growth and the shrink must still
  // run to their ends.
  c->TranformationSounds.clear();
  c->gameObject()->SetActive(true);
  app.seconds(3);
  EXPECT_FLOAT_EQ(Scale(c), 1.5f);
  c->InnerObjDecrease();
  app.seconds(1);
  EXPECT_FLOAT_EQ(Scale(c), 0.0f);
  c->InnerObjDecrease();  // already at zero size: only the (missing) sound
  app.frames(2);
  EXPECT_FLOAT_EQ(Scale(c), 0.0f);
}

}  // namespace
}  // namespace gs
