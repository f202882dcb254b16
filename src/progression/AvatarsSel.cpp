/*
 * Restores the stored profile picture at start and saves each new pick. LoadStats checks the
 * stored number and passes it to SelectAvatar, which moves the highlighted border and writes the
 * choice back; only LoadStats changes the profile image.
 */
#include "progression/AvatarsSel.h"

#include "core/Keys.h"
#include "engine/diag/Log.h"
#include "engine/diag/Statics.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"

namespace gs {

int AvatarsSel::selectedAvatar = 0;
GS_RESET_STATICS(AvatarsSel) { AvatarsSel::selectedAvatar = 0; }

void AvatarsSel::Start() {
  LoadStats();
  if (Prefs::GetInt(Keys::AvatarFirstTime, 0) <= 0) {
    Prefs::SetInt(Keys::AvatarFirstTime, 2);
    Prefs::Save();
  }
}

void AvatarsSel::LoadStats() {
  int id = Prefs::GetInt(Keys::SelectedAvatar, 0);
  if (id < 0 || id >= static_cast<int>(Avatars.size())) {
    Log::Error("Avatars: stored picture " + std::to_string(id) + " is not one of the " + std::to_string(Avatars.size()) +
               "; showing picture 0");
    // SelectAvatar then stores this 0 over the bad value. With no pictures at all it returns early
    // and the store keeps what it had.
    id = 0;
  }
  selectedAvatar = id;
  SelectAvatar(selectedAvatar);
  if (Image* img = profileImage1.get(); img && !Avatars.empty()) img->sprite = Avatars[static_cast<size_t>(id)];
}

void AvatarsSel::SelectAvatar(int id) {
  if (id < 0 || id >= static_cast<int>(Avatars.size())) return;
  selectedAvatar = id;
  for (auto& b : avatarBorders)
    if (GameObject* g = b.get()) g->SetActive(false);
  // The border list may be shorter than the picture list; such a pick is saved without a frame.
  if (id < static_cast<int>(avatarBorders.size()))
    if (GameObject* g = avatarBorders[static_cast<size_t>(id)].get()) g->SetActive(true);
  Prefs::SetInt(Keys::SelectedAvatar, id);
  Prefs::Save();
}

}  // namespace gs
