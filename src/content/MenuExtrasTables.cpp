/*
 * Builds the tables behind the menu's prize wheel, promotions, creature skins and avatars from
 * their parsed documents. The four readers share one shape: open the root, walk its arrays, fill a
 * record from each entry and append it. Picture names and easing curves pass through helpers that
 * check them. Problems are reported with the value's path while the reading goes on, so one pass
 * can gather several.
 */
#include "content/MenuExtrasTables.h"

#include "content/ContentText.h"
#include "engine/hub/StoreLink.h"
#include "content/Pictures.h"

namespace gs {

namespace {

// A picture name the game paints; the list of names in the message when it is not.
std::string CheckedPicture(JsonValue v, ContentReader& r) {
  const std::string name = v.AsString();
  // An empty name is passed back without a report here; an unknown one is reported and becomes
  // empty, so callers get either a painted picture's name or an empty string.
  if (name.empty() || Pictures::Has(name)) return name;
  std::string known;
  for (const std::string& n : Pictures::Names()) known += (known.empty() ? "" : ", ") + n;
  r.Problem(v.path(), "\"" + name + "\" is not a picture the game paints (" + known + ")");
  return {};
}

std::vector<Vector2> Curve(JsonValue v, ContentReader& r) {
  std::vector<Vector2> keys;
  JsonArray a = v.AsArray(2, 64);
  for (size_t i = 0; i < a.size(); ++i) {
    JsonArray k = a[i].AsArray(2, 2);
    // A key that is not a pair is left out, since the next line reads both of its elements.
    if (k.size() != 2) continue;
    const float t = k[0].AsNumber(0, 1), y = k[1].AsNumber(0, 1);
    // Equal times are reported too. The key is added all the same, so the next one is compared
    // with it.
    if (!keys.empty() && t <= keys.back().x) r.Problem(a[i].path(), "times must rise from key to key");
    keys.push_back({t, y});
  }
  // Exact comparison works here because 0 and 1 have exact float values. Curves left with fewer
  // than two keys skip this check.
  if (keys.size() >= 2 && (keys.front().x != 0 || keys.front().y != 0 || keys.back().x != 1 || keys.back().y != 1))
    r.Problem(v.path(), "must start at [0, 0] and end at [1, 1], so the wheel stops on its prize");
  return keys;
}

}  // namespace

SpinTable SpinTable::FromJson(const nlohmann::json& doc, ContentReader& r) {
  SpinTable t;
  JsonObject root = r.Root(doc);
  t.cooldownSeconds = root.Get("cooldownSeconds").AsPositive(7 * 24 * 3600.0f, 1);
  JsonArray prizes = root.Get("prizes").AsArray(2, kMaxPrizes);
  int total = 0;
  for (size_t i = 0; i < prizes.size(); ++i) {
    JsonObject o = prizes[i].AsObject();
    SpinPrizeDef p;
    p.name = ReadShownText(o.Get("name"), "extras.prize.");
    p.value = o.Get("value").AsInt(1, 1'000'000, 1);
    p.picture = CheckedPicture(o.Get("picture"), r);
    p.key = o.Get("key").AsIdentifier();
    p.addValue = o.Opt("addValue").AsBool(true);
    p.weight = o.Get("weight").AsInt(0, 100);
    total += p.weight;
    o.Done();
    t.prizes.push_back(std::move(p));
  }
  // Single prizes may weigh 0, but not all of them: weights 0, 0, 5 pass and 0, 0, 0 are reported.
  if (prizes.size() >= 2 && total == 0) r.Problem(prizes.path(), "needs a prize with a weight above 0");
  JsonArray curves = root.Get("curves").AsArray(1, 16);
  for (size_t i = 0; i < curves.size(); ++i) t.curves.push_back(Curve(curves[i], r));
  root.Done();
  return t;
}

PromoTable PromoTable::FromJson(const nlohmann::json& doc, ContentReader& r) {
  PromoTable t;
  JsonObject root = r.Root(doc);
  JsonObject banner = root.Get("banner").AsObject();
  t.bannerWait = banner.Get("waitSeconds").AsNumber(0.5f, 5, 2);
  t.bannerTransition = banner.Get("transitionSeconds").AsNumber(0.5f, 2, 1);
  banner.Done();
  t.iconIndex = root.Opt("iconIndex").AsInt(-1, 100, -1);
  JsonArray games = root.Get("games").AsArray(1, 32);
  for (size_t i = 0; i < games.size(); ++i) {
    JsonObject o = games[i].AsObject();
    PromoGameDef g;
    g.name = ReadShownText(o.Get("name"), "promo.game.");
    JsonValue id = o.Get("packageId");
    g.packageId = id.AsString();
    if (!g.packageId.empty() && !StoreLink::IsPackageId(g.packageId))
      r.Problem(id.path(), "\"" + g.packageId + "\" is not a package id (names of letters, digits and '_' joined by dots)");
    JsonValue motif = o.Get("motif");
    // The choices must stand in the same order as Pictures::Motifs(), because the position found
    // here indexes that list: "fish" gives 1, and entry 1 there is "fish". A negative result
    // leaves the motif empty.
    const int m = motif.AsChoice({"rocket", "fish", "castle", "car", "star"});
    if (m >= 0) g.motif = Pictures::Motifs()[static_cast<size_t>(m)];
    g.color = o.Get("color").AsColor();
    g.accent = o.Get("accent").AsColor();
    o.Done();
    t.games.push_back(std::move(g));
  }
  root.Done();
  return t;
}

SkinTable SkinTable::FromJson(const nlohmann::json& doc, ContentReader& r) {
  SkinTable t;
  JsonObject root = r.Root(doc);
  // The lower limit is the number of skins owned from the start, so that each of those has an
  // entry.
  JsonArray skins = root.Get("skins").AsArray(kOwnedAtStart, 32);
  for (size_t i = 0; i < skins.size(); ++i) {
    JsonObject o = skins[i].AsObject();
    SkinDef s;
    s.name = o.Get("name").AsString();
    s.price = o.Get("price").AsInt(0, 1'000'000);
    s.color = o.Get("color").AsColor();
    s.glow = o.Opt("glow").AsBool(false);
    o.Done();
    t.skins.push_back(std::move(s));
  }
  root.Done();
  return t;
}

AvatarTable AvatarTable::FromJson(const nlohmann::json& doc, ContentReader& r) {
  AvatarTable t;
  JsonObject root = r.Root(doc);
  JsonArray list = root.Get("pictures").AsArray(1, 16);
  // A rejected picture still takes its place as an empty string, so the later ones keep their
  // index.
  for (size_t i = 0; i < list.size(); ++i) t.pictures.push_back(CheckedPicture(list[i], r));
  t.frame = root.Get("frame").AsColor();
  root.Done();
  return t;
}

}  // namespace gs
