/*
 * Registers a rival template for each creature of both factions in the loaded roster, then places
 * one rival and one boss and inspects them. Register needs the content, a canvas for the labels
 * and the pointer object first, since the spawned rival is checked against what was passed in.
 */
#include <gtest/gtest.h>

#include "arena/xpAnimal.h"
#include "opponents/EnemyController.h"
#include "engine/animation/Animator.h"
#include "support/TestApp.h"
#include "engine/object/Prefabs.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "content/ContentLoader.h"
#include "scenes/play/RivalPrefabs.h"

namespace gs {
namespace {

TEST(RivalPrefabsTest, EveryRosterCreatureIsARivalThatASpawnerPlacesWithANameAndAColour) {
  TestApp app;
  Loaded<GameContent> content = ContentLoader::LoadAll();
  ASSERT_TRUE(content.ok()) << content.error().ToString();
  GameObject* labels = ui::CreateCanvas("Labels");
  Handle<GameObject> pointer = GameObject::Create("PointerTemplate", nullptr, false);
  RivalPrefabs::Register(content->roster, labels, pointer);
  for (int f = 0; f < 2; ++f)
    for (size_t i = 0; i < content->roster.factions[static_cast<size_t>(f)].creatures.size(); ++i) {
      const std::string name = RivalPrefabs::Prefab(f, static_cast<int>(i));
      SCOPED_TRACE(name);
      ASSERT_TRUE(Prefabs::Has(name));
    }

  // The second creature index and faction 1 are used with a place away from the origin, so a
  // position that got lost on the way would show.
  GameObject* r = RivalPrefabs::Spawn(RivalPrefabs::Prefab(1, 2), {30, 0, -12}, Quaternion::Euler(0, 90, 0), "Grimble",
                                      Color::Hex(0x3A86FF));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->tag(), "Enemy");
  EXPECT_EQ(r->transform().position(), (Vector3{30, 0, -12}));
  auto* ec = r->GetComponent<EnemyController>();
  ASSERT_TRUE(ec);
  ASSERT_TRUE(ec->_anim);
  EXPECT_TRUE(ec->_anim->HasParameter("Walking"));
  EXPECT_TRUE(ec->_anim->HasParameter("Attack"));
  ASSERT_TRUE(ec->_hitBox);
  EXPECT_FALSE(ec->_hitBox->activeSelf()) << "off except during a bite";
  // Compares the objects themselves: the rival refers to the very pointer passed to Register, not
  // to a copy.
  EXPECT_EQ(ec->_canvasPoint.get(), pointer.get());
  EXPECT_TRUE(ec->_EnemyIconSprite);
  EXPECT_TRUE(r->GetComponent<Rigidbody>());
  // The name and its label are read only after a frame has run on the new rival.
  app.frames(1);
  auto* xp = r->GetComponent<xpAnimal>();
  EXPECT_EQ(xp->_name, "Grimble");
  EXPECT_EQ(xp->_nameText->text, "Grimble");
  EXPECT_EQ(xp->_nameText->color, Color::Hex(0x3A86FF));

  // The last argument, 4, is the level the boss must start at. It is made with plain Instantiate,
  // so its level comes from the template and not from Spawn.
  GameObject* boss = Instantiate(PrefabRef{RivalPrefabs::BossPrefab(0, 3, 4)}, {}, Quaternion::identity());
  ASSERT_TRUE(boss);
  EXPECT_EQ(boss->GetComponent<xpAnimal>()->level, 4) << "a boss starts at its level";
}

}  // namespace
}  // namespace gs
