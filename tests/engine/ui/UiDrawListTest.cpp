#include "engine/ui/UiDrawList.h"

#include <gtest/gtest.h>

#include <string>

#include "support/AllocationHook.h"

namespace gs {
namespace {

// One frame of `n` text commands, each showing its own index.
void Collect(UiDrawList& list, size_t n) {
  list.clear();
  for (size_t i = 0; i < n; ++i) list.AddCommand(UiDrawCommand::Kind::Text, nullptr).text = "label " + std::to_string(i);
}

TEST(UiDrawList, AListThatCreepsUpACommandAFrameAllocatesOnlyWhenItDoubles) {
  UiDrawList list;
  Collect(list, 40);  // the screen's first frames
  long growths = 0;
  for (size_t n = 41; n <= 80; ++n) {
    list.clear();
    test::AllocationCount count;
    for (size_t i = 0; i < n; ++i) list.AddCommand(UiDrawCommand::Kind::Text, nullptr).text.assign(20, 'x');
    growths += count.count() > 0;
  }
  // 40 new highs in a row; the list makes room twice as big once, not once per high.
  EXPECT_LE(growths, 1);
  test::AllocationCount steady;
  list.clear();
  for (size_t i = 0; i < 80; ++i) list.AddCommand(UiDrawCommand::Kind::Text, nullptr).text.assign(60, 'y');
  EXPECT_EQ(steady.count(), 0);
}

TEST(UiDrawList, ReusedCommandsStartEmptyAndDefault) {
  UiDrawList list;
  UiDrawCommand& first = list.AddCommand(UiDrawCommand::Kind::Text, nullptr);
  first.text = "old";
  first.fontSize = 40;
  first.bold = true;
  list.AddCommand(UiDrawCommand::Kind::Mesh, nullptr).vertexCount = 4;
  list.clear();
  EXPECT_TRUE(list.commands.empty());
  const UiDrawCommand& mesh = list.AddCommand(UiDrawCommand::Kind::Mesh, nullptr);
  EXPECT_EQ(mesh.kind, UiDrawCommand::Kind::Mesh);
  EXPECT_TRUE(mesh.text.empty());
  EXPECT_EQ(mesh.vertexCount, 0u);
  EXPECT_EQ(mesh.fontSize, 0.0f);
  EXPECT_FALSE(mesh.bold);
  ASSERT_EQ(list.commands.size(), 1u);
}

}  // namespace
}  // namespace gs
