#pragma once
#include <string>

#include "engine/object/GameObject.h"

namespace gs {

class Button;
class GameUiManager;

// The autoplay bot's hand on the ability buttons: it presses them through the same path
// as a tap when they are ready (the beam at something in front, the rage run toward a
// distant target, the jump now and then, the drone and transformation whenever they
// can go), and when a charge has run out and the crystals allow, it buys one in the offer
// and plays on.
class AbilityBot : public Component {
 public:
  // On with the autoplay bot; a test about the walking bot alone switches it off.
  static bool enabled;
  float decideInterval = 0.5f;
  float beamReach = 13;      // metres in front of the creature
  float rageDistance = 14;   // run at targets farther than this
  float jumpInterval = 25;
  float jumpDistance = 24;   // jump only toward targets farther than this
  float shopStep = 1.2f;     // seconds spent on each screen of the shop, as a player would

  void Update() override;

  int presses() const { return presses_; }
  int purchases() const { return purchases_; }

 private:
  // Presses a charged button: with a charge, or through the offer when one is affordable
  // (with crystals, or with coins exchanged for them).
  bool PressCharged(Button* b, const std::string& key, int price);
  // One step through the open offer: buy, exchange when crystals are short, or leave.
  void ShopStep(GameUiManager& ui);
  // The smallest exchange that makes `price` affordable, or 0.
  static int CoinsToExchangeFor(int price);

  float nextDecision_ = 0;
  float nextShopStep_ = 0;
  float nextJump_ = 10;
  int pendingPrice_ = 0;
  int presses_ = 0, purchases_ = 0;
};

}  // namespace gs
