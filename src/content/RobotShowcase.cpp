/*
 * Turns the showcase's JSON into one flat config: first the configurator's display robots, then
 * the combat arena with its player, cover, targets, pickups and decor. The arena's size is read
 * before anything placed in it, because half of it bounds those positions. Problems go to the
 * reader and the entries are kept.
 */
#include "content/RobotShowcase.h"

namespace gs {

namespace {

RobotParts ReadParts(JsonObject& o) {
  // Slots the list does not fill stay at variant 0, and the index is also held below 4 because `p`
  // has just four slots.
  RobotParts p{};
  JsonArray a = o.Opt("parts").AsArray(4, 4);
  for (size_t i = 0; i < a.size() && i < 4; ++i) p[i] = a[i].AsInt(0, 5);
  return p;
}

float Yaw(JsonObject& o) { return o.Opt("yaw").AsNumber(-360, 360, 0); }

}  // namespace

RobotShowcaseConfig RobotShowcaseConfig::FromJson(const nlohmann::json& doc, ContentReader& r) {
  RobotShowcaseConfig c;
  JsonObject root = r.Root(doc);

  JsonObject conf = root.Get("configurator").AsObject();
  JsonArray displays = conf.Get("displays").AsArray(0, 16);
  for (size_t i = 0; i < displays.size(); ++i) {
    JsonObject o = displays[i].AsObject();
    RobotDisplayDef d;
    d.position = o.Get("position").AsVector3(-50, 50);
    d.yaw = Yaw(o);
    d.weapon = o.Opt("weapon").AsInt(0, 2, 0);
    d.fly = o.Opt("fly").AsBool(false);
    d.parts = ReadParts(o);
    o.Done();
    c.displays.push_back(d);
  }
  conf.Done();

  JsonObject arena = root.Get("arena").AsObject();
  c.arenaSize = arena.Get("size").AsNumber(10, 200, 40);
  // A size of 40 gives 20, so each position coordinate below, y included, is accepted from -20 to
  // 20.
  const float half = c.arenaSize * 0.5f;
  JsonObject player = arena.Get("player").AsObject();
  c.playerStart = player.Get("position").AsVector3(-half, half);
  c.playerYaw = Yaw(player);
  c.jumpforce = player.Get("jumpforce").AsPositive(30, 6);
  c.runspeed = player.Get("runspeed").AsPositive(30, 7);
  player.Done();

  // Cover and decor may be left out; targets and pickups must be there, though the pickup list may
  // be empty.
  JsonArray cover = arena.Opt("cover").AsArray(0, 64);
  for (size_t i = 0; i < cover.size(); ++i) {
    JsonObject o = cover[i].AsObject();
    RobotCoverDef d;
    d.position = o.Get("position").AsVector3(-half, half);
    d.size = o.Get("size").AsVector3(0, 20, true);
    d.yaw = Yaw(o);
    o.Done();
    c.cover.push_back(d);
  }

  JsonArray targets = arena.Get("targets").AsArray(1, 32);
  for (size_t i = 0; i < targets.size(); ++i) {
    JsonObject o = targets[i].AsObject();
    RobotTargetDef d;
    d.position = o.Get("position").AsVector3(-half, half);
    d.yaw = Yaw(o);
    d.life = o.Get("life").AsInt(1, 10000, 25);
    // Unlike a display robot, a target cannot be unarmed: 0 is out of range here.
    d.weapon = o.Get("weapon").AsInt(1, 2, 1);
    d.parts = ReadParts(o);
    o.Done();
    c.targets.push_back(d);
  }

  JsonArray pickups = arena.Get("pickups").AsArray(0, 64);
  for (size_t i = 0; i < pickups.size(); ++i) {
    JsonObject o = pickups[i].AsObject();
    RobotPickupDef d;
    d.position = o.Get("position").AsVector3(-half, half);
    const int before = r.problemCount();
    // A part value is the variant + 1: 1..6 give a variant, 0 gives none; anything else
    // names a part the robot does not have.
    d.head = o.Opt("head").AsInt(0, 6, 0);
    d.arms = o.Opt("arms").AsInt(0, 6, 0);
    d.body = o.Opt("body").AsInt(0, 6, 0);
    d.legs = o.Opt("legs").AsInt(0, 6, 0);
    d.weapon = o.Opt("weapon").AsInt(0, 2, 0);
    // None of the accepted ranges goes below 0, so the sum is 0 just when nothing is given. The
    // count taken before the fields keeps a pickup with a bad value from being reported twice.
    if (d.head + d.arms + d.body + d.legs + d.weapon == 0 && r.problemCount() == before)
      r.Problem(o.path(), "gives nothing: set a part (1..6) or a weapon (1 or 2)");
    o.Done();
    c.pickups.push_back(d);
  }

  JsonArray decor = arena.Opt("decor").AsArray(0, 256);
  for (size_t i = 0; i < decor.size(); ++i) {
    JsonObject o = decor[i].AsObject();
    RobotDecorDef d;
    d.position = o.Get("position").AsVector3(-half, half);
    d.yaw = Yaw(o);
    d.parts = ReadParts(o);
    o.Done();
    c.decor.push_back(d);
  }
  arena.Done();
  root.Done();
  return c;
}

}  // namespace gs
