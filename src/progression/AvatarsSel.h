#pragma once
#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class Image;
struct Sprite;

// The profile-picture picker: one framed button per picture; the choice is stored.
class AvatarsSel : public Component {
 public:
  std::vector<std::shared_ptr<Sprite>> Avatars;
  std::vector<Handle<GameObject>> avatarBorders;
  static int selectedAvatar;
  Handle<Image> profileImage1;
  std::shared_ptr<Sprite> SelectedImg, UnselectedImg;

  void Start() override;

  void SelectAvatar(int id);
  void LoadStats();
};

}  // namespace gs
