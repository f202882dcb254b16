#pragma once

namespace gs {

class App;
struct AdsConfig;
struct CommandLine;

// Installs the local ad network behind both SDKs: its settings from ads.json with `--ads`
// on top; headless, nobody presses the creatives' buttons, so each ends after its countdown.
// Adds the advertising fields of the report and the F1 overlay's advertising lines.
void InstallAds(App& app, const CommandLine& cl, const AdsConfig& config);

}  // namespace gs
