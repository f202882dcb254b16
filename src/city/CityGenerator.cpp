/*
 * Turns a CityConfig and a seed into a CityLayout: streets, blocks, buildings, spawn points,
 * vehicles and street objects. A Builder does the work once, in a fixed order, because later steps
 * read what earlier ones stored: bands give blocks and stretches, and stretches give spawn
 * candidates and vehicle places. Things on the ground share one occupancy grid, so whatever is
 * placed first keeps its spot and later things must fit around it; helicopters have a grid of
 * their own. Random choices come from one generator in call order, so moving, adding or dropping a
 * draw changes everything after it for the same seed. Wishes that cannot be met are recorded as
 * shortfalls and the city is still returned.
 */
#include "city/CityGenerator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Tags.h"
#include "city/CityRandom.h"

namespace gs {

namespace {

// Metres kept between the square civilians appear in and any creature's start.
constexpr float kCivilianClearance = 20;
// The stretch ahead of a player spawn the intro walks (6 s at up to 4.5 m/s) and its reach.
constexpr float kIntroWalk = 32;
// Added on all four sides of the walked line, so the strip is 10 m wide and also reaches 5 m past
// both ends.
constexpr float kIntroHalfWidth = 5;

// A run of one axis: a street or the blocks between two streets.
struct Band {
  // Start and end in world coordinates along the axis being divided, x or z depending on the list
  // the band is in.
  float lo, hi;
  bool street;
  bool avenue;
};

// A street between two crossings: where vehicles stand.
struct Stretch {
  // Full street width, but without the crossings at its ends.
  Rect area;
  bool alongX;
  float width;  // across the street
  float length() const { return alongX ? area.width() : area.depth(); }
};

// Rectangles already taken, bucketed in a uniform grid so each test looks at a few cells.
class Occupancy {
public:
  // Rounding up makes the cells cover the whole bounds: 400 m at 8 m gives 50 cells, 401 m gives
  // 51. At least one cell per axis keeps the clamps in ForCells valid.
  Occupancy(const Rect& bounds, float cell) : bounds_(bounds), cell_(cell) {
    nx_ = std::max(1, static_cast<int>(std::ceil(bounds.width() / cell)));
    nz_ = std::max(1, static_cast<int>(std::ceil(bounds.depth() / cell)));
    cells_.resize(static_cast<size_t>(nx_) * nz_);
  }
  void Add(const Rect& r) {
    // The id is the index into rects_, and it goes into the list of each cell the rectangle
    // touches, so rects_ may only grow.
    const int id = static_cast<int>(rects_.size());
    rects_.push_back(r);
    ForCells(r, [&](std::vector<int>& c) { c.push_back(id); });
  }
  // True when no stored rectangle overlaps r. A rectangle lying in several cells can be met more
  // than once, which costs a test but does not change the answer.
  bool Free(const Rect& r) {
    bool free = true;
    ForCells(r, [&](std::vector<int>& c) {
      for (int id : c)
        if (free && rects_[static_cast<size_t>(id)].Overlaps(r)) free = false;
    });
    return free;
  }

private:
  // Calls f for the cells r touches. Parts outside the bounds are clamped to the border cells, so
  // two overlapping rectangles still share a cell even beyond the edge, and Free finds them.
  template <class F>
  void ForCells(const Rect& r, F&& f) {
    // With bounds starting at -200 and 8 m cells, x from -190 to -180 gives 1.25 and 2.5, so
    // columns 1 and 2.
    const int x0 = std::clamp(static_cast<int>(std::floor((r.minX - bounds_.minX) / cell_)), 0, nx_ - 1);
    const int x1 = std::clamp(static_cast<int>(std::floor((r.maxX - bounds_.minX) / cell_)), 0, nx_ - 1);
    const int z0 = std::clamp(static_cast<int>(std::floor((r.minZ - bounds_.minZ) / cell_)), 0, nz_ - 1);
    const int z1 = std::clamp(static_cast<int>(std::floor((r.maxZ - bounds_.minZ) / cell_)), 0, nz_ - 1);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) f(cells_[static_cast<size_t>(z) * nx_ + x]);
  }
  Rect bounds_;
  float cell_;
  int nx_ = 1, nz_ = 1;
  std::vector<std::vector<int>> cells_;
  std::vector<Rect> rects_;
};

// Holds the state of one city while it is being built. Good for a single Run, since that moves the
// layout out.
class Builder {
public:
  Builder(const CityConfig& c, uint64_t seed)
      : c_(c),
        rng_(seed),
        bounds_{-c.width / 2, -c.depth / 2, c.width / 2, c.depth / 2},
        ground_(bounds_, 8),
        air_(bounds_, 16) {
    out_.seed = seed;
    out_.bounds = bounds_;
    out_.palette = c.palette;
  }

