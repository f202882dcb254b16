/*
 * Builds the city and the creatures from the fixture content and checks that every object comes
 * out with the components its role needs. The city test walks the layout's placements and the
 * built children side by side, comparing tag, hit points, body, weapons and health bar for each.
 * The creature test does the same for the health and hit volume of a player and a boss. Nothing is
 * fought here apart from one point of damage that makes a bar appear.
 */
#include <gtest/gtest.h>

#include "arena/xpAnimal.h"
#include "creature/hitBox.h"
#include "opponents/CheckTrigger.h"
#include "opponents/HeliGun.h"
#include "opponents/TankController.h"
#include "opponents/npcController.h"
#include "opponents/HeliController.h"
#include "support/TestApp.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "play/health.h"
#include "content/ContentLoader.h"
#include "scenes/play/CityBuilder.h"
#include "scenes/play/CreatureBuilder.h"
#include "support/ContentDir.h"

namespace gs {
namespace {

class BuildersTest : public ::testing::Test {
 protected:
  // The assertion stops a test whose content failed to load before its body reads through content.
  void SetUp() override {
    content = ContentLoader::LoadAll(test::FixtureContentDir());
    ASSERT_TRUE(content.ok()) << content.error().ToString();
  }
  TestApp app;
  // Members are initialised in the order they are declared, so app has to stay above this line.
  PhysicsSystem& physics = InstallPhysics(app);
  Loaded<GameContent> content;
};

TEST_F(BuildersTest, EveryDestructibleCarriesItsPlacementsHitPoints) {
  const CityLayout& layout = content->cityLayout;
  BuiltCity city = CityBuilder::Build(layout);
  app.frames(1);
  GameObject* things = city.root->transform().Find("Destructibles")->gameObject();
  const auto& children = things->transform().children();
  // Has to hold before the walk below, which indexes children without a bounds check.
  ASSERT_EQ(children.size(), city.destructibles);
  // i advances once per placement that is not skipped, so the comparison relies on children being
  // built in the order ForEachPlacement visits them.
  size_t i = 0, bars = 0;
  layout.ForEachPlacement([&](const Placement& p) {
    // Targets have no child under Destructibles; returning before i++ keeps the two sequences in
    // step.
    if (p.tag == "Target") return;
    GameObject* g = children[i++]->gameObject();
    SCOPED_TRACE(p.kind);
    ASSERT_EQ(g->tag(), p.tag);
    EXPECT_NE(g->transform().Find("Model"), nullptr) << "the model a hit shakes";
    auto* hp = g->GetComponent<health>();
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(hp->_totalhealth, p.hitPoints);
    EXPECT_EQ(hp->_currenthealth, p.hitPoints);
    auto* rb = g->GetComponent<Rigidbody>();
    if (p.tag == "Buildings") {
      ASSERT_NE(rb, nullptr);
      EXPECT_TRUE(rb->isKinematic()) << "stands still until it collapses";
    } else if (p.tag == "Helicopter") {
      ASSERT_NE(rb, nullptr);
      EXPECT_FALSE(rb->isKinematic());
      EXPECT_FALSE(rb->useGravity()) << "hovers until shot down";
      ASSERT_NE(g->GetComponent<HeliController>(), nullptr);
      // The controller must steer the body on its own object, not merely hold some body.
      EXPECT_EQ(g->GetComponent<HeliController>()->_rb.get(), rb);
    } else if (p.tag == "Tank" && p.kind == "tank") {
      ASSERT_NE(rb, nullptr) << "a roaming tank drives a body of its own";
      EXPECT_FALSE(rb->isKinematic());
      EXPECT_NE(g->GetComponent<npcController>(), nullptr);
    } else {
      // Whatever is left has no body at all, and that includes standing guns: they carry the Tank
      // tag too, but their kind is tankGun.
      EXPECT_EQ(rb, nullptr);
    }
    if (p.tag == "Tank" && p.kind == "tankGun") {
      EXPECT_NE(g->GetComponentInChildren<TankController>(), nullptr);
    }
    if (p.tag == "Helicopter") {
      EXPECT_NE(g->GetComponentInChildren<HeliGun>(), nullptr);
    }
    if (p.tag == "Tank") {
      auto* trigger = g->GetComponentInChildren<CheckTrigger>();
      ASSERT_NE(trigger, nullptr);
      // The trigger is looked up in the unit's hierarchy and must point back to the unit's root
      // transform.
      EXPECT_EQ(trigger->_mainParent.get(), &g->transform());
    }
    // Bars go by tag, so standing guns have one as well as roaming tanks.
    const bool barred = p.tag == "Buildings" || p.tag == "Tank" || p.tag == "Helicopter";
    EXPECT_EQ(static_cast<bool>(hp->_fillbar), barred);
    if (barred) {
      ++bars;
      ASSERT_TRUE(hp->barHolder);
      EXPECT_FALSE(hp->barHolder->activeSelf()) << "hidden until hurt";
    }
  });
  // Counted from the layout's own lists, which catches a placement that was built under the wrong
  // tag or not visited at all.
  EXPECT_EQ(bars, layout.buildings.size() + layout.tanks.size() + layout.tankGuns.size() + layout.helicopters.size());

  // A building's bar appears with the first hit and shows what is left.
  GameObject* first = children[0]->gameObject();
  // The first child has to be one of the barred kinds, as barHolder and _fillbar are used without
  // a check.
  auto* hp = first->GetComponent<health>();
  hp->TakeDamage(1, nullptr);
  EXPECT_TRUE(hp->barHolder->activeInHierarchy());
  // With 50 points in total, a hit of 1 leaves a fill of 49 / 50 = 0.98.
  EXPECT_FLOAT_EQ(hp->_fillbar->fillAmount(),
                  static_cast<float>(hp->_totalhealth - 1) / static_cast<float>(hp->_totalhealth));
}

TEST_F(BuildersTest, EveryCreatureCarriesHealthAndAnOwnedHitVolume) {
  // Player and boss are built from the same definition, so the checks differ in the role alone.
  for (CreatureRole role : {CreatureRole::Player, CreatureRole::Boss}) {
    SCOPED_TRACE(role == CreatureRole::Player ? "player" : "boss");
    const CreatureDef& def = content->roster.factions[1].creatures[0];
    CreatureParts parts = CreatureBuilder::Build(def, 1, 0, role, nullptr, nullptr);
    parts.root->SetActive(true);
    auto* hp = parts.root->GetComponent<health>();
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(hp->_totalhealth, CreatureBuilder::kCreatureHealth);
    ASSERT_NE(parts.hitBox, nullptr);
    EXPECT_EQ(parts.hitBox->name(), "HitBox");
    EXPECT_EQ(parts.hitBox->tag(), "Player") << "the tag that gives a volume its owner";
    auto* volume = parts.hitBox->GetComponent<hitBox>();
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->_fireDamage, def._fireDamage);
    EXPECT_TRUE(volume->_crunch);
    EXPECT_NE(parts.hitBox->GetComponent<AudioSource>(), nullptr);
    parts.hitBox->SetActive(true);
    app.frames(1);
    // The owner is read only after root and hit box are both active and a frame has run.
    EXPECT_EQ(volume->owner(), parts.root->GetComponent<xpAnimal>());
    // Switched off before the next role is built, so the two creatures are not active together.
    parts.root->SetActive(false);
  }
}

}  // namespace
}  // namespace gs
