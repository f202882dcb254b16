/*
 * Builds the scene the ability tests share and leaves the creature switched off. A test's own
 * SetUp calls this one first, then stores charges or adds components, and Play() switches the
 * managers and the creature on and opens the play flags. A click on a button runs Fire() on the
 * ability component beside it, and the same Button objects are linked into the game manager, so
 * locks can be read from either side. Time moves only when a test steps frames.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "creature/AbilityButton.h"
#include "creature/DroneAbility.h"
#include "creature/FireBtn.h"
#include "creature/JumpBtn.h"
#include "creature/PlayerAbilities.h"
#include "creature/TransformAbility.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiLayout.h"
#include "play/PlayFixture.h"
#include "engine/io/IoSystems.h"

namespace gs::test {

// The play managers with the shop's panels and counters, the five ability buttons on a
// canvas, and a creature with controller and abilities (beam objects, rage volume).
class AbilityFixture : public PlayFixture {
 protected:
  void SetUp() override {
    InstallPhysics(app);
    InstallAnimation(app);
    InstallIoSystems(app);
    // An optional, so that the injector is constructed here, after the systems are installed, and
    // not together with the fixture object.
    input.emplace();
    PlayFixture::SetUp();
    // The first entry spells out std::pair and so fixes the element type for the rest. The panels
    // start switched off, so one found active was opened by the code under test.
    for (auto [field, name] : {std::pair{&GameUiManager::BuyAbilityPanel, "BuyAbilityPanel"},
                               {&GameUiManager::RageAbilityButtons, "RageAbilityButtons"},
                               {&GameUiManager::BeamAbilityButtons, "BeamAbilityButtons"},
                               {&GameUiManager::_exchangeShopPanel, "_exchangeShopPanel"},
                               {&GameUiManager::_purchaseSuccess, "_purchaseSuccess"},
                               {&GameUiManager::_conformPanel, "_conformPanel"},
                               {&GameUiManager::_notEnoughCoins, "_notEnoughCoins"},
                               {&GameUiManager::_conformPurchase2, "_conformPurchase2"},
                               {&GameUiManager::_askForExchange, "_askForExchange"}})
      ui->*field = GameObject::Create(name, nullptr, false);
    for (auto field : {&GameUiManager::RageLimitText, &GameUiManager::BeamLimitText, &GameUiManager::CoinsToExchangeTxt,
                       &GameUiManager::CrystalsToGetTxt, &GameUiManager::CrystalsToSpendTxt})
      ui->*field = MakeText("text");

    // Centres 300 apart and buttons 200 wide leave gaps of 100, so no button covers its neighbour.
    GameObject* canvas = ui::CreateCanvas("Canvas");
    fire = AddButton<FireBtn>(canvas, "Beam", -600);
    rage = AddButton<AbilityButton>(canvas, "Rage", -300);
    jump = AddButton<JumpBtn>(canvas, "Jump", 0);
    drone = AddButton<DroneAbility>(canvas, "Drone", 300);
    morph = AddButton<TransformAbility>(canvas, "Morph", 600);
    // These are the three buttons the lock tests look at. The drone's and the transformation's
    // buttons are not linked here.
    gm->BeamBtn = fire->_Btn;
    gm->RageBtn = rage->_Btn;
    gm->JumpBtn = jump->_Btn;

    // Created switched off so that the fields below are filled in before the creature goes live in
    // Play().
    GameObject* c = GameObject::Create("Creature", nullptr, false);
    c->setTag("Player");
    rb = c->AddComponent<Rigidbody>();
    rb->setMass(1000);
    rb->setFreezeRotation(true);
    // The fixture puts no floor under the creature, so gravity would pull it down through the many
    // seconds a test plays.
    rb->setUseGravity(false);
    c->AddComponent<CapsuleCollider>();
    contact = c->AddComponent<BoxCollider>(Vector3{2, 2, 2});
    contact->setIsTrigger(true);
    xp = c->AddComponent<xpAnimal>();
    xp->IsPlayer = true;
    anim = c->AddComponent<Animator>();
    anim->LoadController("creature");
    pc = c->AddComponent<PlayerController>();
    pc->cam = &GameObject::Create("cam")->transform();
    pc->_anim = anim;
    pc->_hitBox = GameObject::Create("HitBox", &c->transform(), false);
    pc->_abilityDamageBox = GameObject::Create("AbilityDamageBox", &c->transform(), false);
    pa = c->AddComponent<PlayerAbilities>();
    pa->_ownBox = contact;
    pa->BeamStartDelay = 0.4f;
    for (const char* n : {"BeamFx", "BeamDamage"}) pa->fireCollider.push_back(GameObject::Create(n, &c->transform(), false));
    for (const char* n : {"BoosterL", "BoosterR"}) pa->_runBoosters.push_back(GameObject::Create(n, &c->transform(), false));
    creature = c;
  }

  // T needs the members _fill and _Btn and a method Fire(). The text and fill share the button's
  // object with the component.
  template <class T>
  T* AddButton(GameObject* canvas, const char* name, float x) {
    Button* b = ui::AddButton(canvas, name, ui::Place::Centre({x, 0}, {200, 200}), name, {});
    Image* fill = ui::AddImage(b->gameObject(), "Fill", ui::Place::Fill(), nullptr);
    fill->type = Image::Type::Filled;
    auto* t = b->gameObject()->AddComponent<T>();
    t->_fill = fill;
    t->_Btn = b;
    // Captures the pointer by value because t ends with this call. Button and component sit on one
    // GameObject, so the subscription does not outlive its target there.
    b->onClick.Subscribe([t] { t->Fire(); });
    return t;
  }

  // Managers on, play running, the creature in the scene.
  void Play() {
    Activate();
    creature->SetActive(true);
    // The same three flags go off again when an ability offer opens, which the cooldown tests
    // check.
    gm->GameStart = true;
    gm->_canmove = true;
    timer->_timeStart = true;
    timer->_totalTime = 1000;
    // One frame lets the new components start, which is when the charge counters get their text.
    app.frames(1);
  }
  // A null handle counts as not active, so an EXPECT_FALSE on this also passes when the object
  // does not exist.
  bool active(const Handle<GameObject>& g) const { return g && g->activeSelf(); }
  // Seconds until `done` holds, stepping frames (at most `limit` seconds).
  double SecondsUntil(const std::function<bool()>& done, double limit = 30) {
    // Gives 0 if the condition already holds. On a timeout it gives a value at or just past the
    // limit, so a caller has to compare the result to notice it.
    double t = 0;
    while (!done() && t < limit) {
      app.frames(1);
      t += TestApp::kFrame;
    }
    return t;
  }

  std::optional<InputInjector> input;
  // Plain pointers to components in the scene, set in SetUp. They own nothing and must not be used
  // after their GameObject is destroyed.
  FireBtn* fire = nullptr;
  AbilityButton* rage = nullptr;
  JumpBtn* jump = nullptr;
  DroneAbility* drone = nullptr;
  TransformAbility* morph = nullptr;
  GameObject* creature = nullptr;
  Rigidbody* rb = nullptr;
  BoxCollider* contact = nullptr;
  xpAnimal* xp = nullptr;
  Animator* anim = nullptr;
  PlayerController* pc = nullptr;
  PlayerAbilities* pa = nullptr;
};

}  // namespace gs::test