  // Streets come first because the rest is measured from them. Spawn points precede vehicles so
  // that their reserved squares and intro strips are already in ground_ when vehicles look for
  // room. Small objects come after vehicles and guns and fill what is left.
  CityLayout Run() {
    LayStreets();
    LayBlocks();
    ChooseSpawns();
    PlaceLaneGroup(c_.cars, Tags::Cars, false, out_.cars, "/cars/count", "cars");
    PlaceLaneGroup(c_.tanks, Tags::Tank, false, out_.tanks, "/tanks/count", "tanks");
    PlaceLaneGroup(c_.bikes, Tags::Bikes, true, out_.bikes, "/bikes/count", "bikes");
    PlaceBoats();
    PlaceTankGuns();
    PlaceSmallObjects();
    PlaceHelicopters();
    // A member is not moved on return by itself; without std::move the whole layout would be
    // copied.
    return std::move(out_);
  }

private:
  // --- streets and blocks ----------------------------------------------------------------

  float StreetWidth(int k) const {
    // Street k counts from 0, so avenueEvery 4 makes streets 3, 7 and 11 avenues. The zero test
    // also guards the modulo.
    const StreetConfig& s = c_.streets;
    return (s.avenueEvery > 0 && (k + 1) % s.avenueEvery == 0) ? s.avenueWidth : s.width;
  }
  bool IsAvenue(int k) const { return c_.streets.avenueEvery > 0 && (k + 1) % c_.streets.avenueEvery == 0; }

  // [a, b] as street, block, street, ..., street. The block count is the one whose mean
  // block lands nearest the middle of the wanted range; the blocks are drawn from that range
  // and then stretched together to fill the span exactly.
  std::vector<Band> Partition(float a, float b, int& streetIndex) {
    // streetIndex is the number of the first street here and is advanced past the last one, so a
    // second call can continue the avenue rhythm. The result begins and ends with a street.
    const FloatRange& bs = c_.streets.blockSize;
    const float span = b - a;
    const float mid = (bs.min + bs.max) * 0.5f;
    int blocks = 1;
    float bestScore = std::numeric_limits<float>::max();
    for (int n = 1; n <= 400; ++n) {
      float streets = 0;
      for (int k = 0; k <= n; ++k) streets += StreetWidth(streetIndex + k);
      const float room = span - streets;
      // More blocks only add more streets, so once no room is left larger counts cannot work
      // either. If even one block fails, blocks stays 1 and gets no room.
      if (room <= 0) break;
      const float per = room / n;
      const float outside = per < bs.min ? bs.min - per : (per > bs.max ? per - bs.max : 0.0f);
      // The factor 1000 makes staying inside the range outweigh closeness to its middle. For
      // blocks of 40 to 60, 10 m streets and a span of 400, 6 blocks average 55 and score 5, 7
      // average 45.7 and score 4.3, 8 average 38.75 and score over 1250; 7 wins.
      const float score = outside * 1000 + std::fabs(per - mid);
      if (score < bestScore) {
        bestScore = score;
        blocks = n;
      }
    }
    float streets = 0;
    for (int k = 0; k <= blocks; ++k) streets += StreetWidth(streetIndex + k);
    const float room = std::max(0.0f, span - streets);
    std::vector<float> sizes(static_cast<size_t>(blocks));
    float drawn = 0;
    // Only the proportions of these sizes survive: with 350 drawn and 320 to fill, a drawn 50
    // becomes 45.7. A finished block can therefore lie slightly outside the wanted range.
    for (float& s : sizes) drawn += (s = rng_.Range(bs.min, bs.max));
    std::vector<Band> bands;
    float pos = a;
    for (int i = 0; i <= blocks; ++i) {
      const float w = StreetWidth(streetIndex);
      bands.push_back({pos, pos + w, true, IsAvenue(streetIndex)});
      ++streetIndex;
      pos += w;
      if (i == blocks) break;
      // The last block is not scaled but takes what remains before the closing street, so rounding
      // errors of the others end up in it. streetIndex already points at that closing street here.
      const float block = i + 1 == blocks ? (b - StreetWidth(streetIndex)) - pos : sizes[static_cast<size_t>(i)] * room / drawn;
      bands.push_back({pos, pos + block, false, false});
      pos += block;
    }
    bands.back().hi = b;  // rounding never leaves a sliver at the edge
    return bands;
  }

