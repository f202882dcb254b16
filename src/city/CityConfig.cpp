/*
 * Turns a city's JSON document into a CityConfig, collecting problems in the ContentReader instead
 * of stopping at the first. The order of the sections matters: streets and lots are read early
 * because water, buildings, guns and small objects are checked against them. Many checks between
 * fields run only when the values involved are present or positive, so one bad field does not set
 * off a string of follow-on reports. A single KindNames passes through all the readers of kinds,
 * which is how a name clash between sections is found.
 */
#include "city/CityConfig.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace gs {

// Works in double and clamps before the cast, so a huge volume cannot overflow the int. With base
// 50 and perVolume 0.5, a 10 x 20 x 10 building gets 50 + 1000 = 1050, if the limits allow it.
// std::clamp needs min to be no greater than max; FromJson reports a rule that breaks this.
int HitPointRule::For(Vector3 size) const {
  const double hp = std::round(base + static_cast<double>(perVolume) * size.x * size.y * size.z);
  return static_cast<int>(std::clamp(hp, static_cast<double>(min), static_cast<double>(max)));
}

namespace {

// Kind names are what the builder maps to prefabs and tests group by, so each one names
// exactly one entry in the whole file.
class KindNames {
public:
  explicit KindNames(ContentReader& r) : r_(r) {}
  void Add(const std::string& kind, const std::string& path) {
    // Entries without a usable name are skipped, or two of them would be reported as duplicates of
    // each other.
    if (kind.empty()) return;
    // emplace keeps the existing entry on a clash, so each later duplicate is reported against the
    // place where the name was first used.
    auto [it, fresh] = seen_.emplace(kind, path);
    if (!fresh) r_.Problem(path, "kind \"" + kind + "\" is already used at " + it->second);
  }

private:
  ContentReader& r_;
  std::map<std::string, std::string> seen_;
};

std::vector<Color> ReadColors(JsonObject& o, const char* key) {
  std::vector<Color> out;
  JsonArray a = o.Get(key).AsArray(1, 16);
  for (size_t i = 0; i < a.size(); ++i) out.push_back(a[i].AsColor());
  return out;
}

FloatRange ReadRange(JsonValue v, float min, float max) {
  auto [lo, hi] = v.AsRange(min, max, true);
  return {lo, hi};
}

// Does not call Done on the object; the caller does. That lets the small objects read their extra
// keys from the same object afterwards.
PropKind ReadPropKind(JsonObject& o, KindNames& names) {
  PropKind k;
  JsonValue kindValue = o.Get("kind");
  k.kind = kindValue.AsIdentifier();
  names.Add(k.kind, kindValue.path());
  k.prefab = o.Get("prefab").AsIdentifier();
  k.size = o.Get("size").AsVector3(0, 100, true);
  k.hitPoints = o.Get("hitPoints").AsInt(1, 100000, 1);
  k.weight = o.Opt("weight").AsNumber(0, 1000, 1, true);
  k.colors = ReadColors(o, "colors");
  return k;
}

// heli is given only for the helicopters: their altitude sits in the same JSON object as the
// group's own keys, so it has to be read here, before that object is closed.
PropGroup ReadGroup(JsonObject& root, const char* key, int maxCount, KindNames& names,
                    HelicopterGroup* heli = nullptr) {
  PropGroup g;
  JsonObject o = root.Get(key).AsObject();
  g.count = o.Get("count").AsInt(0, maxCount);
  g.spacing = o.Opt("spacing").AsNumber(0, 50, 0);
  if (heli) heli->altitude = ReadRange(o.Get("altitude"), 0, 500);
  JsonArray kinds = o.Get("kinds").AsArray(1, 16);
  for (size_t i = 0; i < kinds.size(); ++i) {
    JsonObject ko = kinds[i].AsObject();
    g.kinds.push_back(ReadPropKind(ko, names));
    ko.Done();
  }
  o.Done();
  return g;
}

}  // namespace

