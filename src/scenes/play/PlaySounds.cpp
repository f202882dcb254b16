/*
 * Fills GameManager's sound fields from a table that pairs each member with a sound, making one
 * AudioSource child per row.
 */
#include "scenes/play/PlaySounds.h"

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "play/GameManager.h"

namespace gs {

void PlaySounds::Wire(GameManager& gm) {
  GameObject* holder = GameObject::Create("Sounds");
  // NextPlayer and PowerUse share the chime but get separate sources, so their two child objects
  // carry the same name.
  const std::pair<Handle<AudioSource> GameManager::*, Sound> sources[] = {
      {&GameManager::ButtonClick, Sound::Click},     {&GameManager::BuyWarning, Sound::Warning},
      {&GameManager::NextPlayer, Sound::Chime},      {&GameManager::PurchaseSuccess, Sound::Coin},
      {&GameManager::PowerUse, Sound::Chime},        {&GameManager::LooseSound, Sound::Lose},
      {&GameManager::LevelUp, Sound::LevelUp},       {&GameManager::LevelCompSound, Sound::Fanfare},
  };
  for (const auto& [field, sound] : sources) {
    auto* source = GameObject::Create(std::string(SoundName(sound)), &holder->transform())->AddComponent<AudioSource>();
    source->clip = AudioLibrary::Get(sound);
    // Writes through the member pointer. The group loop below must come after this, as it reads
    // the fields back and skips empty ones.
    gm.*field = source;
  }
  // The screens' click and refusal are the interface's; the rest are effects.
  for (Handle<AudioSource> GameManager::*field : {&GameManager::ButtonClick, &GameManager::BuyWarning})
    if (AudioSource* s = (gm.*field).get()) s->group = AudioGroup::Interface;
}

}  // namespace gs