  // Divides the town into a south and a north bank with the river between them. The x streets are
  // shared by both banks; the z streets are laid out per bank, with zi carrying the numbering
  // across the river.
  void LayStreets() {
    const float waterLo = c_.water.center - c_.water.width / 2;
    const float waterHi = c_.water.center + c_.water.width / 2;
    int xi = 0, zi = 0;
    xBands_ = Partition(bounds_.minX, bounds_.maxX, xi);
    southBands_ = Partition(bounds_.minZ, waterLo, zi);
    northBands_ = Partition(waterHi, bounds_.maxZ, zi);
    out_.water.push_back({bounds_.minX, waterLo, bounds_.maxX, waterHi});

    for (const auto* side : {&southBands_, &northBands_})
      for (const Band& z : *side)
        if (z.street) out_.streets.push_back({{bounds_.minX, z.lo, bounds_.maxX, z.hi}, true, z.avenue, false});

    // Counts x streets only, not the blocks between them, so that the bridge rhythm follows street
    // numbers.
    int j = 0;
    for (const Band& x : xBands_) {
      if (!x.street) continue;
      const int every = c_.water.bridgeEvery;
      // With every 3, streets 1, 4 and 7 get a bridge, which leaves out street 0 at the edge of
      // town. For every 1 the remainder can only be 0, hence the separate case.
      const bool bridged = every > 0 && j % every == (every > 1 ? 1 : 0);
      // An x street is stored as two pieces, one per bank, and a bridge as a third piece between
      // them.
      out_.streets.push_back({{x.lo, bounds_.minZ, x.hi, waterLo}, false, x.avenue, false});
      out_.streets.push_back({{x.lo, waterHi, x.hi, bounds_.maxZ}, false, x.avenue, false});
      if (bridged) {
        Street bridge{{x.lo, waterLo, x.hi, waterHi}, false, x.avenue, true};
        out_.streets.push_back(bridge);
        bridges_.push_back(bridge.area);  // boats keep out from under it
      }
      ++j;
    }

    // Crossings and the stretches between them.
    for (const auto* side : {&southBands_, &northBands_}) {
      // Pointers into the band lists, valid because those lists no longer change. Working bank by
      // bank means no stretch spans the river, so lane vehicles are not put on bridges.
      std::vector<const Band*> zs, xs;
      for (const Band& z : *side)
        if (z.street) zs.push_back(&z);
      for (const Band& x : xBands_)
        if (x.street) xs.push_back(&x);
      for (const Band* z : zs)
        for (const Band* x : xs) out_.intersections.push_back({(x->lo + x->hi) / 2, 0, (z->lo + z->hi) / 2});
      // Written as k + 1 < size because size - 1 would wrap around for an empty list.
      for (const Band* z : zs)
        for (size_t k = 0; k + 1 < xs.size(); ++k)
          stretches_.push_back({{xs[k]->hi, z->lo, xs[k + 1]->lo, z->hi}, true, z->hi - z->lo});
      for (const Band* x : xs)
        for (size_t k = 0; k + 1 < zs.size(); ++k)
          stretches_.push_back({{x->lo, zs[k]->hi, x->hi, zs[k + 1]->lo}, false, x->hi - x->lo});
    }
  }

  // Distance is measured from the city centre at 0, 0. A point exactly on a radius belongs to the
  // outer zone.
  CityZone ZoneOf(float x, float z) const {
    const float d = std::sqrt(x * x + z * z);
    if (d < c_.zones.downtownRadius) return CityZone::Downtown;
    if (d < c_.zones.midtownRadius) return CityZone::Midtown;
    return CityZone::Outskirts;
  }

  // Cuts the longer side in two and repeats on both parts until neither side exceeds side.max. A
  // part keeps at most 65 percent of the cut side, so the recursion closes in on the limit.
  void SplitLots(const Rect& r, std::vector<Rect>& lots) {
    const FloatRange& side = c_.lots.side;
    const float w = r.width(), d = r.depth();
    if (w <= side.max && d <= side.max) {
      lots.push_back(r);
      return;
    }
    const bool acrossX = w >= d;
    const float len = acrossX ? w : d;
    // The limits are narrowed so both parts keep at least side.min: a 50 m side with a minimum of
    // 20 is cut between 0.4 and 0.6. A 30 m side cannot give two 20s, so lo exceeds hi and it is
    // halved, leaving lots of 15.
    const float lo = std::max(0.35f, side.min / len), hi = std::min(0.65f, 1 - side.min / len);
    const float f = lo <= hi ? rng_.Range(lo, hi) : 0.5f;
    if (acrossX) {
      const float cut = r.minX + w * f;
      SplitLots({r.minX, r.minZ, cut, r.maxZ}, lots);
      SplitLots({cut, r.minZ, r.maxX, r.maxZ}, lots);
    } else {
      const float cut = r.minZ + d * f;
      SplitLots({r.minX, r.minZ, r.maxX, cut}, lots);
      SplitLots({r.minX, cut, r.maxX, r.maxZ}, lots);
    }
  }

  // Yaw that faces a rectangle's point outwards through the nearest edge of `block`.
  static float FacingYaw(const Rect& block, float x, float z) {
    // Yaw 0 looks along +z, 90 along +x, 180 along -z and 270 along -x. Equal distances are
    // settled in the order south, north, west, east.
    const float dSouth = z - block.minZ, dNorth = block.maxZ - z, dWest = x - block.minX, dEast = block.maxX - x;
    const float m = std::min({dSouth, dNorth, dWest, dEast});
    if (m == dSouth) return 180;
    if (m == dNorth) return 0;
    if (m == dWest) return 270;
    return 90;
  }

  // An empty list gives white and uses no random draw. The index relies on the integer Range
  // leaving out its upper bound.
  Color Pick(const std::vector<Color>& colors) {
    return colors.empty() ? Color::white() : colors[static_cast<size_t>(rng_.Range(0, static_cast<int>(colors.size())))];
  }

  void LayBlocks() {
    const float gap = c_.lots.gap;
    for (const auto* side : {&southBands_, &northBands_})
      for (const Band& z : *side) {
        if (z.street) continue;
        for (const Band& x : xBands_) {
          if (x.street) continue;
          const Rect block{x.lo, z.lo, x.hi, z.hi};
          // Partition hands out blocks of no size when the streets use up the whole span.
          if (block.width() <= 0 || block.depth() <= 0) continue;
          // Recorded before the sidewalk is taken off, because tank guns and small objects stand
          // on the sidewalk, even of blocks too small for a building.
          out_.blocks.push_back(block);
          const Rect inside = block.Inset(c_.streets.sidewalk);
          if (inside.width() < 1 || inside.depth() < 1) continue;  // all sidewalk
          std::vector<Rect> lots;
          SplitLots(inside, lots);
          for (const Rect& lot : lots) PlaceBuilding(block, lot, gap);
        }
      }
  }

