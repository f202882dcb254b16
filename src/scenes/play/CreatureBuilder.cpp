/*
 * Turns a creature definition into scene objects in three degrees: the bare model, the model on an
 * animated rig, and the full fighter with body, volumes, statistics and sounds. All three share
 * BuildModel, which creates one object per bone and hangs primitive shapes on it. The stage model
 * and the fighter are handed back inactive, so the caller switches them on. The fighter's physical
 * sizes derive from the model's bounds, so reshaping a model also moves its reach.
 */
#include "scenes/play/CreatureBuilder.h"

#include <algorithm>

#include "arena/xpAnimal.h"
#include "creature/CreatureRig.h"
#include "creature/hitBox.h"
#include "creature/PlayerController.h"
#include "creature/ScreenAnchor.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "play/health.h"
#include "scenes/play/AbilityGear.h"
#include "scenes/play/PlayLayout.h"
#include "engine/ui/StringTable.h"

namespace gs {

namespace {

PrimitiveType ShapeOf(PartShape s) {
  switch (s) {
    case PartShape::Sphere: return PrimitiveType::Sphere;
    case PartShape::Capsule: return PrimitiveType::Capsule;
    case PartShape::Cylinder: return PrimitiveType::Cylinder;
    case PartShape::Cone: return PrimitiveType::Cone;
    default: return PrimitiveType::Box;
  }
}

// With a null rig the bones are still created, but nothing keeps them for animation. The bones are
// all children of the model, not of one another, so turning one carries only its own parts along.
GameObject* BuildModel(const CreatureModel& m, Transform* parent, CreatureRig* rig) {
  GameObject* model = GameObject::Create("Model", parent);
  if (rig) rig->modelRoot = &model->transform();
  std::array<Transform*, kBoneCount> bones{};
  for (int b = 0; b < kBoneCount; ++b) {
    GameObject* bone = GameObject::Create(BoneName(static_cast<Bone>(b)), &model->transform());
    bone->transform().SetLocalPosition(m.pivots[static_cast<size_t>(b)]);
    bones[static_cast<size_t>(b)] = &bone->transform();
    if (rig) rig->bones[static_cast<size_t>(b)] = &bone->transform();
  }
  for (const CreaturePart& p : m.parts) {
    Transform* bone = bones[static_cast<size_t>(p.bone)];
    GameObject* part = GameObject::Create(p.name, bone);
    // Offsets and pivots are both measured from the model's origin, so the pivot is subtracted to
    // get a place relative to the bone. A part at height 2.5 on a bone at 2 is stored as 0.5, and
    // turning the bone swings it about the pivot.
    part->transform().SetLocalPosition(p.offset - m.pivots[static_cast<size_t>(p.bone)]);
    part->transform().SetLocalEulerAngles(p.rotation);
    Vector3 scale = p.size;
    // The primitive capsule is 2 units tall; the part's size is its full extent.
    if (p.shape == PartShape::Capsule) scale.y *= 0.5f;
    part->transform().SetLocalScale(scale);
    Color emission = p.glow ? p.color : Color::black();
    part->AddComponent<MeshRenderer>(Mesh::Primitive(ShapeOf(p.shape)), Material::Create(p.color, emission));
  }
  return model;
}

void BuildLabel(xpAnimal* xp, GameObject* hud, Transform* target, const CreatureModel& model, Color color) {
  GameObject* label = ui::AddNode(hud, "Label " + target->gameObject()->name(), ui::Place::Centre({}, {320, 150}));
  label->AddComponent<CanvasGroup>();
  // The label's bottom edge just over the top of the creature as drawn, whatever its size.
  label->GetComponent<RectTransform>()->pivot = {0.5f, 0};
  auto* anchor = label->AddComponent<ScreenAnchor>();
  anchor->target = target;
  anchor->boundsMin = model.BoundsMin();
  anchor->boundsMax = model.BoundsMax();
  xp->_canvas = label;
  xp->_nameText = ui::AddText(label, "Name", ui::Place::Top({0, 0}, {320, 44}), "", 34, TextAnchor::MiddleCenter, color);
  xp->_levelText = ui::AddText(label, "Level", ui::Place::Centre({-120, -8}, {70, 56}), "1", 40);
  xp->_fillBar = ui::AddBar(label, "Progress", ui::Place::Centre({30, -8}, {210, 26}), color, Color::Hex(0x000000, 0.55f));
  xp->_pointsText = ui::AddText(label, "Points", ui::Place::Bottom({-60, 0}, {150, 40}), "0", 30);
  xp->_pointsNeededText = ui::AddText(label, "Needed", ui::Place::Bottom({70, 0}, {150, 40}), "", 30);
  GameObject* crown = ui::AddText(label, "Crown", ui::Place::Top({0, 50}, {120, 60}), T("arena.crown"), 30,
                                  TextAnchor::MiddleCenter, Color::Hex(0xFFD23F))
                          ->gameObject();
  crown->SetActive(false);
  xp->_crown = crown;
  // Over the label, above the crown and the level-up badge: below it would cover the head.
  Text* strong = ui::AddText(label, "TooStrong", ui::Place::Top({0, 160}, {260, 56}), T("arena.too_strong"), 36,
                             TextAnchor::MiddleCenter, xpAnimal::kStrongerBadge);
  strong->bold = true;
  strong->gameObject()->SetActive(false);
  xp->_tooStrongText = strong;
  GameObject* box = ui::AddText(label, "LevelUp", ui::Place::Top({0, 100}, {260, 60}), T("arena.level_up"), 40,
                                TextAnchor::MiddleCenter, Color::Hex(0xFFD23F))
                        ->gameObject();
  box->SetActive(false);
  xp->_levelUpBox = box;
  // Two loops because the fields differ in type: four hold texts, while the crown and the badge
  // are kept as game objects whose Text must be looked up. A text added to the label needs a place
  // in one of them to get the same treatment.
  for (const Handle<Text>& t : {xp->_nameText, xp->_levelText, xp->_pointsText, xp->_pointsNeededText})
    PlayLayout::Legible(t.get());
  for (GameObject* g : {crown, box, strong->gameObject()}) PlayLayout::Legible(g->GetComponent<Text>());
  label->SetActive(false);
}

}  // namespace

// The floor of 1 keeps colliders and shadows from shrinking to nothing for a flat or empty model:
// a height of 0.4 counts as 1, while the model itself is not scaled.
float CreatureBuilder::ModelHeight(const CreatureDef& def) { return std::max(1.0f, def.model.height()); }

GameObject* CreatureBuilder::BuildStageModel(const CreatureDef& def, Transform* parent) {
  GameObject* root = GameObject::Create(def.PlayerName, parent, false);
  auto* rig = root->AddComponent<CreatureRig>();
  // The rig must exist before the model is built, since BuildModel writes the bones into it.
  BuildModel(def.model, &root->transform(), rig);
  auto* anim = root->AddComponent<Animator>();
  anim->LoadController(def.animator);
  rig->animator = anim;
  root->AddComponent<BlobShadow>()->radius = ModelHeight(def) * 0.35f;
  return root;
}

GameObject* CreatureBuilder::BuildDisplayModel(const CreatureDef& def, Transform* parent) {
  return BuildModel(def.model, parent, nullptr);
}

CreatureParts CreatureBuilder::Build(const CreatureDef& def, int faction, int index, CreatureRole role, GameObject* hud,
                                     Transform* parent) {
  CreatureParts out;
  const bool player = role == CreatureRole::Player;
  // Created inactive and returned so, which lets the components receive their fields before the
  // object goes live.
  GameObject* root = GameObject::Create(def.PlayerName, parent, false);
  out.root = root;
  root->setTag(player ? "Player" : "Enemy");
  const float height = ModelHeight(def);
  Vector3 lo = def.model.BoundsMin(), hi = def.model.BoundsMax();
  // The wider of the two ground spans, at least 1. A creature 2 across and 5 long counts as 5
  // wide, and the capsule, both trigger boxes, the shadow and the sparks all scale from that.
  const float width = std::max(1.0f, std::max(hi.x - lo.x, hi.z - lo.z));

  auto* body = root->AddComponent<Rigidbody>();
  body->setMass(1000);
  body->setFreezeRotation(true);
  auto* capsule = root->AddComponent<CapsuleCollider>();
  capsule->setRadius(width * 0.35f);
  capsule->setHeight(height);
  capsule->setCenter({0, height * 0.5f, 0});

  // The contact volume reaches a little ahead of the body (a quarter of its width beyond
  // the capsule) so touching starts the attack, and the recoil off a building clears it.
  GameObject* contact = GameObject::Create("Contact", &root->transform());
  auto* reach = contact->AddComponent<BoxCollider>(Vector3{width * 1.1f, height * 0.8f, width * 0.85f});
  // In widths, the box runs from 0.25 behind the root to 0.6 in front (0.175 plus half of 0.85),
  // and the capsule ends at 0.35, hence the lead of 0.25. The same 0.25 is given to contactReach
  // below, so change them together.
  reach->setCenter({0, height * 0.45f, width * 0.175f});
  reach->setIsTrigger(true);

  // Every creature's hit volume is tagged "Player", rivals' included: that is what gives a
  // volume its owner, so that a rival's bite can defeat the player's creature and others.
  GameObject* hit = GameObject::Create("HitBox", &root->transform(), false);
  hit->setTag("Player");
  auto* strike = hit->AddComponent<BoxCollider>(Vector3{width * 1.4f, height * 0.9f, width * 1.6f});
  // The strike box reaches further than the contact box: its front is at 0.5 + 0.8 = 1.3 widths,
  // against 0.6. It starts inactive, and the player's controller is given it below.
  strike->setCenter({0, height * 0.45f, width * 0.5f});
  strike->setIsTrigger(true);
  hit->AddComponent<AudioSource>();  // the crunch of an eaten civilian
  auto* volume = hit->AddComponent<hitBox>();
  volume->_fireDamage = def._fireDamage;
  volume->_crunch = AudioLibrary::Get(Sound::Crunch);
  out.hitBox = hit;

  auto* rig = root->AddComponent<CreatureRig>();
  BuildModel(def.model, &root->transform(), rig);
  auto* anim = root->AddComponent<Animator>();
  anim->LoadController(def.animator);
  anim->SetFloat("WalkMultiplier", 1.0f);
  rig->animator = anim;
  root->AddComponent<BlobShadow>()->radius = width * 0.9f;

  auto* voice = root->AddComponent<AudioSource>();
  auto* xp = root->AddComponent<xpAnimal>();
  xp->_speed = def._speed;
  xp->_damage = def._damage;
  // The shown name is looked up by key, so each PlayerName needs an entry under
  // "roster.creature."; the object itself keeps the raw name.
  xp->_name = T("roster.creature." + def.PlayerName);
  xp->IsPlayer = player;
  xp->deathSound = AudioLibrary::Get(Sound::Roar);
  // The order of parts matters: the first one lends its colour to the label. An empty list falls
  // back to white, since front() on it would be undefined.
  xp->_myColor = def.model.parts.empty() ? Color::white() : def.model.parts.front().color;
  // A null hud leaves the label fields of xpAnimal unset here. The colour must be settled first
  // because the label uses it.
  if (hud) BuildLabel(xp, hud, &root->transform(), def.model, xp->_myColor);
  auto* hp = root->AddComponent<health>();
  hp->_totalhealth = kCreatureHealth;
  hp->_currenthealth = kCreatureHealth;

  if (player) {
    // Sparks round the creature as it grows; the level-up sound plays with them.
    GameObject* fx = GameObject::Create("LevelUpFx", &root->transform(), false);
    fx->transform().SetLocalPosition({0, height * 0.6f, 0});
    auto* sparks = fx->AddComponent<ParticleBurst>();
    sparks->kind = BurstKind::Sparks;
    sparks->scale = std::max(1.0f, width * 0.5f);
    sparks->color = Color::Hex(0xFFD23F);
    xp->LevelUpParticle = fx;
    auto* pc = root->AddComponent<PlayerController>();
    pc->turnSmoothTime = def.turnSmoothTime;
    pc->_anim = anim;
    pc->_hitBox = hit;
    pc->_as = voice;
    pc->isZorboPlunk = faction != 0;
    pc->contactReach = width * 0.25f;
    pc->JumpSound = AudioLibrary::Get(Sound::Jump);
    pc->LandSound = AudioLibrary::Get(Sound::Land);
    // Comes last because the gear takes the finished controller and the contact box along with the
    // measured sizes.
    AbilityGear::Fit(def, {root, pc, reach, height, width});
  }
  (void)index;
  return out;
}

}  // namespace gs
