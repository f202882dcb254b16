/*
 * Builds the play managers on one switched-off object and hands them to tests as plain pointers.
 * `SetUp` wires texts, currency and level points first; a test then calls `Activate`, so the
 * components wake with their references in place. GoogleTest makes a new fixture for each test,
 * but static counters live outside it.
 */
#pragma once
#include <gtest/gtest.h>

#include "arena/xpAnimal.h"
#include "creature/PlayerController.h"
#include "support/TestApp.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "play/GameManager.h"
#include "play/GameUiManager.h"
#include "play/LevelObjChecker.h"
#include "play/TimeManager.h"
#include "progression/CurrencyManager.h"

namespace gs::test {

// The managers of a play scene, wired by hand, without city or creatures.
class PlayFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* root = GameObject::Create("Managers", nullptr, false);
    gm = root->AddComponent<GameManager>();
    timer = root->AddComponent<TimeManager>();
    ui = root->AddComponent<GameUiManager>();
    currency = root->AddComponent<CurrencyManager>();
    currency->_coinsPref = "coins";
    currency->SetDefaults(500, 50);
    timer->mmText = MakeText("mm");
    timer->ssText = MakeText("ss");
    ui->TotalRewardTxt = MakeText("total");
    ui->LevelFailRewardTxt = MakeText("fail");
    ui->LoadingScreenPercentText = MakeText("percent");
    gm->pointslevel = {10, 25, 45, 70, 100};
    Prefs::SetInt("ModeToPlay", 2);  // neither level nor arena unless a test says so
  }
  // The text sits on an active object of its own, so it does not depend on the managers being
  // switched on.
  Handle<Text> MakeText(const std::string& name) {
    return GameObject::Create(name)->AddComponent<Text>();
  }
  void Activate() {
    GameObject::Find("Managers");
    gm->gameObject()->SetActive(true);
  }
  std::string text(const Handle<Text>& t) const { return t ? t->text : "<none>"; }

  TestApp app;
  GameManager* gm = nullptr;
  TimeManager* timer = nullptr;
  GameUiManager* ui = nullptr;
  CurrencyManager* currency = nullptr;
};

}  // namespace gs::test