  void PlaceBuilding(const Rect& block, const Rect& lot, float gap) {
    // The shorter side decides, so a kind that passes fits the lot in either direction.
    const float room = std::min(lot.width(), lot.depth()) - gap;
    const CityZone zone = ZoneOf(lot.centerX(), lot.centerZ());
    std::vector<float> weights;
    // Kinds that do not fit get weight 0 instead of being left out, so the drawn index still
    // matches c_.buildings.
    for (const BuildingKind& k : c_.buildings)
      weights.push_back(k.side.min <= room ? k.zoneWeights[static_cast<int>(zone)] : 0.0f);
    const int pick = rng_.Chance(c_.lots.parkChance) ? -1 : rng_.Weighted(weights);
    if (pick < 0) {
      // A park: by chance, or because no kind of this zone fits the lot.
      out_.parks.push_back(lot);
      return;
    }
    const BuildingKind& k = c_.buildings[static_cast<size_t>(pick)];
    // The cap cannot push the side below side.min, because the chosen kind's minimum is no larger
    // than room.
    const float w = std::min(rng_.Range(k.side.min, k.side.max), lot.width() - gap);
    const float d = std::min(rng_.Range(k.side.min, k.side.max), lot.depth() - gap);
    const float h = rng_.Range(k.height.min, k.height.max);
    const float yaw = FacingYaw(block, lot.centerX(), lot.centerZ());
    // Flush with the street side of its lot, so fronts line the street.
    float cx = lot.centerX(), cz = lot.centerZ();
    // Half of what the building leaves free, after the gap. In a 30 m wide lot with gap 1, a 21 m
    // building can move 4 m and then ends 0.5 m from the lot edge, so two neighbours together keep
    // the full gap.
    const float slackX = (lot.width() - gap - w) / 2, slackZ = (lot.depth() - gap - d) / 2;
    if (yaw == 0) cz += slackZ;
    if (yaw == 180) cz -= slackZ;
    if (yaw == 90) cx += slackX;
    if (yaw == 270) cx -= slackX;

    Placement p;
    p.kind = k.kind;
    p.prefab = k.prefab;
    p.tag = Tags::Buildings;
    p.position = {cx, 0, cz};
    p.yaw = yaw;
    // w and d lie along world x and z, while size is in the building's own axes. A quarter turn
    // swaps the two, so they trade places here to keep the footprint inside the lot.
    p.size = (yaw == 90 || yaw == 270) ? Vector3(d, h, w) : Vector3(w, h, d);
    p.hitPoints = k.hitPoints.For(p.size);
    p.color = Pick(k.colors);
    p.accent = Pick(k.roofColors);
    // Partial storeys are dropped: 10 m at 3 m per floor gives 3. Very low buildings still get
    // one.
    p.floors = std::max(1, static_cast<int>(h / k.floorHeight));
    ground_.Add(p.Footprint());
    out_.buildings.push_back(std::move(p));
  }

  // --- spawn points ----------------------------------------------------------------------

  struct Candidate {
    Vector3 p;
    // Set by Take; a used candidate is not offered again to any group.
    bool used = false;
  };

  // Quarter turn towards the middle of town along the axis that is farther off: (-50, 0, 20) gives
  // 90, heading +x. At the centre itself the yaw is 0.
  static float FacingCentre(Vector3 p) {
    if (std::fabs(p.x) < 1e-3f && std::fabs(p.z) < 1e-3f) return 0;
    if (std::fabs(p.x) > std::fabs(p.z)) return p.x < 0 ? 90 : 270;
    return p.z < 0 ? 0 : 180;
  }

  // chosen_ holds the points of all groups, so spacing also applies between, say, rivals and
  // players. With nothing chosen yet the result is the largest float, which passes any minimum.
  float NearestChosen(Vector3 p) const {
    float best = std::numeric_limits<float>::max();
    for (Vector3 q : chosen_) best = std::min(best, Vector3::Distance(p, q));
    return best;
  }

  // Spawn points of all kinds pass through here, so marking, spacing and the reserved 6 by 6 m
  // square stay in step.
  SpawnPoint Take(Candidate& cand) {
    cand.used = true;
    chosen_.push_back(cand.p);
    // Vehicles keep off a spawn point on a stretch; crossings hold no vehicles anyway.
    ground_.Add({cand.p.x - 3, cand.p.z - 3, cand.p.x + 3, cand.p.z + 3});
    return {cand.p, FacingCentre(cand.p)};
  }

