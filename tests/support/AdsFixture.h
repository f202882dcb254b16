#pragma once
#include <memory>

#include "adapters/ads/LocalAdNetwork.h"
#include "engine/store/Prefs.h"
#include "support/IoFixture.h"

namespace gs::test {

// Units and placements every ads test can load.
inline AdNetworkSettings TestAdSettings() {
  AdNetworkSettings s;
  s.units = {"unit-banner", "unit-big", "unit-inter", "unit-rewarded", "unit-appopen"};
  s.testUnits = {"test-banner", "test-inter", "test-rewarded"};
  s.creatives = {{"TEST PRODUCT", "A tagline", Color::Hex(0x223344)}};
  s.loadLatency = 0.5f;
  s.pacing.on = false;  // every request may fill; the pacing tests turn it on
  return s;
}

// A headless App with the game's I/O systems and a local ad network after them (as the
// game installs it). `autoResolve` is off: tests press the creative's buttons themselves.
// The player has answered the consent question (personalised ads) unless `consent` is off.
class AdsTest : public IoTest {
 protected:
  explicit AdsTest(AdNetworkSettings s = TestAdSettings(), bool consent = true)
      : net(AddNetwork(std::move(s), consent)) {}

  LocalAdNetwork& AddNetwork(AdNetworkSettings s, bool consent) {
    if (consent) Prefs::SetInt("AdConsent", 1);  // Keys::AdConsent (the game layer is above this fixture)
    return app.AddSystem(std::make_unique<LocalAdNetwork>(std::move(s)));
  }

  LocalAdNetwork& net;
};

}  // namespace gs::test
