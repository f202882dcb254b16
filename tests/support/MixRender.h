#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace gs::test {

// A headless audio back end that mixes what it is given as a mixer would: every playing
// voice's clip times its volume times the master volume, summed sample by sample at 44.1 kHz
// mono, on the engine's unscaled clock (it renders up to the present at each call, and at
// `Advance`). It keeps the loudness of the mix over time and, for every sound that is not a
// loop, how loud it was against the loops sounding under it and against everything else.
class MixRender : public AudioBackend {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kBlock = 441;  // 10 ms
  // A sound's figures are taken over its first half second (or all of it, if shorter): the
  // part a player notices, before a long tail fades into the rest.
  static constexpr size_t kPlayWindow = kRate / 2;

  // One sound played through (a one-shot or a voice without loop), over its first half second.
  struct Play {
    std::string clip;
    double start = 0;  // seconds on the unscaled clock
    float volume = 0;  // the level it started at
    int64_t samples = 0;
    double own2 = 0;    // sum of its own samples squared
    double cross = 0;   // sum of its samples times the whole mix
    double total2 = 0;  // sum of the whole mix squared, over its samples
    double loops2 = 0;  // sum of the loops' mix squared, over its samples (its own loop aside)
    std::string loudestLoop;  // the loop that sounded loudest under it, if any
    // Decibels of its level over the loops sounding with it (+inf over silence) and over
    // everything else in the mix with it.
    double OverLoops() const;
    double OverRest() const;
  };

  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) override;
  void StartVoice(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
  void StopVoice(int voice) override;
  void SetVoiceVolume(int voice, float volume) override;
  void SetMasterVolume(float volume) override;
  void PauseAll() override;
  void ResumeAll() override;

  // Renders up to the engine's present.
  void Advance();

  // Every sound played through so far (call Finish first to name the loops under each).
  const std::vector<Play>& plays() const { return plays_; }
  void Finish();
  // Per 10 ms block: the sum of the mix's samples squared, and of the loops' alone.
  const std::vector<double>& blockEnergy() const { return block2_; }
  const std::vector<double>& loopBlockEnergy() const { return loopBlock2_; }
  // Per 10 ms block: samples at or beyond full scale.
  const std::vector<int>& blockClipped() const { return blockClip_; }
  // Loops started and not stopped.
  int loopsSounding() const;
  // Each clip's share of the mix: the sum of its samples squared as it sounded, by name.
  const std::vector<std::pair<std::string, double>>& energyByClip() const { return clipEnergy_; }

 private:
  struct Voice {
    int id;  // 0 for one-shots
    std::shared_ptr<const AudioClip> clip;
    float volume;
    bool loop;
    size_t pos = 0;
    int play = -1;  // index into plays_, for sounds that are not loops
    size_t energy = 0;  // index into clipEnergy_
    int64_t started = 0;  // sample
  };
  // A loop started with a sound (within this of it) is that sound's own, not a loop under it:
  // the beam's roar under the beam's first blast.
  static constexpr int64_t kOwnLoop = kRate / 4;
  struct Under {
    std::vector<double> byClip;  // each loop clip's energy under a play, by clipEnergy_ index
  };
  std::vector<Under> under_;  // by play
  void RenderTo(int64_t sample);
  void Start(int id, std::shared_ptr<const AudioClip> clip, float volume, bool loop);

  std::vector<Voice> voices_;
  std::vector<Play> plays_;
  std::vector<std::pair<std::string, double>> clipEnergy_;
  std::vector<float> scratch_;
  std::vector<size_t> loopVoices_;
  std::vector<double> block2_, loopBlock2_;
  std::vector<int> blockClip_;
  int64_t rendered_ = 0;
  float master_ = 1;
  bool paused_ = false;
};

}  // namespace gs::test
