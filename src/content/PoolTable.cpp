/*
 * Loads the object pool's rings from JSON and checks them against two fixed lists. Each entry's
 * prefab is compared with the template names, and once the whole document is read the collected
 * tags are compared with those the game requests. Problems go to the reader while the table is
 * still filled and returned, so a returned table alone does not prove that the file was valid.
 */
#include "content/PoolTable.h"

#include <algorithm>
#include <map>

namespace gs {

const std::vector<std::string>& PoolTable::TemplateNames() {
  static const std::vector<std::string> names = {
      "Effect/BuildingExplosion", "Effect/CarExplosion", "Effect/SmallExplosion", "Effect/StonesEffect",
      "Effect/ColorSplash",       "Effect/VFX-Elec",     "Meteor",                "Projectile/Bullet",
      "Projectile/ChopperBullet", "Projectile/Rocket",   "Projectile/Boulder",    "Projectile/Crate",
      "Stickman/Blue",            "Stickman/Green",      "Stickman/Red",          "Stickman/Yellow",
      "Stickman/Red2",
      "Projectile/DroneBullet",   "Projectile/ThrownBoulder", "Projectile/ThrownCrate",
  };
  return names;
}

const std::vector<std::string>& PoolTable::GameTags() {
  static const std::vector<std::string> tags = {
      "BuildingExplosion", "CarExplosion",   "SmallExplosion", "StonesEffect", "ColorSplash",
      "VFX-Elec",          "Meteor",         "DroneBullets",   "ChopperBullets", "TankRockets",
      "StickmanBlue",      "StickmanGreen",  "StickmanRed",    "StickmanYellow", "StickmanRed2",
  };
  return tags;
}

// The first match wins, and the pointer goes into `pools`, so changing that vector can leave it
// dangling.
const PoolDef* PoolTable::Find(std::string_view tag) const {
  for (const PoolDef& p : pools)
    if (p.tag == tag) return &p;
  return nullptr;
}

namespace {

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// A prefab the play scene does not make would leave its ring empty at run time.
void CheckTemplate(const JsonValue& v, const std::string& name, ContentReader& r) {
  const auto& known = PoolTable::TemplateNames();
  // An empty name ends the check here without a report.
  if (name.empty() || std::find(known.begin(), known.end(), name) != known.end()) return;
  std::string best;
  // Starting at 4 with a strict comparison admits only names at distance 3 or less, and of two
  // equally close names the earlier in the list is suggested.
  int bestDistance = 4;
  for (const std::string& k : known) {
    const int d = EditDistance(name, k);
    if (d < bestDistance) {
      bestDistance = d;
      best = k;
    }
  }
  std::string msg = Quoted(name) + " is not a template the play scene can pool";
  if (!best.empty()) msg += "; did you mean " + Quoted(best) + "?";
  r.Problem(v.path(), msg);
}

}  // namespace

PoolTable PoolTable::FromJson(const nlohmann::json& doc, ContentReader& r) {
  PoolTable t;
  JsonObject root = r.Root(doc);
  JsonArray list = root.Get("pools").AsArray(1, 64);
  std::map<std::string, std::string> seen;  // tag -> where it was first used
  // Counts from here cover the entries and root.Done(), so a problem in either skips the
  // missing-tag check below.
  const int before = r.problemCount();
  for (size_t i = 0; i < list.size(); ++i) {
    JsonObject o = list[i].AsObject();
    PoolDef p;
    JsonValue tag = o.Get("tag");
    p.tag = tag.AsIdentifier();
    if (!p.tag.empty()) {
      // emplace keeps the first path, so a third use of a tag also points back to the first.
      auto [it, fresh] = seen.emplace(p.tag, o.path());
      if (!fresh) r.Problem(tag.path(), "tag " + Quoted(p.tag) + " already has a pool at " + it->second);
    }
    JsonValue prefab = o.Get("prefab");
    p.prefab = prefab.AsString();
    CheckTemplate(prefab, p.prefab, r);
    // An empty ring has nothing to hand out: every request for the tag would fail.
    p.size = o.Get("size").AsInt(1, kMaxSize, 1);
    o.Done();
    t.pools.push_back(std::move(p));
  }
  root.Done();
  // Only for a list that read cleanly: a misspelt tag is one problem, not two.
  if (list.size() > 0 && r.problemCount() == before)
    for (const std::string& tag : GameTags())
      if (seen.find(tag) == seen.end()) r.Problem(list.path(), "no pool for " + Quoted(tag) + ", which the game asks for");
  return t;
}

}  // namespace gs
