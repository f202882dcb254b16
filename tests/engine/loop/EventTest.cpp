/*
 * Tests which handlers Raise reaches when the subscriber list changes, above all when a handler
 * changes it while Raise is still running. Handlers write into locals captured by reference, which
 * are read once Raise has returned.
 */
#include <gtest/gtest.h>

#include "engine/loop/Event.h"

namespace gs {
namespace {

TEST(EventTest, RaiseWithoutSubscribersDoesNothing) {
  Event<int> e;
  e.Raise(3);
  EXPECT_EQ(e.subscriberCount(), 0u);
}

TEST(EventTest, SubscribersCalledInOrderWithArguments) {
  Event<int> e;
  std::vector<int> got;
  e.Subscribe([&](int v) { got.push_back(v); });
  e.Subscribe([&](int v) { got.push_back(v * 10); });
  e.Raise(2);
  EXPECT_EQ(got, (std::vector<int>{2, 20}));
}

TEST(EventTest, UnsubscribeDuringRaise) {
  struct Case {
    const char* name;
    int removeIndex;  // which handler handler 0 removes
    std::vector<int> firstRaise, secondRaise;
  };
  const Case cases[] = {
      {"removes itself", 0, {0, 1, 2}, {1, 2}},
      {"removes a later one, which is then skipped", 2, {0, 1}, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Event<> e;
    std::vector<int> got;
    // Captured by reference because handler 0 is made before the tokens are filled in; by the time
    // it runs, tokens[2] holds its value.
    EventToken tokens[3];
    tokens[0] = e.Subscribe([&, &c = c] {
      got.push_back(0);
      e.Unsubscribe(tokens[c.removeIndex]);
    });
    tokens[1] = e.Subscribe([&] { got.push_back(1); });
    tokens[2] = e.Subscribe([&] { got.push_back(2); });
    e.Raise();
    EXPECT_EQ(got, c.firstRaise);
    got.clear();
    // Handler 0 may still be subscribed and remove its target again: a no-op.
    e.Raise();
    EXPECT_EQ(got, c.secondRaise);
  }
}

TEST(EventTest, SubscribeDuringRaiseTakesEffectNextRaise) {
  Event<> e;
  int late = 0;
  bool added = false;
  e.Subscribe([&] {
    if (!added) {
      added = true;
      // Added while the list is being walked, it must wait for the next Raise; the flag keeps a
      // second one from being added then.
      e.Subscribe([&] { ++late; });
    }
  });
  e.Raise();
  EXPECT_EQ(late, 0);
  e.Raise();
  EXPECT_EQ(late, 1);
}

TEST(EventTest, ClearAndStaleTokens) {
  Event<> e;
  int n = 0;
  EventToken t = e.Subscribe([&] { ++n; });
  e.Unsubscribe(t);
  // A token already used up must be harmless.
  e.Unsubscribe(t);
  e.Raise();
  EXPECT_EQ(n, 0);
  e.Subscribe([&] { ++n; });
  e.Clear();
  e.Raise();
  EXPECT_EQ(n, 0);
}

}  // namespace
}  // namespace gs
