/*
 * Mixes the game's sounds in memory, sample by sample, and measures how well each one-shot stands
 * out from the loops and from the whole mix. Calls that change voices, volume or pause first
 * render up to the current time, so earlier samples keep the old state. Energies are summed as
 * squares per block, per clip and per play; plays_ and under_ share an index. Finish() then names
 * the loudest loop under each play.
 */
#include "support/MixRender.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/loop/Time.h"

namespace gs::test {

namespace {
// The ratio is of energies, not amplitudes, hence 10 and not 20: a ratio of 4 gives about 6 dB.
double Db(double ratio) { return 10.0 * std::log10(ratio); }
}  // namespace

double MixRender::Play::OverLoops() const {
  if (own2 <= 0) return -std::numeric_limits<double>::infinity();
  return loops2 > 0 ? Db(own2 / loops2) : std::numeric_limits<double>::infinity();
}

// Needs no second pass over the samples: with m = 0.5 and s = 0.3, 0.25 - 0.30 + 0.09 = 0.04, the
// square of 0.2. Rounding can leave a tiny or negative rest, which counts as silence and gives
// infinity.
double MixRender::Play::OverRest() const {
  if (own2 <= 0) return -std::numeric_limits<double>::infinity();
  // The rest of the mix is the whole mix less this sound: sum (m - s)^2.
  const double rest2 = total2 - 2 * cross + own2;
  return rest2 > 1e-12 ? Db(own2 / rest2) : std::numeric_limits<double>::infinity();
}

void MixRender::Advance() {
  // Unscaled time keeps the sound's length independent of the game's time scale.
  RenderTo(std::llround(Time::state().unscaledTime * kRate));
}

void MixRender::RenderTo(int64_t target) {
  for (; rendered_ < target; ++rendered_) {
    const size_t block = static_cast<size_t>(rendered_ / kBlock);
    if (block >= block2_.size()) {
      block2_.resize(block + 1, 0);
      loopBlock2_.resize(block + 1, 0);
      blockClip_.resize(block + 1, 0);
    }
    // Paused time still passes and leaves silent blocks, but voices keep their positions.
    if (paused_) continue;
    scratch_.resize(voices_.size());
    double mix = 0, loops = 0;
    loopVoices_.clear();
    for (size_t i = 0; i < voices_.size(); ++i) {
      const Voice& v = voices_[i];
      const auto& pcm = v.clip->samples;
      const size_t channels = static_cast<size_t>(std::max(v.clip->channels, 1));
      // Only the first channel is read, scaled so that 16384 becomes 0.5; past the end of the
      // samples a voice is silent.
      const float s = v.pos * channels < pcm.size() ? static_cast<float>(pcm[v.pos * channels]) / 32768.0f : 0.0f;
      scratch_[i] = s * v.volume * master_;
      mix += scratch_[i];
      if (v.loop) {
        loops += scratch_[i];
        if (scratch_[i] != 0) loopVoices_.push_back(i);
      }
    }
    block2_[block] += mix * mix;
    loopBlock2_[block] += loops * loops;
    if (std::fabs(mix) >= 1.0) ++blockClip_[block];
    for (size_t i = 0; i < voices_.size(); ++i) {
      Voice& v = voices_[i];
      clipEnergy_[v.energy].second += static_cast<double>(scratch_[i]) * scratch_[i];
      // A play is measured over its first kPlayWindow samples only.
      if (v.play >= 0 && v.pos < kPlayWindow) {
        Play& p = plays_[static_cast<size_t>(v.play)];
        p.own2 += static_cast<double>(scratch_[i]) * scratch_[i];
        p.cross += scratch_[i] * mix;
        p.total2 += mix * mix;
        ++p.samples;
        auto& by = under_[static_cast<size_t>(v.play)].byClip;
        double under = 0;
        for (size_t l : loopVoices_) {
          // A loop started within kOwnLoop samples of this sound, before or after, is not counted
          // as lying under it.
          if (std::llabs(voices_[l].started - v.started) <= kOwnLoop) continue;
          under += scratch_[l];
          const size_t c = voices_[l].energy;
          if (by.size() <= c) by.resize(c + 1, 0);
          by[c] += static_cast<double>(scratch_[l]) * scratch_[l];
        }
        // The loops are added before squaring, so they can cancel as in the real mix; the figures
        // per clip are squared separately.
        p.loops2 += under * under;
      }
      ++v.pos;
      if (v.pos >= v.clip->frames()) {
        if (v.loop) v.pos = 0;
      }
    }
    // Finished one-shots go only after the passes above, since scratch_ and loopVoices_ refer to
    // voices by index.
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Voice& v) { return !v.loop && v.pos >= v.clip->frames(); }),
                  voices_.end());
  }
}

void MixRender::Start(int id, std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  Advance();
  if (!clip || clip->frames() == 0) return;
  Voice v{id, clip, volume, loop};
  v.started = rendered_;
  auto named = std::find_if(clipEnergy_.begin(), clipEnergy_.end(), [&](const auto& e) { return e.first == clip->name; });
  // Clips with the same name share an entry. For a new name this is the index the entry is about
  // to get, and it must be taken before push_back can invalidate the iterator.
  v.energy = static_cast<size_t>(named - clipEnergy_.begin());
  if (named == clipEnergy_.end()) clipEnergy_.push_back({clip->name, 0.0});
  if (!loop) {
    v.play = static_cast<int>(plays_.size());
    Play p;
    p.clip = clip->name;
    p.start = static_cast<double>(rendered_) / kRate;
    p.volume = volume;
    plays_.push_back(std::move(p));
    under_.emplace_back();
  }
  voices_.push_back(std::move(v));
}

// Id 0 marks one-shots, which stopping and volume changes by id pass over.
void MixRender::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) { Start(0, std::move(clip), volume, false); }

void MixRender::StartVoice(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  // Stopping the old voice first keeps a nonzero id to one voice at a time.
  StopVoice(voice);
  Start(voice, std::move(clip), volume, loop);
}

void MixRender::StopVoice(int voice) {
  Advance();
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice && voice != 0; }),
                voices_.end());
}

void MixRender::SetVoiceVolume(int voice, float volume) {
  Advance();
  for (Voice& v : voices_)
    if (v.id == voice && voice != 0) v.volume = volume;
}

void MixRender::SetMasterVolume(float volume) {
  Advance();
  master_ = volume;
}

void MixRender::PauseAll() {
  Advance();
  paused_ = true;
}

void MixRender::ResumeAll() {
  Advance();
  paused_ = false;
}

// Call it after the last rendering, as it does not advance the mix. A play with no loop energy
// under it keeps its loudestLoop unchanged.
void MixRender::Finish() {
  for (size_t i = 0; i < plays_.size(); ++i) {
    const auto& by = under_[i].byClip;
    const auto top = std::max_element(by.begin(), by.end());
    if (top != by.end() && *top > 0) plays_[i].loudestLoop = clipEnergy_[static_cast<size_t>(top - by.begin())].first;
  }
}

// Counts loops that are present, even when paused or at zero volume.
int MixRender::loopsSounding() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.loop; }));
}

}  // namespace gs::test