  // Among the first few free candidates (in shuffled order) that keep minSpacing from every
  // point taken, the one farthest from them: spread out, yet different for every seed.
  template <class Filter>
  void PickSpawns(int count, std::vector<SpawnPoint>& out, Filter&& allowed, const char* path, const char* what) {
    constexpr int kLookAhead = 6;
    for (int i = 0; i < count; ++i) {
      Candidate* pick = nullptr;
      float best = -1;
      int seen = 0;
      // Only candidates that pass the filter and the spacing count towards the look-ahead. Since
      // crossings stand first in the list, a stretch middle is looked at only when fewer than six
      // crossings qualify.
      for (Candidate& cand : candidates_) {
        if (cand.used || !allowed(cand.p)) continue;
        const float d = NearestChosen(cand.p);
        if (d < c_.spawns.minSpacing) continue;
        if (d > best) {
          best = d;
          pick = &cand;
        }
        if (++seen == kLookAhead) break;
      }
      // best is still -1 here, so any allowed free candidate can win. Only the spacing is given
      // up; the filter still holds.
      if (!pick) {
        // Closer than wished: the free candidate farthest from the points already taken.
        for (Candidate& cand : candidates_)
          if (!cand.used && allowed(cand.p) && NearestChosen(cand.p) > best) {
            best = NearestChosen(cand.p);
            pick = &cand;
          }
      }
      // Later rounds would find nothing either, as the pool only shrinks, so one message covers
      // the rest of the group.
      if (!pick) {
        out_.shortfalls.push_back({CityConfig::kFile, path,
                                   "only " + std::to_string(out.size()) + " of " + std::to_string(count) + " " +
                                       what + " spawn points fit in the city"});
        return;
      }
      out.push_back(Take(*pick));
    }
  }

  // The order of the groups matters: earlier ones choose from more candidates, and the boss and
  // civilian filters read playerSpawns, which must be filled by then.
  void ChooseSpawns() {
    // Crossings first, in a shuffled order; the middles of stretches only when they run out.
    std::vector<Candidate> crossings, middles;
    for (Vector3 p : out_.intersections) crossings.push_back({p});
    for (const Stretch& s : stretches_) middles.push_back({{s.area.centerX(), 0, s.area.centerZ()}});
    rng_.Shuffle(crossings);
    rng_.Shuffle(middles);
    // The list must not grow after this, because the picks work with pointers into it.
    candidates_ = crossings;
    candidates_.insert(candidates_.end(), middles.begin(), middles.end());

    // The arena's player starts at the crossing nearest the middle of town.
    Candidate* centre = nullptr;
    // Squared distances order the candidates just as well as real ones. Ties go to the first in
    // shuffled order.
    for (Candidate& cand : candidates_)
      if (!centre || cand.p.sqrMagnitude() < centre->p.sqrMagnitude()) centre = &cand;
    if (centre) out_.freeModeSpawn = Take(*centre);

    auto anywhere = [](Vector3) { return true; };
    PickSpawns(c_.spawns.rivals, out_.rivalSpawns, anywhere, "/spawns/rivals", "rival");
    PickSpawns(c_.spawns.player, out_.playerSpawns, anywhere, "/spawns/player", "player");
    // The level intro walks the creature straight ahead for a few seconds before the player
    // has a say: vehicles and street objects keep off that stretch, or the walk would wreck
    // them and count them.
    for (const SpawnPoint& s : out_.playerSpawns) {
      // From (-50, 0, 0) with yaw 90 the walk ends at (-18, 0, 0), and the reserved strip becomes
      // x -55 to -13, z -5 to 5. The min and max below are needed because yaw 180 and 270 walk
      // towards smaller coordinates.
      const Vector3 ahead = Quaternion::Euler(0, s.yaw, 0) * Vector3::forward() * kIntroWalk;
      const Vector3 end = s.position + ahead;
      ground_.Add(Rect{std::min(s.position.x, end.x), std::min(s.position.z, end.z), std::max(s.position.x, end.x),
                       std::max(s.position.z, end.z)}
                      .Grown(kIntroHalfWidth, kIntroHalfWidth));
    }
    // A boss stronger than the fresh creature must not stand where the creature starts.
    auto awayFromPlayers = [&](Vector3 p) {
      // With a minSpacing of 20 this keeps bosses 40 m from player starts. Being a filter, it
      // holds even when PickSpawns gives up the ordinary spacing.
      for (const SpawnPoint& s : out_.playerSpawns)
        if (Vector3::Distance(p, s.position) < 2 * c_.spawns.minSpacing) return false;
      return true;
    };
    PickSpawns(c_.spawns.bosses, out_.bossSpawns, awayFromPlayers, "/spawns/bosses", "boss");
    // Civilians appear up to civilianReach in +x and +z of their point: keep that inside town.
    const float reach = c_.spawns.civilianReach;
    // Nor may they appear where a creature starts: one that walks into the idle creature is
    // eaten and counted before the player has touched a key.
    auto roomForCivilians = [&](Vector3 p) {
      if (p.x + reach > bounds_.maxX || p.z + reach > bounds_.maxZ) return false;
      // For a point at 0, 0 and a reach of 50 the tested square runs from -20 to 70 on both axes.
      const Rect square = Rect{p.x, p.z, p.x + reach, p.z + reach}.Grown(kCivilianClearance, kCivilianClearance);
      if (square.Contains(out_.freeModeSpawn.position.x, out_.freeModeSpawn.position.z)) return false;
      for (const SpawnPoint& s : out_.playerSpawns)
        if (square.Contains(s.position.x, s.position.z)) return false;
      return true;
    };
    PickSpawns(c_.spawns.civilians, out_.civilianSpawns, roomForCivilians, "/spawns/civilians", "civilian");

    Placement& t = out_.target;
    t.kind = "target";
    t.prefab = "AimPoint";
    t.tag = Tags::Target;
    // Hangs over the arena start, so it must be set after freeModeSpawn is chosen.
    t.position = out_.freeModeSpawn.position + Vector3(0, c_.targetHeight, 0);
    t.size = {0.5f, 0.5f, 0.5f};
  }

