#pragma once
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class AudioSource;
class Image;
class Text;
class health;

// The player's creature's hit points on the HUD, in both modes: a bar with the number, a
// red flash over the screen when a hit lowers them, a warning sound when a hit leaves them
// low, and the line on the second-chance panel saying what the creature comes back with
// (a revive does not refill them). Runs on the unscaled clock, so the flash fades and the
// panel's line is right while the world is frozen behind the offer.
class PlayerHealthBar : public Component {
 public:
  Handle<Image> _fill;
  Handle<Text> _value;          // "72 / 100"
  Handle<Image> _flash;         // full-screen, never takes the pointer
  Handle<AudioSource> _warning;
  Handle<Text> _reviveText;     // on the second-chance panel

  float lowShare = 0.35f;       // at or below this share the bar is red and hits warn
  float flashAlpha = 0.45f;
  float flashTime = 0.4f;       // seconds for the flash to fade

  void Update() override;
  void LateUpdate() override;

  int shown() const { return shown_; }
  int total() const { return total_; }
  bool low() const { return total_ > 0 && static_cast<float>(shown_) <= lowShare * static_cast<float>(total_); }
  int warnings() const { return warnings_; }
  int flashes() const { return flashes_; }

  // "You come back with N / M health": what the panel says.
  static std::string ReviveLine(int current, int total);

 private:
  health* Tracked() const;
  void Show(int current, int total);

  int shown_ = -1, total_ = -1;
  int last_ = -1;  // the points last seen, to notice a hit
  int reviveShown_ = -1, reviveTotal_ = -1;  // what the panel's line says
  float flash_ = 0;
  int warnings_ = 0, flashes_ = 0;
  std::string text_;
};

}  // namespace gs
