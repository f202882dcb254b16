/*
 * Builds the roster of both factions from JSON, including each creature's stats, abilities, unlock
 * rule and primitive-built model. A faction's name and hue range are read before its creatures,
 * since ReadModel tests part colours against them; prices and arena rivals follow the factions
 * because they are checked against the creature counts. CreatureModel's bounds, built on AddPart,
 * feed the model's height and ground checks. Problems go to the reader and reading goes on, so one
 * load can report several.
 */
#include "content/Roster.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "content/ContentText.h"
#include "engine/math/Quaternion.h"

namespace gs {

namespace {

// The order must match the Bone enum: ReadModel casts a position in this list to a Bone, and
// BoneName indexes it with one.
constexpr const char* kBoneNames[kBoneCount] = {"body", "head", "jaw", "tail", "armL", "armR", "legL", "legR"};
// The walk cycle needs a body, a head and two legs; jaw, tail and arms are optional.
constexpr Bone kRequiredBones[] = {Bone::Body, Bone::Head, Bone::LegL, Bone::LegR};
// Whites, greys and blacks (claws, teeth, eyes) belong to every colour family.
constexpr float kNeutralSaturation = 0.25f;
constexpr float kMinHeight = 2, kMaxHeight = 8;

CreatureModel ReadModel(JsonObject& o, const FactionRoster& faction, ContentReader& r) {
  CreatureModel m;
  // Pivots are read before the parts, so that each part's bone can be checked against `hasBone`.
  JsonObject bones = o.Get("bones").AsObject();
  for (int b = 0; b < kBoneCount; ++b) {
    JsonValue v = bones.Opt(kBoneNames[b]);
    if (!v.present()) continue;
    m.pivots[b] = v.AsVector3(-20, 20);
    m.hasBone[b] = true;
  }
  // With no bones object at all, the four required bones are not reported one by one.
  if (bones.present())
    for (Bone b : kRequiredBones)
      if (!m.hasBone[static_cast<int>(b)]) bones.Get(kBoneNames[static_cast<int>(b)]);  // reports it missing
  bones.Done();

  JsonArray parts = o.Get("parts").AsArray(1, 128);
  std::array<bool, kBoneCount> reported{};
  for (size_t i = 0; i < parts.size(); ++i) {
    JsonObject po = parts[i].AsObject();
    CreaturePart p;
    p.name = po.Get("name").AsString();
    // The choices stand in PartShape order because the index is cast to it. A negative index keeps
    // the default Box.
    const int shape = po.Get("shape").AsChoice({"box", "sphere", "capsule", "cylinder", "cone"});
    if (shape >= 0) p.shape = static_cast<PartShape>(shape);
    JsonValue boneValue = po.Get("bone");
    const int bone = boneValue.AsChoice({kBoneNames[0], kBoneNames[1], kBoneNames[2], kBoneNames[3],
                                         kBoneNames[4], kBoneNames[5], kBoneNames[6], kBoneNames[7]});
    if (bone >= 0) {
      p.bone = static_cast<Bone>(bone);
      if (bones.present() && !m.hasBone[bone] && !reported[bone]) {
        // Once per bone: every part on it has the same cause.
        reported[bone] = true;
        r.Problem(boneValue.path(), std::string("bone \"") + kBoneNames[bone] + "\" has no pivot in /bones");
      }
    }
    p.size = po.Get("size").AsVector3(0, 20, true);
    p.offset = po.Get("offset").AsVector3(-20, 20);
    p.rotation = po.Opt("rotation").AsVector3(-360, 360);
    JsonValue colorValue = po.Get("color");
    p.color = colorValue.AsColor();
    p.glow = po.Opt("glow").AsBool(false);
    // Glowing parts may have a hue outside the family, and a family whose upper hue is 0 turns the
    // test off. Greyish colours pass too: (1, 0.8, 0.8) has saturation 0.2, below 0.25.
    if (colorValue.present() && !p.glow && faction.hue.max > 0) {
      const Hsv hsv = ToHsv(p.color);
      if (hsv.s >= kNeutralSaturation && (hsv.h < faction.hue.min || hsv.h > faction.hue.max))
        r.Problem(colorValue.path(), "hue " + FormatNumber(std::round(hsv.h)) + " is outside the " + faction.name +
                                         " colour family " + FormatNumber(faction.hue.min) + " to " +
                                         FormatNumber(faction.hue.max));
    }
    po.Done();
    m.parts.push_back(std::move(p));
  }
  if (!m.parts.empty()) {
    // Both figures come from the parts' rotated boxes. A model from y 0.5 to 3.5 passes as 3 units
    // tall but is reported for its lowest point, as is one sunk more than 0.25 below the ground.
    const float h = m.height(), low = m.BoundsMin().y;
    if (h < kMinHeight || h > kMaxHeight)
      r.Problem(parts.path(), "model is " + FormatNumber(h) + " units tall; a creature stands " +
                                  FormatNumber(kMinHeight) + " to " + FormatNumber(kMaxHeight) + " at level 1");
    if (std::fabs(low) > 0.25f)
      r.Problem(parts.path(), "lowest part is at y " + FormatNumber(low) + "; the feet should touch y 0");
  }
  return m;
}

CreatureDef ReadCreature(JsonObject& o, const FactionRoster& faction, int factionIndex, ContentReader& r) {
  CreatureDef c;
  c.PlayerName = ReadShownText(o.Get("PlayerName"), "roster.creature.");
  c.animator = o.Get("animator").AsIdentifier();
  // Index 1 is the Zorbo/Plunk faction, in line with Roster::kFactionNames.
  c.isZorboPlunk = factionIndex == 1;
  {
    JsonObject s = o.Get("stats").AsObject();
    c._speed = s.Get("_speed").AsPositive(20, 3);
    c._damage = s.Get("_damage").AsInt(1, 100, 1);
    c.turnSmoothTime = s.Get("turnSmoothTime").AsPositive(2, 0.1f);
    s.Done();
  }
  {
    JsonObject a = o.Get("abilities").AsObject();
    const int fire = a.Get("fireAbility").AsChoice({"beam", "beamThrow", "jumpAttack"});
    if (fire >= 0) c.fireAbility = static_cast<FireAbility>(fire);
    // The fallbacks for optional abilities repeat CreatureDef's own initialisers, so a change to
    // one belongs in both places.
    c.BeamStartDelay = a.Opt("BeamStartDelay").AsNumber(0, 5, 0);
    c.RunStandDelay = a.Opt("RunStandDelay").AsNumber(0, 5, 0.8f);
    c.JumpStandDelay = a.Opt("JumpStandDelay").AsNumber(0, 5, 0.5f);
    c._fireDamage = a.Opt("_fireDamage").AsInt(1, 1000, 10);
    if (c.fireAbility == FireAbility::BeamThrow) {
      c.ObjectToThrowName = a.Get("ObjectToThrowName").AsIdentifier();
    } else if (a.Has("ObjectToThrowName")) {
      // The value is dropped, so a creature that does not throw keeps an empty ObjectToThrowName.
      a.Opt("ObjectToThrowName");
      r.Problem(PointerAppend(a.path(), "ObjectToThrowName"), "only a \"beamThrow\" creature throws objects");
    }
    c.shield = a.Opt("shield").AsBool(false);
    c.drone = a.Opt("drone").AsBool(false);
    JsonObject t = a.Opt("transformation").AsObject();
    // The object's presence alone sets the flag; without MaxObjSize inside, the size is 1.5.
    if (t.present()) {
      c.transformation = true;
      c.MaxObjSize = t.Opt("MaxObjSize").AsPositive(10, 1.5f);
      t.Done();
    }
    a.Done();
  }
  {
    JsonObject u = o.Get("unlock").AsObject();
    // The index is cast to UnlockStates, so this order must match that enum. `way` also decides
    // which count is required: 0 needs AdsToWatch, 2 needs UnlockAtLevel, and a negative `way`
    // needs neither.
    const int way = u.Get("CurrentUnlockState").AsChoice({"UnlockWithAd", "UnlockByCoins", "UnlockByLevles"});
    if (way >= 0) c.CurrentUnlockState = static_cast<UnlockStates>(way);
    if (way == 0) {
      // The ads progress bar divides by this count.
      c.AdsToWatch = u.Get("AdsToWatch").AsInt(1, 100, 1);
    } else {
      c.AdsToWatch = u.Opt("AdsToWatch").AsInt(0, 100, 2);
    }
    if (way == 2) {
      c.UnlockAtLevel = u.Get("UnlockAtLevel").AsInt(1, 1000, 1);
    } else {
      c.UnlockAtLevel = u.Opt("UnlockAtLevel").AsInt(0, 1000, 0);
    }
    u.Done();
  }
  {
    JsonObject s = o.Get("status").AsObject();
    c.MaxWalkspeedSliderValue = s.Get("MaxWalkspeedSliderValue").AsNumber(0, 1);
    c.MaxRunningSliderValue = s.Get("MaxRunningSliderValue").AsNumber(0, 1);
    c.MaxJumpSliderValue = s.Get("MaxJumpSliderValue").AsNumber(0, 1);
    c.MaxHealthSliderValue = s.Get("MaxHealthSliderValue").AsNumber(0, 1);
    c.DoRoar = s.Opt("DoRoar").AsBool(true);
    c.BeamActiveTime = s.Opt("BeamActiveTime").AsNumber(0, 30, 2.5f);
    c.BeamDeactiveTime = s.Opt("BeamDeactiveTime").AsNumber(0, 30, 4);
    s.Done();
  }
  {
    JsonObject m = o.Get("model").AsObject();
    c.model = ReadModel(m, faction, r);
    m.Done();
  }
  return c;
}

}  // namespace

const char* BoneName(Bone b) { return kBoneNames[static_cast<int>(b)]; }

namespace {
// Grows [lo, hi] by the corners of a part's box, turned by its rotation.
void AddPart(const CreaturePart& p, Vector3& lo, Vector3& hi) {
  // The part turns about its own centre, since the corners are rotated before `offset` is added.
  const Quaternion q = Quaternion::Euler(p.rotation);
  for (int i = 0; i < 8; ++i) {
    // Each bit of `i` picks a side on one axis: 5, binary 101, gives +x, -y, +z.
    const Vector3 corner{(i & 1 ? 0.5f : -0.5f) * p.size.x, (i & 2 ? 0.5f : -0.5f) * p.size.y,
                         (i & 4 ? 0.5f : -0.5f) * p.size.z};
    const Vector3 w = p.offset + q * corner;
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
  }
}
}  // namespace

Vector3 CreatureModel::BoundsMin() const {
  if (parts.empty()) return {};
  // The limits start inside out so that the first corner replaces both. Without the early return
  // above, a model with no parts would give 1e9 as its minimum.
  Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (const CreaturePart& p : parts) AddPart(p, lo, hi);
  return lo;
}

Vector3 CreatureModel::BoundsMax() const {
  if (parts.empty()) return {};
  Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (const CreaturePart& p : parts) AddPart(p, lo, hi);
  return hi;
}

Hsv ToHsv(Color c) {
  const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
  const float d = mx - mn;
  float h = 0;
  if (d > 0) {
    // Adding 6 before the fmod wraps negative hues: (1, 0, 0.5) gives -0.5 + 6 = 5.5, so 330
    // degrees, and (1, 0.5, 0) gives 6.5, which wraps to 0.5, so 30.
    if (mx == c.r) h = 60 * std::fmod((c.g - c.b) / d + 6, 6.0f);
    else if (mx == c.g) h = 60 * ((c.b - c.r) / d + 2);
    else h = 60 * ((c.r - c.g) / d + 4);
  }
  // Black has a maximum of 0, so its saturation is set to 0 instead of dividing.
  return {h, mx > 0 ? d / mx : 0, mx};
}

std::vector<std::string> Roster::ThrowPoolTags() const {
  // Tags come out in order of first use, faction 0 before faction 1; the linear search drops
  // repeats without disturbing that order.
  std::vector<std::string> tags;
  for (const FactionRoster& f : factions)
    for (const CreatureDef& c : f.creatures)
      if (c.ThrowAbility() && std::find(tags.begin(), tags.end(), c.ObjectToThrowName) == tags.end())
        tags.push_back(c.ObjectToThrowName);
  return tags;
}

Roster Roster::FromJson(const nlohmann::json& doc, ContentReader& r) {
  Roster roster;
  JsonObject root = r.Root(doc);

  JsonArray factions = root.Get("factions").AsArray(2, 2);
  size_t largest = 0;
  // `roster.factions` holds two entries, so the loop stops at 2 however long the list is.
  for (size_t f = 0; f < factions.size() && f < 2; ++f) {
    JsonObject fo = factions[f].AsObject();
    FactionRoster& fr = roster.factions[f];
    JsonValue name = fo.Get("name");
    fr.name = name.AsString();
    if (name.present() && !fr.name.empty() && fr.name != kFactionNames[f])
      r.Problem(name.path(), std::string("faction ") + std::to_string(f) + " is \"" + kFactionNames[f] + "\", not \"" +
                                 fr.name + "\"");
    {
      JsonObject family = fo.Get("colorFamily").AsObject();
      auto [lo, hi] = family.Get("hue").AsRange(0, 360);
      fr.hue = {lo, hi};
      family.Done();
    }
    JsonArray creatures = fo.Get("creatures").AsArray(1, 32);
    for (size_t i = 0; i < creatures.size(); ++i) {
      JsonObject co = creatures[i].AsObject();
      fr.creatures.push_back(ReadCreature(co, fr, static_cast<int>(f), r));
      co.Done();
    }
    largest = std::max(largest, fr.creatures.size());
    fo.Done();
  }

  {
    JsonValue prices = root.Get("PlayerPrice");
    JsonArray a = prices.AsArray(1, 32);
    for (size_t i = 0; i < a.size(); ++i) roster.PlayerPrice.push_back(a[i].AsInt(0, 10000000));
    // Factions of 6 and 8 creatures need at least 8 prices; spare ones are accepted. The is_array
    // test keeps a value of the wrong type from also being called too short.
    if (prices.present() && prices.node()->is_array() && roster.PlayerPrice.size() < largest)
      r.Problem(prices.path(), "holds " + std::to_string(roster.PlayerPrice.size()) + " prices but a faction has " +
                                   std::to_string(largest) + " creatures; creature n costs PlayerPrice[n] in both");
  }

  {
    // The arena gives up to nine rivals a name each, never one name twice.
    JsonArray a = root.Get("_EnemyNames").AsArray(9, 64);
    std::set<std::string> seen;
    for (size_t i = 0; i < a.size(); ++i) {
      JsonValue v = a[i];
      std::string n = ReadShownText(v, "arena.rival.");
      // A repeated name is reported but still added to the list.
      if (!n.empty() && !seen.insert(n).second) r.Problem(v.path(), "\"" + n + "\" is already in the list");
      roster._EnemyNames.push_back(std::move(n));
    }
  }

  {
    JsonValue list = root.Opt("arenaRivals");
    if (list.present()) {
      JsonArray a = list.AsArray(1, 64);
      for (size_t i = 0; i < a.size(); ++i) {
        JsonObject o = a[i].AsObject();
        const int f = o.Get("faction").AsInt(0, 1);
        JsonValue c = o.Get("creature");
        const int n = c.AsInt(0, 1000);
        // An empty faction is reported on its own list; naming its creatures is not a second problem.
        const size_t count = roster.factions[static_cast<size_t>(f)].creatures.size();
        // Creature numbers start at 0: with 5 creatures, 4 is the last valid one and 5 is
        // reported.
        if (c.present() && count > 0 && n >= static_cast<int>(count))
          r.Problem(c.path(), "faction " + std::to_string(f) + " has no creature " + std::to_string(n));
        roster.arenaRivals.emplace_back(f, n);
        o.Done();
      }
    } else {
      // With no list given, factions of 2 and 3 creatures yield five pairs: (0, 0), (0, 1), (1,
      // 0), (1, 1), (1, 2).
      for (int f = 0; f < 2; ++f)
        for (size_t i = 0; i < roster.factions[static_cast<size_t>(f)].creatures.size(); ++i)
          roster.arenaRivals.emplace_back(f, static_cast<int>(i));
    }
  }

  root.Done();
  return roster;
}

}  // namespace gs
