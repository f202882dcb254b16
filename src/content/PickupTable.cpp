/*
 * Reads the drop table that buildings share, along with how often a building carries it. Rows keep
 * the file's order, and position has meaning: the last row holds the weight for dropping nothing,
 * while the rows before it need a type and a known template. Problems are reported and the row is
 * kept.
 */
#include "content/PickupTable.h"

#include <algorithm>

namespace gs {

const std::vector<std::string>& PickupTable::TemplateNames() {
  static const std::vector<std::string> names = {"Pickup/Coins", "Pickup/SpeedBooster", "Pickup/DamageBooster",
                                                 "Pickup/RageAbility", "Pickup/BeamAbility"};
  return names;
}

PickupTable PickupTable::FromJson(const nlohmann::json& doc, ContentReader& r) {
  PickupTable t;
  JsonObject root = r.Root(doc);
  // At least one row that can drop and the no-drop row after it.
  JsonArray list = root.Get("rows").AsArray(2, 64);
  for (size_t i = 0; i < list.size(); ++i) {
    JsonObject o = list[i].AsObject();
    PickupRowDef row;
    JsonValue type = o.Get("type");
    // The order of these names must follow the numbers of PickupType, since the position found is
    // cast straight to it.
    const int kind =
        type.AsChoice({"speedBoost", "dmgBoost", "rageAbility", "beamAbility", "Coins", "DoNothing"});
    // Without a valid choice the row keeps its default type, Coins. The checks below therefore
    // also test kind, or an unreadable type in the last row would be reported a second time as not
    // being "DoNothing".
    if (kind >= 0) row.type = static_cast<PickupType>(kind);
    row.priority = o.Get("priority").AsInt(0, kMaxPriority);
    const bool last = i + 1 == list.size();
    if (last) {
      // Never cloned: its weight is the chance of no drop.
      if (kind >= 0 && row.type != PickupType::DoNothing)
        r.Problem(type.path(), "the last row is the no-drop weight and must be \"DoNothing\"");
      if (o.Has("prefab")) r.Problem(o.Opt("prefab").path(), "the no-drop row drops nothing and takes no prefab");
    } else {
      if (kind >= 0 && row.type == PickupType::DoNothing)
        r.Problem(type.path(), "only the last row may be \"DoNothing\"");
      JsonValue prefab = o.Get("prefab");
      row.prefab = prefab.AsString();
      const auto& known = TemplateNames();
      if (!row.prefab.empty() && std::find(known.begin(), known.end(), row.prefab) == known.end())
        r.Problem(prefab.path(), "\"" + row.prefab + "\" is not a pickup the play scene makes");
    }
    o.Done();
    t.rows.push_back(std::move(row));
  }
  t.buildingsEvery = root.Get("buildingsEvery").AsInt(1, 1000, 1);
  root.Done();
  return t;
}

}  // namespace gs
