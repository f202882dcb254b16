#pragma once
#include <array>

#include "core/SoundCues.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Text;

// One line on the play screen that says in words what a sound cue tells (a meteor coming,
// health low, a hit, an ability ready, time running out), for as long as it takes to read.
// On unless the player switches captions off. A cue gives way to a more important one still
// on screen. Shown only while a level or match is played. Runs on the unscaled clock.
class SoundCaptions : public Component {
 public:
  Handle<Text> text;
  static SoundCaptions* live;  // the play screen's, while it is on
  float holdTime = 2.5f;  // seconds a caption stays

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Show(SoundCue cue);
  // "captions" in --report json: on or off, and how often each cue's caption showed.
  static void AddReport();
  bool showing() const { return showing_; }
  SoundCue current() const { return current_; }
  // Captions shown since the scene started, by cue.
  int shownCount(SoundCue cue) const { return counts_[static_cast<size_t>(cue)]; }

 private:
  static bool Playing();
  EventToken token_;
  bool showing_ = false;
  SoundCue current_ = SoundCue::Hit;
  float age_ = 0;
  std::array<int, static_cast<size_t>(SoundCue::Count)> counts_{};
};

}  // namespace gs
