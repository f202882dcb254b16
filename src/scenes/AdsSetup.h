#pragma once

namespace gs {

class App;
struct AdsConfig;
struct CommandLine;
class GameObject;

// Installs the local ad network behind both SDKs: its settings from ads.json with `--ads`
// on top; headless, nobody presses the creatives' buttons, so each ends after its countdown.
// Adds the advertising fields of the report and the F1 overlay's advertising lines.
void InstallAds(App& app, const CommandLine& cl, const AdsConfig& config);

// The advertising components of a scene: the ad service (the first one is kept across
// loads), the rewarded flow with its three notices, and, with `appOpen`, the app-open
// advertisement. Returns the notices' canvas.
GameObject* AddSceneAds(const AdsConfig& config, bool appOpen);

}  // namespace gs
