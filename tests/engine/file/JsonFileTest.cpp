/*
 * Writes small JSON files to a temporary folder and checks what reading them returns: a document,
 * a list of problems, or both. Too much nesting or a missing file yields no document, while a
 * repeated key yields the document together with a problem.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/file/JsonFile.h"
#include "support/TempDir.h"

namespace gs {
namespace {

std::string Nested(int depth, const std::string& inner = "1") {
  return std::string(static_cast<size_t>(depth), '[') + inner + std::string(static_cast<size_t>(depth), ']');
}

TEST(JsonFileTest, NestingUpToTheBoundIsReadAndOneMoreIsRefused) {
  test::TempDir dir;
  test::WriteFile(dir / "ok.json", Nested(kMaxJsonDepth));
  test::WriteFile(dir / "deep.json", "{\n \"a\": " + Nested(kMaxJsonDepth) + "}");
  JsonFileRead ok = ReadJsonFile(dir / "ok.json");
  ASSERT_TRUE(ok.doc) << (ok.problems.empty() ? "" : ok.problems[0].message);
  EXPECT_TRUE(ok.problems.empty());

  JsonFileRead deep = ReadJsonFile(dir / "deep.json");
  EXPECT_FALSE(deep.doc);
  ASSERT_EQ(deep.problems.size(), 1u);
  EXPECT_EQ(deep.problems[0].pointer, "");
  EXPECT_EQ(deep.problems[0].message, "nests deeper than 64 levels at line 2, column 70");
}

TEST(JsonFileTest, BracketsInsideStringsDoNotCountAsNesting) {
  test::TempDir dir;
  test::WriteFile(dir / "a.json", "{\"text\": \"" + std::string(500, '[') + "\\\"{{{\"}");
  JsonFileRead r = ReadJsonFile(dir / "a.json");
  ASSERT_TRUE(r.doc) << (r.problems.empty() ? "" : r.problems[0].message);
  // 500 brackets, one quote (its backslash is dropped in parsing) and three braces make 504.
  EXPECT_EQ((*r.doc)["text"].get<std::string>().size(), 504u);
}

TEST(JsonFileTest, AKeyWrittenTwiceIsReportedAtItsPointerWithTheDocument) {
  test::TempDir dir;
  test::WriteFile(dir / "a.json", R"({"x/y": [0, {"k": 1, "k": 2}], "z": 1})");
  JsonFileRead r = ReadJsonFile(dir / "a.json");
  ASSERT_TRUE(r.doc);
  ASSERT_EQ(r.problems.size(), 1u);
  // JSON Pointer writes a slash inside a key as ~1, and the 1 after it is the array index.
  EXPECT_EQ(r.problems[0].pointer, "/x~1y/1/k");
}

TEST(JsonFileTest, AMissingFileNamesThePathAndTheReason) {
  test::TempDir dir;
  JsonFileRead r = ReadJsonFile(dir / "none.json");
  EXPECT_FALSE(r.doc);
  ASSERT_EQ(r.problems.size(), 1u);
  EXPECT_EQ(r.problems[0].message, "cannot be read from " + (dir / "none.json").string() + ": No such file or directory");
}

}  // namespace
}  // namespace gs
