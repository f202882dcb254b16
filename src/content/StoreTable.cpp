/*
 * Reads the developer id and the package ids of three games into StoreIds, and reports each
 * non-empty id whose form StoreLinks rejects. A rejected id is still stored.
 */
#include "content/StoreTable.h"

namespace gs {

StoreTable StoreTable::FromJson(const nlohmann::json& doc, ContentReader& r) {
  StoreTable t;
  JsonObject root = r.Root(doc);
  // An empty id passes without a message about its form.
  auto check = [&r](const JsonValue& v, const std::string& id, bool ok, const char* form) {
    if (!id.empty() && !ok) r.Problem(v.path(), "\"" + id + "\" is not " + form);
  };
  JsonValue dev = root.Get("developer");
  t.ids.developer = dev.AsString();
  check(dev, t.ids.developer, StoreLinks::IsDeveloperId(t.ids.developer), "a developer id (1 to 20 digits)");
  JsonObject games = root.Get("games").AsObject();
  // Pairs each JSON key with the StoreIds member it fills, so the loop below reads and checks them
  // all alike.
  const std::pair<const char*, std::string StoreIds::*> keys[] = {
      {"Orvane", &StoreIds::orvane}, {"Tesswick", &StoreIds::tesswick}, {"PlunkWar", &StoreIds::plunkWar}};
  for (auto [key, field] : keys) {
    JsonValue v = games.Get(key);
    t.ids.*field = v.AsString();
    check(v, t.ids.*field, StoreLinks::IsPackageId(t.ids.*field),
          "a package id (dot-separated parts of letters, digits and underscores, each starting with a letter)");
  }
  games.Done();
  root.Done();
  return t;
}

}  // namespace gs