  // --- vehicles ----------------------------------------------------------------------------

  const PropKind* PickKind(const std::vector<PropKind>& kinds) {
    // Returns null when no kind can be drawn; callers then stop, since the weights stay the same
    // on the next try. The pointer leads into the config and stays valid as long as that does.
    std::vector<float> w;
    for (const PropKind& k : kinds) w.push_back(k.weight);
    const int i = rng_.Weighted(w);
    return i < 0 ? nullptr : &kinds[static_cast<size_t>(i)];
  }

  // Only fills in the record; testing and reserving the ground is up to the caller. Colour and
  // accent are separate draws from the same list and may differ.
  Placement Make(const PropKind& k, const char* tag, Vector3 pos, float yaw) {
    Placement p;
    p.kind = k.kind;
    p.prefab = k.prefab;
    p.tag = tag;
    p.position = pos;
    p.yaw = yaw;
    p.size = k.size;
    p.hitPoints = k.hitPoints;
    p.color = Pick(k.colors);
    p.accent = Pick(k.colors);
    return p;
  }

  // Cars and tanks drive in the middle of their lane; bikes keep to the curb.
  void PlaceLaneGroup(const PropGroup& g, const char* tag, bool curb, std::vector<Placement>& out, const char* path,
                      const char* what) {
    if (g.count <= 0 || stretches_.empty()) {
      if (g.count > 0) Shortfall(path, 0, g.count, what);
      return;
    }
    // Stretches are weighted by length, so vehicles spread by metre of road and not by number of
    // stretches.
    std::vector<float> lengths;
    for (const Stretch& s : stretches_) lengths.push_back(s.length());
    // The limit on tries ends the loop in a crowded city, where the remaining vehicles might not
    // fit anywhere.
    const int attempts = g.count * 40;
    for (int a = 0; a < attempts && static_cast<int>(out.size()) < g.count; ++a) {
      const PropKind* k = PickKind(g.kinds);
      const int si = rng_.Weighted(lengths);
      if (!k || si < 0) break;
      const Stretch& s = stretches_[static_cast<size_t>(si)];
      const float len = k->size.z;
      // Also keeps the range below from turning inside out: a 4 m car with spacing 2 needs at
      // least 8 m.
      if (s.length() < len + 2 * g.spacing) continue;
      const bool forward = rng_.Range(0, 2) == 0;
      const float along = rng_.Range(len / 2 + g.spacing, s.length() - len / 2 - g.spacing);
      // On a 10 m street a car drives 2.5 m from the middle. A bike 0.6 m wide sits at 4.4,
      // leaving 0.3 m between its outer side and the curb.
      const float offset = curb ? s.width / 2 - k->size.x / 2 - 0.3f : s.width / 4;
      // Keep to the right: heading +x the right hand is -z, heading +z it is +x.
      Vector3 pos;
      float yaw;
      if (s.alongX) {
        pos = {s.area.minX + along, 0, s.area.centerZ() + (forward ? -offset : offset)};
        yaw = forward ? 90.0f : 270.0f;
      } else {
        pos = {s.area.centerX() + (forward ? offset : -offset), 0, s.area.minZ + along};
        yaw = forward ? 0.0f : 180.0f;
      }
      Placement p = Make(*k, tag, pos, yaw);
      const Rect f = p.Footprint();
      // Turns away vehicles too wide for their lane, which would stick out over the sidewalk.
      if (!s.area.Contains(f)) continue;
      // Widened only along the road, so vehicles in neighbouring lanes may stand side by side. The
      // bare footprint is what gets stored, so two vehicles in a row need one spacing between
      // them, not two.
      const Rect spaced = s.alongX ? f.Grown(g.spacing, 0) : f.Grown(0, g.spacing);
      if (!ground_.Free(spaced)) continue;
      ground_.Add(f);
      out.push_back(std::move(p));
    }
    if (static_cast<int>(out.size()) < g.count) Shortfall(path, static_cast<int>(out.size()), g.count, what);
  }

  // path points to the entry in city.json that asked for more than fits.
  void Shortfall(const char* path, int placed, int wanted, const std::string& what) {
    out_.shortfalls.push_back({CityConfig::kFile, path,
                               "only " + std::to_string(placed) + " of " + std::to_string(wanted) + " " + what +
                                   " fit in the city"});
  }