CityConfig CityConfig::FromJson(const nlohmann::json& doc, ContentReader& r) {
  CityConfig c;
  KindNames names(r);
  JsonObject root = r.Root(doc);

  c.seed = root.Get("seed").AsUInt64();
  {
    JsonValue size = root.Get("size");
    // The shape is tested first because the else branch indexes two elements. After a wrong shape,
    // width and depth keep the values CityConfig starts with.
    if (size.present() && (!size.node()->is_array() || size.node()->size() != 2)) {
      r.Problem(size.path(), "must be an array of two numbers [width, depth]");
    } else {
      JsonArray a = size.AsArray();
      c.width = a[0].AsNumber(100, 4000, 400);
      c.depth = a[1].AsNumber(100, 4000, 400);
    }
  }

  {
    JsonObject o = root.Get("streets").AsObject();
    c.streets.width = o.Get("width").AsNumber(4, 40, 10);
    JsonValue avenue = o.Get("avenueWidth");
    c.streets.avenueWidth = avenue.AsNumber(4, 60, c.streets.width);
    if (avenue.present() && c.streets.avenueWidth < c.streets.width)
      r.Problem(avenue.path(), "must be at least the street width " + FormatNumber(c.streets.width));
    c.streets.avenueEvery = o.Get("avenueEvery").AsInt(0, 20);
    c.streets.blockSize = ReadRange(o.Get("blockSize"), 10, 400);
    JsonValue sidewalk = o.Get("sidewalk");
    c.streets.sidewalk = sidewalk.AsNumber(0.5f, 10, 2.5f);
    o.Done();
  }

  {
    JsonObject o = root.Get("lots").AsObject();
    JsonValue side = o.Get("side");
    c.lots.side = ReadRange(side, 2, 200);
    // With sides from 10 to 18, a lot of 19 is too long to keep, yet its halves of 9.5 are too
    // short. With a high end of 20, whatever is longer splits into halves above 10.
    if (c.lots.side.min > 0 && c.lots.side.max < 2 * c.lots.side.min)
      r.Problem(side.path(), "high end must be at least twice the low end, so a long lot can be split in two");
    JsonValue gap = o.Get("gap");
    c.lots.gap = gap.AsNumber(0, 10, 1);
    // The gap counts on both sides of the lot: on a smallest lot of 10, a gap of 5 is refused,
    // while 4 leaves 2 for the building.
    if (c.lots.side.min > 0 && c.lots.gap * 2 >= c.lots.side.min)
      r.Problem(gap.path(), "leaves no room for a building on the smallest lot");
    c.lots.parkChance = o.Get("parkChance").AsNumber(0, 1);
    o.Done();
  }
  // A block must hold at least one lot inside its sidewalks.
  if (c.streets.blockSize.min > 0 && c.lots.side.min > 0 &&
      c.streets.blockSize.min - 2 * c.streets.sidewalk < c.lots.side.min)
    r.Problem("/streets/blockSize", "smallest block minus its sidewalks is smaller than the smallest lot (" +
                                        FormatNumber(c.lots.side.min) + ")");

  {
    JsonObject o = root.Get("water").AsObject();
    JsonValue center = o.Get("center");
    c.water.center = center.AsNumber(-2000, 2000);
    JsonValue width = o.Get("width");
    c.water.width = width.AsNumber(5, 500, 30);
    c.water.bridgeEvery = o.Get("bridgeEvery").AsInt(0, 20);
    // Each bank needs a street on the water, a row of blocks and the edge street.
    const float room = 2 * c.streets.avenueWidth + c.streets.blockSize.min;
    // The city is centred on the origin, so its edges lie at plus and minus half the depth, and
    // these are the strips of land on either side of the water. With depth 400, center 0 and width
    // 30, each bank has 200 - 15 = 185. Avenues of 16 and blocks from 60 need 2 * 16 + 60 = 92, so
    // that passes.
    const float south = (c.water.center - c.water.width / 2) - (-c.depth / 2);
    const float north = c.depth / 2 - (c.water.center + c.water.width / 2);
    // When both banks are too narrow, the message names only the south one.
    if (center.present() && width.present() && c.streets.blockSize.min > 0 && (south < room || north < room))
      r.Problem(center.path(), "leaves no room for a row of blocks on the " +
                                   std::string(south < room ? "south" : "north") + " bank (" +
                                   FormatNumber(room) + " needed)");
    o.Done();
  }

  {
    JsonObject o = root.Get("zones").AsObject();
    c.zones.downtownRadius = o.Get("downtownRadius").AsNumber(0, 4000, 60, true);
    JsonValue mid = o.Get("midtownRadius");
    c.zones.midtownRadius = mid.AsNumber(0, 4000, 120, true);
    if (mid.present() && c.zones.midtownRadius < c.zones.downtownRadius)
      r.Problem(mid.path(), "must be at least downtownRadius " + FormatNumber(c.zones.downtownRadius));
    o.Done();
  }

  {
    // Remembered so that the zone check at the end runs only if this section added no problems. A
    // kind with unreadable weights would otherwise also bring a misleading report of an unserved
    // zone.
    const int before = r.problemCount();
    JsonArray a = root.Get("buildings").AsArray(1, 32);
    // Indexed like zoneWeights: 0 downtown, 1 midtown, 2 outskirts. One kind with a weight above 0
    // is enough to serve a zone.
    std::array<bool, 3> zoneServed{};
    for (size_t i = 0; i < a.size(); ++i) {
      JsonObject o = a[i].AsObject();
      BuildingKind b;
      JsonValue kindValue = o.Get("kind");
      b.kind = kindValue.AsIdentifier();
      names.Add(b.kind, kindValue.path());
      b.prefab = o.Get("prefab").AsIdentifier();
      JsonValue side = o.Get("side");
      b.side = ReadRange(side, 1, 200);
      // Compares the kind's smallest side with the largest lot, so a kind passes if at least its
      // low end fits. With lots up to 30 and a gap of 1, a low end of 29 passes and 30 is
      // reported.
      if (b.side.min > 0 && c.lots.side.max > 0 && b.side.min > c.lots.side.max - c.lots.gap)
        r.Problem(side.path(), "never fits: the largest lot leaves " + FormatNumber(c.lots.side.max - c.lots.gap));
      b.height = ReadRange(o.Get("height"), 0.5f, 500);
      b.floorHeight = o.Get("floorHeight").AsNumber(0.5f, 20, 3);
      JsonValue weights = o.Get("zoneWeights");
      // A list of the wrong length is not read at all, so it marks no zone as served.
      if (weights.present() && (!weights.node()->is_array() || weights.node()->size() != 3)) {
        r.Problem(weights.path(), "must be three weights [downtown, midtown, outskirts]");
      } else {
        JsonArray w = weights.AsArray();
        for (size_t z = 0; z < 3; ++z) {
          b.zoneWeights[z] = w[z].AsNumber(0, 1000);
          if (b.zoneWeights[z] > 0) zoneServed[z] = true;
        }
      }
      {
        JsonObject hp = o.Get("hitPoints").AsObject();
        b.hitPoints.base = hp.Get("base").AsInt(0, 100000);
        b.hitPoints.perVolume = hp.Get("perVolume").AsNumber(0, 1000);
        // Read before max, whose own read and check both use it.
        b.hitPoints.min = hp.Get("min").AsInt(1, 100000, 1);
        JsonValue max = hp.Get("max");
        b.hitPoints.max = max.AsInt(1, 100000, b.hitPoints.min);
        if (max.present() && b.hitPoints.max < b.hitPoints.min)
          r.Problem(max.path(), "must be at least min " + std::to_string(b.hitPoints.min));
        hp.Done();
      }
      b.colors = ReadColors(o, "colors");
      b.roofColors = ReadColors(o, "roofColors");
      o.Done();
      c.buildings.push_back(std::move(b));
    }
    static const char* kZoneNames[3] = {"downtown", "midtown", "outskirts"};
    if (!c.buildings.empty() && r.problemCount() == before)
      for (int z = 0; z < 3; ++z)
        if (!zoneServed[z])
          r.Problem("/buildings", std::string("no kind has a weight above 0 for the ") + kZoneNames[z] + " zone");
  }

  c.cars = ReadGroup(root, "cars", 5000, names);
  c.bikes = ReadGroup(root, "bikes", 5000, names);
  c.boats = ReadGroup(root, "boats", 500, names);
  c.tanks = ReadGroup(root, "tanks", 500, names);
  c.tankGuns = ReadGroup(root, "tankGuns", 500, names);
  // The assignment fills only the PropGroup part. The altitude is written through the pointer
  // during the call, and assigning the base part leaves it alone.
  static_cast<PropGroup&>(c.helicopters) = ReadGroup(root, "helicopters", 200, names, &c.helicopters);
  // Guns stand in the sidewalk corners of blocks.
  for (size_t i = 0; i < c.tankGuns.kinds.size(); ++i) {
    // Only the footprint counts, by its longer side: a gun 3 by 2 does not fit a sidewalk of 2.5,
    // whatever its height.
    const Vector3 s = c.tankGuns.kinds[i].size;
    if (c.streets.sidewalk > 0 && std::max(s.x, s.z) > c.streets.sidewalk)
      r.Problem("/tankGuns/kinds/" + std::to_string(i) + "/size",
                "is wider than the sidewalk (" + FormatNumber(c.streets.sidewalk) + ")");
  }

  {
    JsonArray a = root.Get("smallObjects").AsArray(1, 32);
    for (size_t i = 0; i < a.size(); ++i) {
      JsonObject o = a[i].AsObject();
      SmallObjectKind k;
      // Fills the part shared with the other props; place, and the spacing or count that goes with
      // it, are read below.
      static_cast<PropKind&>(k) = ReadPropKind(o, names);
      JsonValue place = o.Get("place");
      // The index of the choice is cast straight to SmallObjectPlace, so these names must stay in
      // the order of that enum. A negative index means no valid choice, and place then keeps its
      // initial value.
      const int p = place.AsChoice({"curb", "sidewalk", "park"});
      if (p >= 0) k.place = static_cast<SmallObjectPlace>(p);
      // Curb objects are given by the distance between them, the others by a total. The p >= 0
      // test on the second branch keeps count from being asked for when the place could not be
      // read.
      if (k.place == SmallObjectPlace::Curb) {
        k.spacing = o.Get("spacing").AsNumber(0.5f, 500, 10);
      } else if (p >= 0) {
        k.count = o.Get("count").AsInt(0, 5000);
      }
      const float across = std::max(k.size.x, k.size.z);
      // Objects in parks are exempt, since they do not have to fit on a sidewalk.
      if (p >= 0 && k.place != SmallObjectPlace::Park && c.streets.sidewalk > 0 && across > c.streets.sidewalk)
        r.Problem(PointerAppend(o.path(), "size"),
                  "is wider than the sidewalk (" + FormatNumber(c.streets.sidewalk) + ")");
      o.Done();
      c.smallObjects.push_back(std::move(k));
    }
  }

  {
    JsonObject o = root.Get("spawns").AsObject();
    c.spawns.player = o.Get("player").AsInt(1, 64, 1);
    // The arena draws 5 to 9 rivals only when it has at least ten places to put them.
    c.spawns.rivals = o.Get("rivals").AsInt(10, 64, 10);
    c.spawns.bosses = o.Get("bosses").AsInt(0, 64);
    // The civilians' spawner takes the rotation of its second point.
    c.spawns.civilians = o.Get("civilians").AsInt(2, 64, 2);
    c.spawns.minSpacing = o.Get("minSpacing").AsNumber(0, 500, 20);
    c.spawns.civilianReach = o.Get("civilianReach").AsNumber(0, 500, 50);
    o.Done();
  }

  {
    // This section and the palette are read field by field, with no checks against the rest of the
    // city.
    JsonObject o = root.Get("target").AsObject();
    c.targetHeight = o.Get("height").AsNumber(0, 50, 3);
    o.Done();
  }

  {
    JsonObject o = root.Get("palette").AsObject();
    c.palette.ground = o.Get("ground").AsColor();
    c.palette.street = o.Get("street").AsColor();
    c.palette.sidewalk = o.Get("sidewalk").AsColor();
    c.palette.grass = o.Get("grass").AsColor();
    c.palette.water = o.Get("water").AsColor();
    c.palette.bridge = o.Get("bridge").AsColor();
    c.palette.lane = o.Get("lane").AsColor();
    c.palette.windowLit = o.Get("windowLit").AsColor();
    o.Done();
  }

  // Follows the last read from the root, just as each nested object is closed after its own last
  // key. A new section belongs above this line.
  root.Done();
  // The config is returned even when problems were found. Only the reader knows of them, so a
  // caller has to ask it before relying on the result.
  return c;
}

}  // namespace gs
