/*
 * Sends static Play calls to the AudioSource beside the component that woke last, counting each
 * one sent.
 */
#include "showcase/ShowcaseAudio.h"

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/diag/Statics.h"
#include "engine/object/GameObject.h"

namespace gs {

ShowcaseAudio* ShowcaseAudio::Instance = nullptr;
int ShowcaseAudio::played = 0;

GS_RESET_STATICS(ShowcaseAudio) {
  ShowcaseAudio::Instance = nullptr;
  ShowcaseAudio::played = 0;
}

void ShowcaseAudio::Awake() {
  Instance = this;
  if (!GetComponent<AudioSource>()) gameObject()->AddComponent<AudioSource>();
}

void ShowcaseAudio::OnDestroy() {
  // An older emitter destroyed after a newer one woke must not clear the newer one's registration.
  if (Instance == this) Instance = nullptr;
}

void ShowcaseAudio::Play(Sound s, float volume) {
  if (!Instance) return;
  if (AudioSource* a = Instance->GetComponent<AudioSource>()) {
    a->PlayOneShot(AudioLibrary::Get(s), volume);
    ++played;
  }
}

}  // namespace gs
