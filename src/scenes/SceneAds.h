#pragma once

namespace gs {

struct AdsConfig;
class GameObject;

// The advertising components of a scene: the ad service (the first one is kept across
// loads), the rewarded flow with its three notices, and, with `appOpen`, the app-open
// advertisement, and the consent dialog (asked at once when `appOpen`, i.e. in the menu,
// while the player has not answered). Returns the notices' canvas.
GameObject* AddSceneAds(const AdsConfig& config, bool appOpen);

}  // namespace gs
