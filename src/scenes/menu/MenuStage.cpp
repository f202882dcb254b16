#include <algorithm>

#include "creature/PlayerStatus.h"
#include "creature/StateBehavior.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/StringTable.h"
#include "progression/MenuManager.h"
#include "progression/PlayerSelManager.h"
#include "progression/SkinWearer.h"
#include "scenes/SkinMaterials.h"
#include "content/ContentLoader.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/play/CreatureBuilder.h"

namespace gs {

namespace {

// Where the creature on show stands: between the menu's button columns.
const Vector3 kSpot{0.9f, 0, 0};
constexpr float kShownHeight = 4.2f;
// The menu's view of the stage.
const Vector3 kMenuEye{0, 3.8f, -14}, kMenuLook{0, 1.4f, 0};

GameObject* Prop(const char* name, PrimitiveType shape, Vector3 at, Vector3 scale, Color c, Transform* parent) {
  return AddPrimitive(name, shape, Material::Create(c), at, scale, parent)->gameObject();
}

VirtualCamera* Rig(const char* name, Vector3 at, Vector3 lookAt, int priority, Transform* parent) {
  GameObject* g = GameObject::Create(name, parent);
  g->transform().SetPosition(at);
  g->transform().LookAt(lookAt);
  auto* v = g->AddComponent<VirtualCamera>();
  v->lens.fieldOfView = 40;
  v->SetPriority(priority);
  return v;
}

// The display model's roster card: its unlock way, bars, roar and fire breath (the bars and
// the name are wired by the roster panel). Added after the animator, so the animator is
// reset before the card picks the idle.
void AddDisplayStatus(GameObject* model, const CreatureDef& def, PlayerSelManager* roster) {
  if (auto* a = model->GetComponent<Animator>()) a->LoadController("display");
  auto* voice = model->AddComponent<AudioSource>();
  voice->clip = AudioLibrary::Get(Sound::Roar);
  auto* st = model->AddComponent<PlayerStatus>();
  st->CurrentUnlockState = def.CurrentUnlockState;
  st->MaxWalkspeedSliderValue = def.MaxWalkspeedSliderValue;
  st->MaxRunningSliderValue = def.MaxRunningSliderValue;
  st->MaxJumpSliderValue = def.MaxJumpSliderValue;
  st->MaxHealthSliderValue = def.MaxHealthSliderValue;
  st->PlayerName = T("roster.creature." + def.PlayerName);
  st->AdsToWatch = def.AdsToWatch;
  st->UnlockAtLevel = def.UnlockAtLevel;
  st->PlayerSelManager = roster;
  st->BeamActiveTime = def.BeamActiveTime;
  st->BeamDeactiveTime = def.BeamDeactiveTime;
  st->DoRoar = def.DoRoar;
  // The fire breath: a glowing cone widening away from the mouth, with a brighter core.
  const float h = CreatureBuilder::ModelHeight(def);
  const float reach = def.model.BoundsMax().z;
  GameObject* fire = Prop("FireBreath", PrimitiveType::Cone, {0, h * 0.72f, reach + h * 0.3f}, {h * 0.18f, h * 0.45f, h * 0.18f},
                          Color::Hex(0xFF7B00), &model->transform());
  fire->transform().SetLocalRotation(Quaternion::Euler(-90, 0, 0));
  fire->GetComponent<MeshRenderer>()->material = Material::Create(Color::Hex(0xFF7B00), Color::Hex(0xFF4000));
  GameObject* core = Prop("Core", PrimitiveType::Cone, {0, 0.05f, 0}, {0.5f, 0.8f, 0.5f}, Color::Hex(0xFFE066),
                          &fire->transform());
  core->GetComponent<MeshRenderer>()->material = Material::Create(Color::Hex(0xFFE066), Color::Hex(0xFFD000));
  fire->SetActive(false);
  st->FireBeam.push_back(fire);
}

}  // namespace

// The selection stage behind the menu: a pedestal with the chosen creature, a camera rig
// for the menu and a closer one for the roster.
void MenuPanels::BuildStage(MenuBuild& b) {
  RenderSettings::current().sky = SkyMaterial::Day();
  GameObject* stage = GameObject::Create("Stage");
  b.stage = stage;
  Transform* t = &stage->transform();

  GameObject* sun = GameObject::Create("Sun", t);
  sun->transform().SetRotation(Quaternion::Euler(45, -35, 0));
  auto* light = sun->AddComponent<Light>();
  light->color = Color::Hex(0xFFF4E0);
  light->intensity = 1.1f;

  GameObject* cam = GameObject::Create("MainCamera", t);
  cam->setTag("MainCamera");
  cam->AddComponent<Camera>()->fieldOfView = 40;
  Rig("MenuRig", kMenuEye, kMenuLook, 5, t);
  // Above every other rig of the menu while the roster is open.
  VirtualCamera* close =
      Rig("VirtucalSelectionFreeCam", kSpot + Vector3{-1.2f, 3.6f, -9}, kSpot + Vector3{-1.2f, 2.2f, 0}, 20, t);
  close->gameObject()->SetActive(false);
  b.menu->VirtucalSelectionFreeCam = close->gameObject();

  Prop("Ground", PrimitiveType::Plane, {0, 0, 0}, {80, 1, 80}, Color::Hex(0x7FB069), t);
  // Its top stands a little above the ground so the two never fight for the same pixels.
  Prop("Pedestal", PrimitiveType::Cylinder, kSpot + Vector3{0, -0.2f, 0}, {5, 0.6f, 5}, Color::Hex(0xE9C46A), t);
  // A strip of toy buildings behind, so the stage reads as the city.
  const Color fronts[] = {Color::Hex(0xE76F51), Color::Hex(0x2A9D8F), Color::Hex(0x264653), Color::Hex(0xF4A261)};
  for (int i = 0; i < 9; ++i) {
    float h = 4.0f + static_cast<float>((i * 7) % 5) * 1.6f;
    Prop("Building", PrimitiveType::Box, {-16.0f + 4.0f * static_cast<float>(i), h * 0.5f, 14}, {3.4f, h, 3.4f},
         fronts[i % 4], t);
  }

  // The roster's models stand on the pedestal, one shown at a time.
  StateBehavior::Register();
  GameObject* rosterHost = GameObject::Create("PlayerSelManager", t);
  auto* roster = rosterHost->AddComponent<PlayerSelManager>();
  roster->PlayerPrice = b.content->roster.PlayerPrice;
  b.menu->PlayerManager = roster;
  // Every creature on the stage wears the skin the player wears.
  const SkinList skins = MakeSkinMaterials(b.content->skins);
  for (int f = 0; f < 2; ++f) {
    auto& list = f == 0 ? roster->_VantorPlayers : roster->_ZorboPlunkPlayers;
    for (const CreatureDef& def : b.content->roster.factions[static_cast<size_t>(f)].creatures) {
      GameObject* model = CreatureBuilder::BuildStageModel(def, &rosterHost->transform());
      model->transform().SetLocalPosition(kSpot + Vector3{0, 0.1f, 0});
      if (auto* shadow = model->GetComponent<BlobShadow>()) shadow->groundHeight = 0.11f;
      model->transform().SetLocalRotation(Quaternion::Euler(0, 200, 0));
      float s = kShownHeight / CreatureBuilder::ModelHeight(def);
      model->transform().SetLocalScale({s, s, s});
      AddDisplayStatus(model, def, roster);
      model->AddComponent<SkinWearer>()->skins = skins;
      list.push_back(model);
    }
  }
}

}  // namespace gs

namespace gs {

void MenuPanels::UseAsMenuView(GameObject* rig) {
  auto* v = rig ? rig->GetComponent<VirtualCamera>() : nullptr;
  if (!v) return;
  v->follow = Handle<Transform>();
  v->lookAt = Handle<Transform>();
  rig->transform().SetPosition(kMenuEye);
  rig->transform().LookAt(kMenuLook);
  v->lens.fieldOfView = 40;
}

}  // namespace gs
