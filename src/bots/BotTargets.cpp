/*
 * Caches the objects under each tag and rebuilds a tag's list only when the world's version number
 * for that tag changes.
 */
#include "bots/BotTargets.h"

#include "play/health.h"

namespace gs {

// Use the returned reference before the next call: a new tag can reallocate entries_ and a rebuild
// clears the list.
const std::vector<BotTargets::Target>& BotTargets::Of(std::string_view tag) {
  Entry* e = nullptr;
  for (Entry& x : entries_)
    if (x.tag == tag) e = &x;
  if (!e) {
    entries_.push_back({std::string(tag), 0, {}});
    e = &entries_.back();
  }
  World& w = World::current();
  const uint64_t version = w.tagVersion(tag);
  // Version 0 always rebuilds, since a new entry also starts at 0 and would otherwise pass as
  // current.
  if (version != e->version || version == 0) {
    e->version = version;
    e->targets.clear();
    if (const auto* all = w.Tagged(tag))
      for (GameObject* g : *all) e->targets.push_back({g, g->GetComponent<health>()});
  }
  return e->targets;
}

}  // namespace gs
