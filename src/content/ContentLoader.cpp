/*
 * Loads the game's content files, builds the city from its config and checks the files against
 * each other. The single-file loaders share one template that returns either a value or that
 * file's problems. LoadAll runs them in turn, gathers their problems in one ContentError and lets
 * the cross-checks add to the same list. Only if that list is still empty are the values moved
 * into a GameContent, so a caller gets complete content or a failure, not a half-filled result.
 */
#include "content/ContentLoader.h"

#include <string>
#include <tuple>

#include "city/CityGenerator.h"

namespace gs {

namespace {

// T supplies its file name as kFile and its parser as FromJson. An unreadable document ends the
// load at once, while mistakes inside a readable one are looked at only after FromJson has
// returned, so one run can report several of them.
template <class T>
Loaded<T> LoadFile(const std::filesystem::path& dir) {
  ContentError errors;
  std::optional<nlohmann::json> doc = ContentReader::ReadFile(dir, T::kFile, errors);
  if (!doc) return Loaded<T>::Failed(std::move(errors));
  ContentReader reader(T::kFile, errors);
  T value = T::FromJson(*doc, reader);
  if (!errors.empty()) return Loaded<T>::Failed(std::move(errors));
  return Loaded<T>::Ok(std::move(value));
}

// Builds the JSON pointer to a level, counting from 0: career 1, level 4 gives
// /careers/1/levels/4. The checks append the field to it.
std::string LevelPath(size_t career, size_t level) {
  return "/careers/" + std::to_string(career) + "/levels/" + std::to_string(level);
}

// Reports levels that name creatures past the end of a roster. The creature to spawn is looked up
// in the faction with the career's own index, while each boss list has a fixed faction in both
// careers. Indexes start at 0, so with 8 creatures 7 passes and 8 is reported.
void CheckAgainstRoster(const LevelTable& t, const Roster& roster, ContentError& e) {
  const char* file = LevelTable::kFile;
  for (size_t c = 0; c < 2; ++c)
    for (size_t i = 0; i < t.careers[c].levels.size(); ++i) {
      const LevelDef& l = t.careers[c].levels[i];
      const std::string base = LevelPath(c, i);
      const FactionRoster& own = roster.factions[c];
      if (l._characterToSpawn >= static_cast<int>(own.creatures.size()))
        e.Add(file, base + "/_characterToSpawn",
              "creature " + std::to_string(l._characterToSpawn) + " is not in the " + own.name + " roster (" +
                  std::to_string(own.creatures.size()) + " creatures)");
      // Plunk bosses come from faction 1, Vantor bosses from faction 0.
      for (const auto& [key, list, faction] :
           {std::tuple{"PlunkBoses", &l.PlunkBoses, 1}, std::tuple{"VantorBoses", &l.VantorBoses, 0}}) {
        const FactionRoster& f = roster.factions[static_cast<size_t>(faction)];
        for (size_t b = 0; b < list->size(); ++b)
          if ((*list)[b].creature >= static_cast<int>(f.creatures.size()))
            e.Add(file, base + "/" + key + "/" + std::to_string(b) + "/creature",
                  "creature " + std::to_string((*list)[b].creature) + " is not in the " + f.name + " roster (" +
                      std::to_string(f.creatures.size()) + " creatures)");
      }
    }
}

// Reports level goals and boss levels the points table cannot serve. The limit itself is already
// out of reach: with MaxLevel() at 50, level 49 passes and 50 is reported.
void CheckAgainstPoints(const LevelTable& t, const PointsTable& points, ContentError& e) {
  const char* file = LevelTable::kFile;
  const int top = points.MaxLevel();
  auto beyond = [&](int level) {
    return "level " + std::to_string(level) + " is past what " + std::string(PointsTable::kFile) + " covers: its " +
           std::to_string(top) + " entries serve fighters below level " + std::to_string(top);
  };
  for (size_t c = 0; c < 2; ++c)
    for (size_t i = 0; i < t.careers[c].levels.size(); ++i) {
      const LevelDef& l = t.careers[c].levels[i];
      const std::string base = LevelPath(c, i);
      if (l._levelToAchive >= top) e.Add(file, base + "/_levelToAchive", beyond(l._levelToAchive));
      for (const auto& [key, list] : {std::pair{"PlunkBoses", &l.PlunkBoses}, std::pair{"VantorBoses", &l.VantorBoses}})
        for (size_t b = 0; b < list->size(); ++b)
          if ((*list)[b].level >= top)
            e.Add(file, base + "/" + key + "/" + std::to_string(b) + "/level", beyond((*list)[b].level));
    }
}

// Compares the levels with the objects really placed in the generated city, not with the numbers
// its config asks for.
void CheckAgainstCity(const LevelTable& t, const CityLayout& city, ContentError& e) {
  const char* file = LevelTable::kFile;
  struct Capacity {
    const char* key;
    const char* what;
    size_t held;
    int LevelDef::*target;
  };
  // Each row ties a level's field to the number of such objects in the layout, and the member
  // pointer lets one loop read whichever field the row names. Roaming tanks and standing guns
  // count together, as both carry the "Tank" tag.
  const Capacity caps[] = {
      {"_carsToDestroy", "cars", city.cars.size(), &LevelDef::_carsToDestroy},
      {"_buildingsToDestroy", "buildings", city.buildings.size(), &LevelDef::_buildingsToDestroy},
      {"_BikesToDestroy", "bikes", city.bikes.size(), &LevelDef::_BikesToDestroy},
      {"_heliToDestroy", "helicopters", city.helicopters.size(), &LevelDef::_heliToDestroy},
      {"_tanksToDestroy", "tanks and tank guns", city.tanks.size() + city.tankGuns.size(), &LevelDef::_tanksToDestroy},
      {"_boatsToDestroy", "boats", city.boats.size(), &LevelDef::_boatsToDestroy},
  };
  for (size_t c = 0; c < 2; ++c)
    for (size_t i = 0; i < t.careers[c].levels.size(); ++i) {
      const LevelDef& l = t.careers[c].levels[i];
      const std::string base = LevelPath(c, i);
      // Asking for exactly what the city holds is allowed: with 10 cars, a target of 10 passes and
      // 11 is reported.
      for (const Capacity& cap : caps)
        if (l.*cap.target > static_cast<int>(cap.held))
          e.Add(file, base + "/" + cap.key,
                "asks for " + std::to_string(l.*cap.target) + " " + cap.what + " but the city holds " +
                    std::to_string(cap.held));
      // DestroyerTanks also holds indexes into bossSpawns, so both lists share one bound.
      for (const auto& [key, points] : {std::pair{"/BossSpawnPoints/", &l.BossSpawnPoints},
                                         std::pair{"/DestroyerTanks/", &l.DestroyerTanks}})
        for (size_t s = 0; s < points->size(); ++s)
          if ((*points)[s] >= static_cast<int>(city.bossSpawns.size()))
            e.Add(file, base + key + std::to_string(s),
                  "spawn point " + std::to_string((*points)[s]) + " does not exist: the city has " +
                      std::to_string(city.bossSpawns.size()) + " boss spawn points");
    }
}

// Every controller in the folder is read and checked (a broken one nobody names yet would
// otherwise surface only when someone does); then every name the roster and the scene
// builders use must be among them.
std::map<std::string, std::shared_ptr<const AnimatorController>> LoadAnimators(const std::filesystem::path& folder,
                                                                              const Roster* roster, ContentError& all) {
  std::map<std::string, std::shared_ptr<const AnimatorController>> out;
  std::string listError;
  for (const std::filesystem::path& f : AnimatorControllerFiles(folder, listError)) {
    const std::string shown = "animators/" + f.filename().string();
    AnimatorControllerLoad load = LoadAnimatorController(f, shown);
    for (const JsonFileProblem& p : load.problems) all.Add(shown, ShownPointer(p.pointer), p.message);
    out[f.stem().string()] = load.controller;  // null when broken: already reported
  }
  if (!listError.empty()) all.Add("animators", "/", listError + " (" + folder.string() + ")");
  // Looks for the name, not for a usable pointer: a broken controller sits in the map as null and
  // so is not reported a second time as missing.
  auto missing = [&](const std::string& name) { return out.find(name) == out.end(); };
  for (const auto& [name, scene] : ContentLoader::SceneAnimators())
    if (missing(name))
      all.Add("animators/" + name + ".json", "/",
              "cannot be read from " + (folder / (name + ".json")).string() + ": " + scene + " needs it");
  // Without a roster there are no creature names to look up, but the files and the scene names
  // above have still been checked.
  if (roster)
    for (size_t f = 0; f < roster->factions.size(); ++f)
      for (size_t i = 0; i < roster->factions[f].creatures.size(); ++i) {
        const std::string& name = roster->factions[f].creatures[i].animator;
        if (missing(name))
          all.Add("roster.json", "/factions/" + std::to_string(f) + "/creatures/" + std::to_string(i) + "/animator",
                  "no animator controller '" + name + "' in " + folder.string());
      }
  return out;
}

// A thrower whose projectile has no ring would throw nothing.
void CheckAgainstPools(const Roster& roster, const PoolTable& pools, ContentError& e) {
  for (const std::string& tag : roster.ThrowPoolTags()) {
    if (pools.Find(tag)) continue;
    // Joins the names of the creatures that throw this projectile, so a missing pool gives one
    // problem however many need it: throwers A and B appear as "A, B".
    std::string who;
    for (const FactionRoster& f : roster.factions)
      for (const CreatureDef& c : f.creatures)
        if (c.ThrowAbility() && c.ObjectToThrowName == tag) who += (who.empty() ? "" : ", ") + c.PlayerName;
    e.Add(PoolTable::kFile, "/pools", "no pool for \"" + tag + "\", which " + who + " throws");
  }
}

}  // namespace

std::filesystem::path ContentLoader::DefaultDir() {
#ifdef GS_CONTENT_DIR
  return GS_CONTENT_DIR;
#else
  return {};
#endif
}

std::filesystem::path ContentLoader::AnimatorDir(const std::filesystem::path& dir) {
  std::error_code ec;
  // symlink_status does not follow links, so even a link whose target is gone counts as the
  // folder's own animators and is not hidden by the fallback.
  if (std::filesystem::exists(std::filesystem::symlink_status(dir / "animators", ec))) return dir / "animators";
  return DefaultDir() / "animators";
}

// The list is built on the first call and kept for the rest of the run, so the returned reference
// stays valid. The second string of a pair ends up in the message LoadAnimators gives for a
// missing file.
const std::vector<std::pair<std::string, std::string>>& ContentLoader::SceneAnimators() {
  static const std::vector<std::pair<std::string, std::string>> names = {
      {"popup", "the play scene"},  // the HUD's objective texts
      {"rival", "the play scene"},  // rival creatures
      {"tank", "the play scene"},   // roaming tanks and tank guns
      {"display", "the menu"},      // the creatures on the selection stage
      {"robotplayer", "the robot showcase"},
      {"robottarget", "the robot showcase"},
      {"robotdisplay", "the robot showcase"},
      {"toonrobot", "the robot showcase"},
  };
  return names;
}

Loaded<CityConfig> ContentLoader::LoadCity(const std::filesystem::path& dir) { return LoadFile<CityConfig>(dir); }
Loaded<Roster> ContentLoader::LoadRoster(const std::filesystem::path& dir) { return LoadFile<Roster>(dir); }
Loaded<LevelTable> ContentLoader::LoadLevels(const std::filesystem::path& dir) { return LoadFile<LevelTable>(dir); }
Loaded<PointsTable> ContentLoader::LoadPoints(const std::filesystem::path& dir) { return LoadFile<PointsTable>(dir); }
Loaded<PoolTable> ContentLoader::LoadPools(const std::filesystem::path& dir) { return LoadFile<PoolTable>(dir); }
Loaded<StoreTable> ContentLoader::LoadStore(const std::filesystem::path& dir) { return LoadFile<StoreTable>(dir); }
Loaded<AdsConfig> ContentLoader::LoadAds(const std::filesystem::path& dir) { return LoadFile<AdsConfig>(dir); }
Loaded<PickupTable> ContentLoader::LoadPickups(const std::filesystem::path& dir) { return LoadFile<PickupTable>(dir); }
Loaded<RobotShowcaseConfig> ContentLoader::LoadRobot(const std::filesystem::path& dir) {
  return LoadFile<RobotShowcaseConfig>(dir);
}

// Loads every file before looking at any result, so a failed one does not keep the problems of the
// others out of the report.
Loaded<GameContent> ContentLoader::LoadAll(const std::filesystem::path& dir) {
  ContentError all;
  Loaded<CityConfig> city = LoadCity(dir);
  Loaded<Roster> roster = LoadRoster(dir);
  Loaded<LevelTable> levels = LoadLevels(dir);
  Loaded<PointsTable> points = LoadPoints(dir);
  Loaded<PoolTable> pools = LoadPools(dir);
  Loaded<StoreTable> store = LoadStore(dir);
  Loaded<PickupTable> pickups = LoadPickups(dir);
  Loaded<SpinTable> spin = LoadFile<SpinTable>(dir);
  Loaded<PromoTable> promos = LoadFile<PromoTable>(dir);
  Loaded<SkinTable> skins = LoadFile<SkinTable>(dir);
  Loaded<AvatarTable> avatars = LoadFile<AvatarTable>(dir);
  Loaded<AdsConfig> ads = LoadAds(dir);
  Loaded<RobotShowcaseConfig> robot = LoadRobot(dir);
  for (const ContentError* e : {&city.error(), &roster.error(), &levels.error(), &points.error(), &pools.error(),
                                &store.error(), &pickups.error(), &spin.error(), &promos.error(), &skins.error(),
                                &avatars.error(), &robot.error()})
    all.Append(*e);
  all.Append(ads.error());

  // Cross-checks run only against files that loaded cleanly, so one mistake is not
  // reported again as a string of follow-on problems.
  GameContent content;
  bool cityUsable = false;
  if (city) {
    content.city = city.value();
    content.cityLayout = CityGenerator::Generate(content.city);
    // A shortfall fails the whole load. It also turns off the check against the city, because a
    // level's target could be out of reach merely through that shortfall.
    for (const ContentProblem& p : content.cityLayout.shortfalls) all.Add(p.file, p.path, p.message);
    cityUsable = content.cityLayout.shortfalls.empty();
  }
  content.animators = LoadAnimators(AnimatorDir(dir), roster ? &roster.value() : nullptr, all);
  if (levels) {
    if (roster) CheckAgainstRoster(levels.value(), roster.value(), all);
    if (points) CheckAgainstPoints(levels.value(), points.value(), all);
    if (cityUsable) CheckAgainstCity(levels.value(), content.cityLayout, all);
  }
  if (roster && pools) CheckAgainstPools(roster.value(), pools.value(), all);
  // Past this point value() is called without another test. That relies on each failed load having
  // put at least one problem into all.
  if (!all.empty()) return Loaded<GameContent>::Failed(std::move(all));
  // The tables are moved only now because the checks above still read them in place. The city, its
  // layout and the animators are already in content.
  content.roster = std::move(roster).value();
  content.levels = std::move(levels).value();
  content.points = std::move(points).value();
  content.pools = std::move(pools).value();
  content.store = std::move(store).value();
  content.pickups = std::move(pickups).value();
  content.spin = std::move(spin).value();
  content.promos = std::move(promos).value();
  content.skins = std::move(skins).value();
  content.avatars = std::move(avatars).value();
  content.ads = std::move(ads).value();
  content.robot = std::move(robot).value();
  return Loaded<GameContent>::Ok(std::move(content));
}

}  // namespace gs