  void PlaceBoats() {
    const PropGroup& g = c_.boats;
    if (g.count <= 0) return;
    // LayStreets stores exactly one river rectangle, so it must have run before.
    const Rect river = out_.water.front();
    // Added only now because lane vehicles do not use bridges. The extra metre along x keeps boats
    // off the sides of the bridge.
    for (const Rect& bridge : bridges_) ground_.Add(bridge.Grown(1, 0));
    const int attempts = g.count * 60;
    for (int a = 0; a < attempts && static_cast<int>(out_.boats.size()) < g.count; ++a) {
      const PropKind* k = PickKind(g.kinds);
      if (!k) break;
      // Boats ride along the river, a little off the banks.
      const float yaw = rng_.Range(0, 2) == 0 ? 90.0f : 270.0f;
      // Boats lie along x at either yaw, so their length counts against the river's x extent and
      // their width against z.
      const float halfLen = k->size.z / 2, halfWide = k->size.x / 2;
      const Rect room = river.Inset(1.5f);
      if (room.width() < 2 * halfLen || room.depth() < 2 * halfWide) break;
      const Vector3 pos{rng_.Range(room.minX + halfLen, room.maxX - halfLen), 0,
                        rng_.Range(room.minZ + halfWide, room.maxZ - halfWide)};
      Placement p = Make(*k, Tags::Boat, pos, yaw);
      const Rect f = p.Footprint();
      if (!river.Contains(f) || !ground_.Free(f.Grown(g.spacing, g.spacing))) continue;
      ground_.Add(f);
      out_.boats.push_back(std::move(p));
    }
    if (static_cast<int>(out_.boats.size()) < g.count)
      Shortfall("/boats/count", static_cast<int>(out_.boats.size()), g.count, "boats");
  }

  // Guns stand on the sidewalk corners of blocks, where two streets meet.
  void PlaceTankGuns() {
    const PropGroup& g = c_.tankGuns;
    if (g.count <= 0) return;
    const float sw = c_.streets.sidewalk;
    struct Corner {
      float x, z;
      float yaw;
    };
    std::vector<Corner> corners;
    for (const Rect& b : out_.blocks) {
      // Half a sidewalk in from both edges puts the gun in the middle of the corner square. The
      // four corners of a block get four different yaws.
      corners.push_back({b.minX + sw / 2, b.minZ + sw / 2, 180});
      corners.push_back({b.maxX - sw / 2, b.minZ + sw / 2, 90});
      corners.push_back({b.minX + sw / 2, b.maxZ - sw / 2, 270});
      corners.push_back({b.maxX - sw / 2, b.maxZ - sw / 2, 0});
    }
    rng_.Shuffle(corners);
    // A corner gets one try with one kind; after the last corner the rest of the count is a
    // shortfall.
    for (const Corner& c : corners) {
      if (static_cast<int>(out_.tankGuns.size()) >= g.count) break;
      const PropKind* k = PickKind(g.kinds);
      if (!k) break;
      Placement p = Make(*k, Tags::Tank, {c.x, 0, c.z}, c.yaw);
      const Rect f = p.Footprint();
      if (!ground_.Free(f.Grown(g.spacing, g.spacing))) continue;
      ground_.Add(f);
      out_.tankGuns.push_back(std::move(p));
    }
    if (static_cast<int>(out_.tankGuns.size()) < g.count)
      Shortfall("/tankGuns/count", static_cast<int>(out_.tankGuns.size()), g.count, "tank guns");
  }

  // --- street furniture --------------------------------------------------------------------

  // A spot on the sidewalk of one block edge: t along the edge from its start, inset from
  // the street; the object faces the street.
  static Vector3 EdgeSpot(const Rect& b, int edge, float t, float inset, float& yaw) {
    // Edges 0 and 1 are south and north and run along x, 2 and 3 are west and east and run along
    // z. Callers rely on this when they take the width for edge < 2 and the depth otherwise.
    switch (edge) {
      case 0: yaw = 180; return {b.minX + t, 0, b.minZ + inset};
      case 1: yaw = 0; return {b.minX + t, 0, b.maxZ - inset};
      case 2: yaw = 270; return {b.minX + inset, 0, b.minZ + t};
      default: yaw = 90; return {b.maxX - inset, 0, b.minZ + t};
    }
  }

  bool TryPut(const SmallObjectKind& k, Vector3 pos, float yaw, const Rect& within, float spacing) {
    // Make draws colours before the tests, so a rejected try still moves the random sequence on.
    Placement p = Make(k, Tags::SmallObjects, pos, yaw);
    const Rect f = p.Footprint();
    if (!within.Contains(f) || !ground_.Free(f.Grown(spacing, spacing))) return false;
    ground_.Add(f);
    out_.smallObjects.push_back(std::move(p));
    return true;
  }

