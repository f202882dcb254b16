/*
 * Turns the parsed levels document into the two career lists, working inwards from career to level
 * to prizes, bosses and spawn points. Ranges of single values are handed to the JSON readers,
 * while rules that span several fields are checked here and reported with the path of the value
 * concerned. A report does not stop the reading: the record still enters the table, so a returned
 * table can hold values that were reported.
 */
#include "content/LevelTable.h"

#include <algorithm>
#include <set>

#include "content/ContentText.h"
#include "content/Pictures.h"

namespace gs {

const std::vector<std::string>& LevelTable::PrizeKeys() {
  // The two currency keys (the coin balance by either of its names), the ability charges
  // and the shop's bottles.
  static const std::vector<std::string> keys = {"Coins",       "coins",        "Crystals",  "RageAbility",
                                                "BeamAbility", "speedbottles", "dmgbottles"};
  return keys;
}

namespace {

// Reads one prize and leaves the closing Done call to the caller. The prize is returned even after
// a report, so the list keeps the file's count and order.
PrizeDef ReadPrize(JsonObject& o, ContentReader& r) {
  PrizeDef p;
  JsonValue name = o.Opt("_name");
  p._name = name.AsString(false);
  p.value = o.Get("value").AsInt(0, 1000000);
  JsonValue picture = o.Get("_sp");
  p._sp = picture.AsIdentifier();
  // A picture the game does not paint would leave the prize slot blank.
  if (!p._sp.empty() && !Pictures::Has(p._sp))
    r.Problem(picture.path(), "\"" + p._sp + "\" is not a picture the game paints");
  p.addValue = o.Opt("addValue").AsBool(true);
  JsonValue key = o.Opt("prefsValue");
  p.prefsValue = key.AsString(true, "Coins");
  const auto& keys = LevelTable::PrizeKeys();
  // Only a key written in the file is checked; the default "Coins" is itself in the list.
  if (key.present() && std::find(keys.begin(), keys.end(), p.prefsValue) == keys.end()) {
    std::string list;
    for (const std::string& k : keys) list += (list.empty() ? "\"" : ", \"") + k + "\"";
    r.Problem(key.path(), "\"" + p.prefsValue + "\" is not a key a prize pays into (" + list + ")");
  }
  p.priority = o.Opt("priority").AsInt(0, 100, 100);
  // A name of spaces alone counts as missing, since find_first_not_of finds nothing in it, just as
  // in an empty string.
  if (!p.addValue && p._name.find_first_not_of(' ') == std::string::npos)
    r.Problem(PointerAppend(o.path(), "_name"), "must name the prize: it is shown instead of the amount when addValue is false");
  return p;
}

// Serves both boss lists. File order is kept because an entry's index pairs the boss with its
// spawn point.
std::vector<BossDef> ReadBosses(JsonObject& level, const char* key) {
  std::vector<BossDef> bosses;
  JsonArray a = level.Get(key).AsArray(0, 8);
  for (size_t i = 0; i < a.size(); ++i) {
    JsonObject b = a[i].AsObject();
    BossDef s;
    s.creature = b.Get("creature").AsInt(0, 1000, -1);
    s.level = b.Get("level").AsInt(1, 1000, 1);
    b.Done();
    bosses.push_back(s);
  }
  return bosses;
}

LevelDef ReadLevel(JsonObject& o, ContentReader& r) {
  LevelDef l;
  l.LevelTitle = ReadShownText(o.Get("LevelTitle"), "levels.title.");
  // Counted after the title and before the targets, so a bad title does not hide the check for an
  // empty level, while a reported target or time does: the sum then says nothing sure about what
  // the file asks for.
  const int before = r.problemCount();
  for (const LevelTargetField& f : kLevelTargetFields) l.*f.member = o.Get(f.key).AsInt(0, 1000);
  l.LevelTime = o.Get("LevelTime").AsPositive(3600);
  if (l.Sum() == 0 && r.problemCount() == before && o.present())
    r.Problem(o.path(), "asks for nothing, so it would be won on its first frame");

  JsonValue has = o.Get("HasReward");
  l.HasReward = has.AsBool();
  JsonValue prizesValue = o.Get("prizes");
  JsonArray prizes = prizesValue.AsArray(0, 6);
  for (size_t i = 0; i < prizes.size(); ++i) {
    JsonObject p = prizes[i].AsObject();
    l.prizes.push_back(ReadPrize(p, r));
    p.Done();
  }
  // The flag and the list are compared only when both are there and the list is an array.
  // Otherwise an empty l.prizes would come from an unreadable field and not from a real
  // contradiction.
  if (has.present() && prizesValue.present() && prizesValue.node()->is_array()) {
    if (l.HasReward && l.prizes.empty()) r.Problem(prizesValue.path(), "must not be empty when HasReward is true");
    if (!l.HasReward && !l.prizes.empty())
      r.Problem(prizesValue.path(), "are never paid: HasReward is false (the level select would still show them)");
  }

  l.PlunkBoses = ReadBosses(o, "PlunkBoses");
  l.VantorBoses = ReadBosses(o, "VantorBoses");
  JsonValue spawnsValue = o.Get("BossSpawnPoints");
  JsonArray spawns = spawnsValue.AsArray(0, 8);
  // Shared by the boss points and the destroyer tanks below, so the boss points must be read
  // first. With boss points 0 and 3, a tank at 3 is reported, and so is a second tank at 5.
  std::set<int> seen;
  for (size_t i = 0; i < spawns.size(); ++i) {
    JsonValue v = spawns[i];
    const int s = v.AsInt(0, 1000, -1);
    // Negative numbers lie outside the accepted range and stay out of the set, so two of them are
    // not reported as a shared point.
    if (s >= 0 && !seen.insert(s).second) r.Problem(v.path(), "spawn point " + std::to_string(s) + " is used twice: two bosses would stand in each other");
    l.BossSpawnPoints.push_back(s);
  }
  if (spawnsValue.present() && spawnsValue.node()->is_array()) {
    // Boss i stands at spawn point i, whichever list the player's faction meets.
    const size_t plunk = l.PlunkBoses.size(), vantor = l.VantorBoses.size();
    // The lists are alternatives, so the longer one decides and their lengths are not added. With
    // 2 Plunk bosses, 3 Vantor bosses and 2 points, the message names VantorBoses and its 3
    // bosses.
    const size_t most = std::max(plunk, vantor);
    if (most > l.BossSpawnPoints.size()) {
      const std::string lists = plunk == vantor ? "PlunkBoses and VantorBoses have " : (plunk > vantor ? "PlunkBoses has " : "VantorBoses has ");
      r.Problem(spawnsValue.path(), "holds " + std::to_string(l.BossSpawnPoints.size()) + " spawn points but " + lists +
                                        std::to_string(most) + " bosses");
    }
  }
  l._characterToSpawn = o.Get("_characterToSpawn").AsInt(0, 1000, -1);
  if (o.Has("DestroyerTanks")) {
    JsonArray tanks = o.Get("DestroyerTanks").AsArray(0, 8);
    for (size_t i = 0; i < tanks.size(); ++i) {
      JsonValue v = tanks[i];
      const int s = v.AsInt(0, 1000, -1);
      // A destroyer on a boss's point (or on another destroyer) would start inside it.
      if (s >= 0 && !seen.insert(s).second)
        r.Problem(v.path(), "spawn point " + std::to_string(s) + " already holds a boss or a destroyer tank");
      l.DestroyerTanks.push_back(s);
    }
  }
  return l;
}

}  // namespace

LevelTable LevelTable::FromJson(const nlohmann::json& doc, ContentReader& r) {
  LevelTable t;
  JsonObject root = r.Root(doc);
  JsonArray careers = root.Get("careers").AsArray(2, 2);
  // The second bound protects the fixed array of two careers, whatever length the reader hands
  // back.
  for (size_t c = 0; c < careers.size() && c < 2; ++c) {
    JsonObject co = careers[c].AsObject();
    t.careers[c].name = co.Opt("name").AsString(false);
    JsonArray levels = co.Get("levels").AsArray(1, kMaxLevels);
    for (size_t i = 0; i < levels.size() && i < static_cast<size_t>(kMaxLevels); ++i) {
      JsonObject lo = levels[i].AsObject();
      // Stored even when it had problems, because a level's index must stay its number minus 1.
      t.careers[c].levels.push_back(ReadLevel(lo, r));
      lo.Done();
    }
    co.Done();
  }
  root.Done();
  return t;
}

}  // namespace gs
