#include <gtest/gtest.h>

#include <vector>

#include "support/TestApp.h"
#include "engine/object/GameObject.h"

namespace gs {
namespace {

class TagBucketTest : public ::testing::Test {
 protected:
  // Everything in the bucket, active or not, as the world keeps it.
  static std::vector<GameObject*> Bucket(const char* tag) {
    const auto* list = World::current().Tagged(tag);
    return list ? *list : std::vector<GameObject*>{};
  }
  TestApp app;
};

// A city's worth of tagged objects under one parent, torn down the way a scene load does,
// in several orders: nothing of them may stay in the buckets, and objects made afterwards
// are found in creation order.
TEST_F(TagBucketTest, TeardownLeavesNoStaleEntries) {
  enum Order { WholeScene, FrontToBack, EveryOther };
  for (Order order : {WholeScene, FrontToBack, EveryOther}) {
    GameObject* city = GameObject::Create("City");
    std::vector<GameObject*> cars;
    for (int i = 0; i < 600; ++i) {
      GameObject* g = GameObject::Create("car", &city->transform());
      g->setTag(i % 3 == 0 ? "Buildings" : "Cars");
      if (i % 3) cars.push_back(g);
    }
    GameObject* keeper = GameObject::Create("keeper");
    keeper->setTag("Cars");
    DontDestroyOnLoad(keeper);
    ASSERT_EQ(GameObject::FindGameObjectsWithTag("Cars").size(), 401u);
    if (order == WholeScene) {
      World::current().DestroySceneObjects();
    } else {
      for (size_t i = 0; i < cars.size(); i += order == EveryOther ? 2 : 1) DestroyImmediate(cars[i]);
      if (order == EveryOther) {
        // Half are gone: the rest is still found, in order.
        std::vector<GameObject*> left;
        for (size_t i = 1; i < cars.size(); i += 2) left.push_back(cars[i]);
        left.push_back(keeper);
        EXPECT_EQ(GameObject::FindGameObjectsWithTag("Cars"), left) << "order " << order;
      }
      DestroyImmediate(city);
    }
    EXPECT_EQ(Bucket("Cars"), std::vector<GameObject*>{keeper}) << "order " << order;
    EXPECT_TRUE(Bucket("Buildings").empty()) << "order " << order;
    GameObject* fresh = GameObject::Create("fresh");
    fresh->setTag("Cars");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Cars"), (std::vector<GameObject*>{keeper, fresh}));
    EXPECT_EQ(GameObject::FindWithTag("Buildings"), nullptr);
    DestroyImmediate(fresh);
    DestroyImmediate(keeper);
    EXPECT_TRUE(Bucket("Cars").empty());
  }
}

// Retagging moves an object between buckets, and an old object retagged later still comes
// first; a retag during teardown-sized churn keeps every bucket exact.
TEST_F(TagBucketTest, RetagKeepsCreationOrderAcrossBuckets) {
  std::vector<GameObject*> all;
  for (int i = 0; i < 100; ++i) {
    all.push_back(GameObject::Create("o"));
    all.back()->setTag("Cars");
  }
  for (int i = 0; i < 100; i += 2) all[static_cast<size_t>(i)]->setTag("Bikes");
  for (int i = 0; i < 100; i += 4) all[static_cast<size_t>(i)]->setTag("Cars");
  std::vector<GameObject*> cars, bikes;
  for (int i = 0; i < 100; ++i) (i % 2 == 0 && i % 4 != 0 ? bikes : cars).push_back(all[static_cast<size_t>(i)]);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Cars"), cars);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Bikes"), bikes);
  all[0]->setTag("Untagged");
  EXPECT_EQ(GameObject::FindWithTag("Cars"), all[1]);
  std::vector<GameObject*> buffer{all[50]};  // replaced, not appended to
  GameObject::FindGameObjectsWithTag("Bikes", buffer);
  EXPECT_EQ(buffer, bikes);
}

}  // namespace
}  // namespace gs