  void PlaceSmallObjects() {
    const float sw = c_.streets.sidewalk;
    // Kinds are placed in config order, so earlier ones get first choice of the free ground.
    for (size_t ki = 0; ki < c_.smallObjects.size(); ++ki) {
      const SmallObjectKind& k = c_.smallObjects[ki];
      const float depth = k.size.z;
      const std::string path = "/smallObjects/" + std::to_string(ki) + "/count";
      if (k.place == SmallObjectPlace::Curb) {
        // Evenly along every block edge, clear of the corners, near the curb.
        const float inset = std::max(depth / 2 + 0.05f, sw * 0.25f);
        for (const Rect& b : out_.blocks)
          for (int edge = 0; edge < 4; ++edge) {
            const float len = edge < 2 ? b.width() : b.depth();
            const float usable = len - 2 * sw;
            if (usable <= 0) continue;
            // A 50 m edge with 2.5 m corners leaves 45; spacing 20 gives 3 objects starting at 5,
            // so they stand at 5, 25 and 45 with equal ends. The spacing must be above zero.
            const int n = static_cast<int>(usable / k.spacing) + 1;
            const float start = sw + (usable - (n - 1) * k.spacing) / 2;
            for (int i = 0; i < n; ++i) {
              float yaw;
              const Vector3 pos = EdgeSpot(b, edge, start + i * k.spacing, inset, yaw);
              // A blocked spot is simply left empty; the others keep their rhythm, and no
              // shortfall is reported.
              TryPut(k, pos, yaw, b, 0.1f);
            }
          }
      } else if (k.place == SmallObjectPlace::Sidewalk) {
        if (out_.blocks.empty()) continue;
        int placed = 0;
        for (int a = 0; a < k.count * 30 && placed < k.count; ++a) {
          // Blocks are drawn with equal chance whatever their size.
          const Rect& b = out_.blocks[static_cast<size_t>(rng_.Range(0, static_cast<int>(out_.blocks.size())))];
          const int edge = rng_.Range(0, 4);
          const float len = edge < 2 ? b.width() : b.depth();
          // Without this the range for the position below would be reversed. The same margins keep
          // objects off the corners.
          if (len - 2 * sw <= k.size.x) continue;
          float yaw;
          const Vector3 pos = EdgeSpot(b, edge, rng_.Range(sw + k.size.x / 2, len - sw - k.size.x / 2), sw / 2, yaw);
          if (TryPut(k, pos, yaw, b, 0.4f)) ++placed;
        }
        if (placed < k.count) Shortfall(path.c_str(), placed, k.count, k.kind + " objects");
      } else {
        for (const Rect& park : out_.parks) {
          const Rect room = park.Inset(0.5f);
          // The longer side counts on both axes, because the object may be turned by any quarter.
          const float half = std::max(k.size.x, k.size.z) / 2;
          if (room.width() <= 2 * half || room.depth() <= 2 * half) continue;
          int placed = 0;
          for (int a = 0; a < k.count * 20 && placed < k.count; ++a) {
            const Vector3 pos{rng_.Range(room.minX + half, room.maxX - half), 0,
                              rng_.Range(room.minZ + half, room.maxZ - half)};
            // count applies to one park at a time, and a park that stays below it is not reported.
            if (TryPut(k, pos, 90.0f * rng_.Range(0, 4), room, 0.5f)) ++placed;
          }
        }
      }
    }
  }

  void PlaceHelicopters() {
    const HelicopterGroup& g = c_.helicopters;
    // Narrow cities use a quarter of their width instead, so some sky remains: 400 m wide gives a
    // margin of 30, 80 m gives 20.
    const Rect sky = bounds_.Inset(std::min(30.0f, bounds_.width() / 4));
    for (int a = 0; a < g.count * 40 && static_cast<int>(out_.helicopters.size()) < g.count; ++a) {
      const PropKind* k = PickKind(g.kinds);
      if (!k) break;
      const Vector3 pos{rng_.Range(sky.minX, sky.maxX), rng_.Range(g.altitude.min, g.altitude.max),
                        rng_.Range(sky.minZ, sky.maxZ)};
      // Quarter turns keep the footprint exact on every platform; they start circling anyway.
      Placement p = Make(*k, Tags::Helicopter, pos, 90.0f * rng_.Range(0, 4));
      const Rect f = p.Footprint();
      // Twice the longer side, and at least 8 m: a helicopter 10 m long keeps 20 m from the
      // others. Altitude is not compared, so none starts above another.
      const float apart = std::max({k->size.x, k->size.z, 4.0f}) * 2;
      if (!air_.Free(f.Grown(apart, apart))) continue;
      air_.Add(f);
      out_.helicopters.push_back(std::move(p));
    }
    if (static_cast<int>(out_.helicopters.size()) < g.count)
      Shortfall("/helicopters/count", static_cast<int>(out_.helicopters.size()), g.count, "helicopters");
  }

  // A reference, so the config must outlive the Builder.
  const CityConfig& c_;
  CityRandom rng_;
  // Must stay declared before the two grids: members are initialised in declaration order and both
  // grids are built from it.
  Rect bounds_;
  // Filled with buildings, spawn squares, intro strips, bridges, vehicles and street objects.
  Occupancy ground_;
  // Helicopters only. They are not tested against ground_, so they may start over buildings.
  Occupancy air_;
  CityLayout out_;
  std::vector<Band> xBands_, southBands_, northBands_;
  std::vector<Stretch> stretches_;
  std::vector<Rect> bridges_;
  std::vector<Candidate> candidates_;
  std::vector<Vector3> chosen_;
};

}  // namespace

CityLayout CityGenerator::Generate(const CityConfig& config) { return Generate(config, config.seed); }

// The given seed is used in place of config.seed, so one config can yield many cities.
CityLayout CityGenerator::Generate(const CityConfig& config, uint64_t seed) { return Builder(config, seed).Run(); }

}  // namespace gs
