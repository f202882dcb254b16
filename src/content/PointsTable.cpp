/*
 * Reads the level thresholds in file order and reports an entry that does not rise above the last
 * one accepted.
 */
#include "content/PointsTable.h"

namespace gs {

PointsTable PointsTable::FromJson(const nlohmann::json& doc, ContentReader& r) {
  PointsTable t;
  JsonObject root = r.Root(doc);
  JsonArray a = root.Get("pointslevel").AsArray(2, 1000);
  int previous = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    JsonValue v = a[i];
    const int before = r.problemCount();
    const int p = v.AsInt(1, kAnyInt, 0);
    // Totals are cumulative: each level costs more than the last reached.
    if (r.problemCount() == before && i > 0 && p <= previous)
      r.Problem(v.path(), "must be above the entry before it (" + std::to_string(previous) + ")");
    // A rejected entry leaves `previous` alone: 100, 90, 95 reports both later entries against
    // 100.
    if (r.problemCount() == before) previous = p;
    t.pointslevel.push_back(p);
  }
  root.Done();
  return t;
}

}  // namespace gs
