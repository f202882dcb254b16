/*
 * Loads small language files from a temporary folder and checks which text each key shows, then
 * checks the language files in the content folder against the English one. The table is reached
 * through static calls, so a loaded language stays in force for later tests until another load
 * replaces it. Filling placeholders and reading a locale name are tested on their own, without
 * loading anything.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/diag/Log.h"
#include "engine/file/JsonFile.h"
#include "engine/ui/StringTable.h"
#include "support/TempDir.h"

namespace gs {
namespace {

// Restores the shipped English table after a test loads its own.
class StringTableTest : public ::testing::Test {
 protected:
  // The table is shared by the whole process, so without this load a later test would see the
  // texts of the temporary folder.
  ~StringTableTest() override { StringTable::Load(std::filesystem::path(GS_CONTENT_DIR) / "strings", "en"); }
  test::TempDir dir;
};

TEST_F(StringTableTest, ALanguageShowsItsTextsAndEnglishWhereItHasNone) {
  test::WriteFile(dir / "en.json", R"({"menu.play": "PLAY", "menu.shop": "SHOP", "shop.price": "{0} COINS"})");
  test::WriteFile(dir / "de.json", R"({"menu.play": "SPIELEN", "shop.price": "{0} MÜNZEN"})");
  EXPECT_TRUE(StringTable::Load(dir.path(), "de").empty());
  EXPECT_EQ(StringTable::language(), "de");
  // The capture has to start before the first lookup of menu.shop, since the second lookup logs
  // nothing more.
  Log::Capture log;
  EXPECT_EQ(T("menu.play"), "SPIELEN");
  EXPECT_EQ(T("shop.price", {"900"}), "900 MÜNZEN");
  EXPECT_EQ(T("menu.shop"), "SHOP") << "missing in German: the English text";
  EXPECT_EQ(T("menu.shop"), "SHOP");
  EXPECT_EQ(log.count("'menu.shop'"), 1) << "logged once, however often it is shown";
  EXPECT_EQ(T("no.such.key"), "no.such.key") << "no text at all: the key, so the gap is seen";
}

TEST_F(StringTableTest, AnUnknownLanguageOrABrokenFileKeepsEnglish) {
  test::WriteFile(dir / "en.json", R"({"menu.play": "PLAY"})");
  test::WriteFile(dir / "fr.json", R"({"menu.play": 7})");
  // There is no pt.json in the folder, so the language falls back to en.
  StringTable::Load(dir.path(), "pt");
  EXPECT_EQ(StringTable::language(), "en");
  EXPECT_EQ(T("menu.play"), "PLAY");
  // A value of the wrong type is reported in the returned list, one entry here, and the English
  // text is still shown.
  const auto problems = StringTable::Load(dir.path(), "fr");
  ASSERT_EQ(problems.size(), 1u);
  // The message names the file, then the JSON pointer of the entry, then the rule it breaks.
  EXPECT_EQ(problems[0], "strings/fr.json: /menu.play: must be a text");
  EXPECT_EQ(T("menu.play"), "PLAY");
}

TEST(StringFill, ReplacesNumberedPlaceholdersOnly) {
  const struct {
    const char* text;
    std::initializer_list<std::string_view> args;
    const char* want;
  } cases[] = {
      {"{0} / {1}", {"3", "2"}, "3 / 2"},
      {"{1} before {0}", {"a", "b"}, "b before a"},
      {"{2} has no argument", {"a"}, " has no argument"},
      {"{x} and {10} stay", {"a"}, "{x} and {10} stay"},
      {"no placeholder", {"a"}, "no placeholder"},
  };
  // A single-digit hole without an argument becomes nothing, so {2} with one argument vanishes,
  // while {x} and {10} are not holes and stay as written.
  for (const auto& c : cases) EXPECT_EQ(StringTable::Fill(c.text, c.args), c.want) << c.text;
}

TEST(StringLocale, TakesTheLanguagePartOfLang) {
  const std::pair<const char*, const char*> cases[] = {
      {"de_DE.UTF-8", "de"}, {"es_ES", "es"}, {"en_GB.utf8", "en"}, {"C", "en"}, {"POSIX", "en"}, {"", "en"}, {"C.UTF-8", "en"}};
  // The language ends at the underscore or dot: de_DE.UTF-8 gives de. C and POSIX name no language
  // and give en, also with an encoding after them.
  for (auto [locale, want] : cases) EXPECT_EQ(StringTable::FromLocale(locale), want) << locale;
}

// Every shipped language has every English key, with the same placeholders.
TEST(ShippedStrings, EveryLanguageIsCompleteAndKeepsThePlaceholders) {
  const std::filesystem::path folder = std::filesystem::path(GS_CONTENT_DIR) / "strings";
  auto read = [&](const std::string& lang) {
    JsonFileRead r = ReadJsonFile(folder / (lang + ".json"));
    // ASSERT_TRUE would not compile in a lambda that returns a value, so a failed read is recorded
    // here and an empty object goes on to the later checks.
    EXPECT_TRUE(r.doc && r.problems.empty()) << lang;
    return r.doc ? *r.doc : nlohmann::json::object();
  };
  const nlohmann::json en = read("en");
  // One digit only, the same form that Fill replaces.
  const std::regex placeholder(R"(\{\d\})");
  auto holes = [&](const std::string& s) {
    // A multiset ignores order, which a translation may change, but counts repeats: {0} used twice
    // does not match {0} used once.
    std::multiset<std::string> out;
    for (auto it = std::sregex_iterator(s.begin(), s.end(), placeholder); it != std::sregex_iterator(); ++it)
      out.insert(it->str());
    return out;
  };
  const auto languages = StringTable::Languages(folder);
  // These must be found by name; otherwise an empty list would let the loop below pass without
  // checking anything.
  for (const char* lang : {"en", "es", "de", "xx"})
    EXPECT_NE(std::find(languages.begin(), languages.end(), lang), languages.end()) << lang;
  for (const std::string& lang : languages) {
    const nlohmann::json t = read(lang);
    // Equal sizes together with the contains check below mean that the key sets are the same, so a
    // translation cannot carry extra keys either.
    EXPECT_EQ(t.size(), en.size()) << lang;
    for (auto it = en.begin(); it != en.end(); ++it) {
      ASSERT_TRUE(t.contains(it.key())) << lang << " lacks " << it.key();
      EXPECT_EQ(holes(t[it.key()].get<std::string>()), holes(it.value().get<std::string>())) << lang << ": " << it.key();
      if (lang != "en") {
        EXPECT_FALSE(t[it.key()].get<std::string>().empty()) << lang << ": " << it.key();
      }
    }
  }
}

}  // namespace
}  // namespace gs
