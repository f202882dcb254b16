/*
 * Puts a player, a Manager and an ArenaBot into a scene, adds rivals by hand and checks what the
 * bot decides. Rivals reach the bot through the manager's scoreList; a frame then runs, and the
 * decision is read from mode(), quarry() and the two input axes. Mode 1 goes with hunting, -1 with
 * fleeing and 0 with no rival worth acting on.
 */
#include "bots/ArenaBot.h"

#include "arena/Manager.h"
#include "engine/input/Input.h"
#include "bots/AutoplayBot.h"
#include "play/PlayFixture.h"
#include "engine/io/IoSystems.h"

namespace gs {
namespace {

// The bot's arena half against hand-placed rivals: the player at the origin, level 3.
class ArenaBotTest : public test::PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    InstallIoSystems(app);
    Activate();
    AutoplayBot::enabled = true;
    player = Fighter("Player", {0, 0, 0}, 3);
    gm->CurrentPlayer = player->gameObject();
    GameObject* host = GameObject::Create("Arena");
    m = host->AddComponent<Manager>();
    bot = host->AddComponent<ArenaBot>();
    // These frames run before the flags below are set, so a test begins with the match already
    // started and movement allowed.
    app.frames(2);  // the match starts (alone: no spawn points)
    gm->_canmove = true;
    gm->GameStart = true;
  }
  xpAnimal* Fighter(const char* tag, Vector3 at, int level) {
    GameObject* g = GameObject::Create(tag);
    g->setTag(tag);
    g->transform().SetPosition(at);
    auto* xp = g->AddComponent<xpAnimal>();
    xp->level = level;
    xp->_crown = GameObject::Create("crown", &g->transform(), false);
    xp->_canvas = GameObject::Create("label", &g->transform(), false);
    return xp;
  }
  void AddRival(Vector3 at, int level) {
    xpAnimal* xp = Fighter("Enemy", at, level);
    m->scoreList.emplace_back(xp->gameObject(), "rival", 0);
  }
  // Runs one frame before reading the axes, so the result reflects rivals added since the last
  // frame.
  Vector2 Stick() {
    app.frames(1);
    return {Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
  }

  xpAnimal* player = nullptr;
  Manager* m = nullptr;
  ArenaBot* bot = nullptr;
};

TEST_F(ArenaBotTest, HuntsTheNearestSmallerRival) {
  AddRival({0, 0, 40}, 2);
  AddRival({-60, 0, 0}, 1);
  AddRival({3, 0, -3}, 3);  // equal level: neither prey nor threat
  Vector2 s = Stick();
  EXPECT_EQ(bot->mode(), 1);
  // Index 1 is the first rival added, the one 40 away at +z, because the list already holds an
  // entry when AddRival first appends.
  EXPECT_EQ(bot->quarry(), m->scoreList[1]._animal.get());
  EXPECT_NEAR(s.x, 0, 0.05);
  EXPECT_GT(s.y, 0.9) << "towards +z";
}

TEST_F(ArenaBotTest, RunsFromABiggerRivalCloseByEvenWithPreyInSight) {
  // The prey is 40 away and the threat 8, so fleeing has to win over a hunt that would otherwise
  // start.
  AddRival({0, 0, 40}, 1);
  AddRival({8, 0, 0}, 5);
  Vector2 s = Stick();
  EXPECT_EQ(bot->mode(), -1);
  EXPECT_LT(s.x, -0.9) << "away from the threat at +x";
}

TEST_F(ArenaBotTest, LeavesSteeringAloneWithNoRivalInReachAndIgnoresTheDead) {
  AddRival({0, 0, 400}, 1);  // beyond the hunt radius
  AddRival({5, 0, 0}, 6);
  app.frames(1);  // past the rival's first frame, which clears the flag
  m->scoreList.back()._animal->GetComponent<xpAnimal>()->_isdead = true;
  Stick();
  EXPECT_EQ(bot->mode(), 0);
}

}  // namespace
}  // namespace gs
