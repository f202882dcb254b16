/*
 * Tests three menu features that keep their state on disk: the skin shop, the avatar picker and
 * the screenshot key. Each fixture builds its component on an inactive object, fills in its
 * fields, activates it and runs frames through IoTest. Results are then read from Prefs, from the
 * scene objects or from the list of pending captures. Values meant to look like an earlier visit
 * are stored before the component is activated.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/Keys.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/hub/ScreenCapture.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "progression/AvatarsSel.h"
#include "progression/SaveScreenshot.h"
#include "progression/SelectionManager.h"
#include "engine/ui/UiLayout.h"
#include "support/IoFixture.h"

namespace gs {
namespace {

// The skin shop over a two-part model (body and eyes), with six skins at the given prices.
class SkinShopTest : public test::IoTest {
 protected:
  void SetUp() override {
    model = GameObject::Create("Model");
    // The two parts start with different materials, which lets a test tell the repainted body from
    // the untouched eyes.
    body = GameObject::Create("Body", &model->transform())
               ->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Box), Material::Create(Color::Hex(0x336633)));
    eyes = GameObject::Create("Eyes", &model->transform())
               ->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Sphere), Material::Create(Color::white()));
    panel = GameObject::Create("SkinPanel", nullptr, false);
    shop = panel->AddComponent<SelectionManager>();
    for (int i = 0; i < 6; ++i) shop->_character.push_back(Material::Create(Color(0.1f * i, 0.5f, 0.5f)));
    // Prices match _character by index. The first four cost nothing, and indices 4 and 5 are the
    // ones to buy.
    shop->Price = {0, 0, 0, 0, 300, 900};
    shop->_skin = model;
    // These start hidden, so finding one active later proves that the shop switched it on.
    for (auto* h : {&shop->selectbtn, &shop->BuyBtn, &shop->_selected, &shop->nocashD, &shop->unlockedD})
      *h = GameObject::Create("button", nullptr, false);
    shop->menuPanel = GameObject::Create("menu");
    shop->SelectionPanel = panel;
    shop->_PriceText = GameObject::Create("price")->AddComponent<Text>();
    shop->T_Coins = GameObject::Create("coins")->AddComponent<Text>();
    menuCam = GameObject::Create("menuCam")->AddComponent<VirtualCamera>();
    closeCam = GameObject::Create("closeCam")->AddComponent<VirtualCamera>();
    shop->MenuCam = menuCam;
    shop->SelectionCam = closeCam;
  }
  // The panel is activated first so that the shop component is live when OpenSkinsPanel runs; the
  // frames then let the change settle.
  void Open() {
    panel->SetActive(true);
    shop->OpenSkinsPanel();
    frame(2);
  }
  GameObject* model = nullptr;
  MeshRenderer *body = nullptr, *eyes = nullptr;
  GameObject* panel = nullptr;
  SelectionManager* shop = nullptr;
  VirtualCamera *menuCam = nullptr, *closeCam = nullptr;
};

TEST_F(SkinShopTest, AFreshInstallOwnsTheFirstFourAndWearsTheFirst) {
  Open();
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Prefs::GetInt(Keys::SkinOwned(k)), 1);
  EXPECT_EQ(Prefs::GetInt(Keys::SkinOwned(4)), 0);
  EXPECT_EQ(shop->CarNum, 0);
  EXPECT_EQ(body->material, shop->_character[0]);
  EXPECT_NE(eyes->material, shop->_character[0]) << "only the body colour takes the skin";
  EXPECT_FALSE(shop->menuPanel->activeSelf());
  // The camera in use gets 12. BackBtn later gives 12 to the menu camera and drops this one to 8.
  EXPECT_EQ(closeCam->priority(), 12);
  EXPECT_EQ(shop->T_Coins->text, "500") << "an absent balance reads 500 here";
}

TEST_F(SkinShopTest, PagingWrapsBothWays) {
  Open();
  // One step back from index 0 lands on 5, the last of six, whose price is 900. One step forward
  // returns to 0.
  shop->PreCar();
  EXPECT_EQ(shop->CarNum, 5);
  EXPECT_EQ(shop->_PriceText->text, "$ 900");
  EXPECT_TRUE(shop->BuyBtn->activeSelf());
  shop->NextCar();
  EXPECT_EQ(shop->CarNum, 0);
  EXPECT_TRUE(shop->_selected->activeSelf()) << "the worn skin is marked";
}

TEST_F(SkinShopTest, BuyingNeedsTheCoinsAndWearingIsStored) {
  Open();
  // Four steps from index 0 reach the first skin that has a price.
  for (int i = 0; i < 4; ++i) shop->NextCar();
  ASSERT_EQ(shop->CarNum, 4);
  shop->Buy();  // "coins" absent reads 100 here: below 300
  EXPECT_TRUE(shop->nocashD->activeSelf());
  EXPECT_EQ(Prefs::GetInt(Keys::SkinOwned(4)), 0);
  // Now the balance is present and covers the price: 350 - 300 leaves 50.
  Prefs::SetInt(Keys::CoinsFixed, 350);
  shop->Buy();
  EXPECT_EQ(Prefs::GetInt(Keys::SkinOwned(4)), 1);
  EXPECT_EQ(Prefs::GetInt(Keys::CoinsFixed), 50);
  EXPECT_TRUE(shop->unlockedD->activeSelf());
  EXPECT_TRUE(shop->selectbtn->activeSelf());
  // Buying only records ownership; this separate step stores the skin as the one worn.
  shop->OnSelectPlayer();
  EXPECT_EQ(Prefs::GetInt(Keys::SelectedSkin), 4);
  // Pages on to skin 5 without selecting it, so that leaving has a mere preview to undo.
  shop->NextCar();
  shop->BackBtn(0);
  EXPECT_EQ(shop->CarNum, 4) << "leaving puts the worn skin back on";
  EXPECT_EQ(body->material, shop->_character[4]);
  EXPECT_EQ(menuCam->priority(), 12);
  EXPECT_EQ(closeCam->priority(), 8);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(SkinShopTest, AStoredSkinOutsideTheListWearsTheFirst) {
  // Valid indices are 0 to 5, so 40 must not be used to look up a material.
  Prefs::SetInt(Keys::SelectedSkin, 40);
  Open();
  EXPECT_EQ(shop->CarNum, 0);
  EXPECT_EQ(body->material, shop->_character[0]);
}

class AvatarTest : public test::IoTest {
 protected:
  // Pictures and borders are added in pairs because a border is matched to its picture by index.
  // Any stored choice must be set before this call, which loads it.
  AvatarsSel* Make(int count) {
    GameObject* g = GameObject::Create("Avatars", nullptr, false);
    auto* a = g->AddComponent<AvatarsSel>();
    for (int i = 0; i < count; ++i) {
      a->Avatars.push_back(Sprite::Named("face" + std::to_string(i)));
      a->avatarBorders.push_back(GameObject::Create("border"));
    }
    a->profileImage1 = GameObject::Create("profile")->AddComponent<Image>();
    g->SetActive(true);
    frame(1);
    return a;
  }
};

TEST_F(AvatarTest, APickedPictureIsFramedStoredAndShownOnTheNextLoad) {
  AvatarsSel* a = Make(4);
  EXPECT_EQ(Prefs::GetInt(Keys::AvatarFirstTime), 2);
  EXPECT_EQ(a->profileImage1->sprite, a->Avatars[0]);
  a->SelectAvatar(2);
  EXPECT_EQ(Prefs::GetInt(Keys::SelectedAvatar), 2);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(a->avatarBorders[i]->activeSelf(), i == 2);
  EXPECT_EQ(a->profileImage1->sprite, a->Avatars[0]) << "the profile changes on the next load";
  // Called directly to stand in for the next load; it reads the stored choice and changes the
  // profile picture from 0 to 2.
  a->LoadStats();
  EXPECT_EQ(a->profileImage1->sprite, a->Avatars[2]);
}

TEST_F(AvatarTest, AStoredPictureOutsideTheListShowsTheFirst) {
  // Three pictures allow indices 0 to 2, so 9 falls back to 0.
  Prefs::SetInt(Keys::SelectedAvatar, 9);
  AvatarsSel* a = Make(3);
  EXPECT_EQ(AvatarsSel::selectedAvatar, 0);
  EXPECT_EQ(a->profileImage1->sprite, a->Avatars[0]);
}


}  // namespace
}  // namespace gs
namespace gs {
namespace {

class SaveScreenshotTest : public test::IoTest {
 protected:
  // The prefix is set before activation, and the frame lets the component check it and find its
  // next number before a test looks.
  SaveScreenshot* Start(const std::string& prefix = "screenshot_") {
    GameObject* g = GameObject::Create("Shots", nullptr, false);
    auto* s = g->AddComponent<SaveScreenshot>();
    s->screenFilePrefix = prefix;
    g->SetActive(true);
    frame(1);
    return s;
  }
  void PressC() {
    inject.TapKey(Key::C);
    // Gives the injected tap time to be seen and handled before the pending list is read.
    frame(2);
  }
};

TEST_F(SaveScreenshotTest, NumbersGoOnFromThePicturesAlreadyInTheFolder) {
  SaveScreenshot* s = Start();
  PressC();
  PressC();
  // Neither file exists on disk yet, so the second number cannot come from scanning the folder
  // again.
  ASSERT_EQ(ScreenCapture::pending().size(), 2u);
  EXPECT_EQ(ScreenCapture::pending()[0], s->folder() / "screenshot_0.png");
  EXPECT_EQ(ScreenCapture::pending()[1], s->folder() / "screenshot_1.png");
  // The window would write them; here the files are made by hand, as if a start had ended.
  for (const auto& f : ScreenCapture::Take()) std::ofstream(f) << "png";
  // Leaves a gap after 0 and 1. Numbering continues from the highest picture, 7 + 1 = 8, and does
  // not fill the gap; the name ending in "x" has no number and is ignored.
  std::ofstream(s->folder() / "screenshot_7.png") << "png";
  std::ofstream(s->folder() / "screenshot_x.png") << "not one of ours";
  SaveScreenshot* again = Start();
  EXPECT_EQ(again->nextId(), 8);
}

TEST_F(SaveScreenshotTest, APrefixThatCouldLeaveTheFolderIsReplaced) {
  // Covers a climb to a parent folder, a forward slash, an empty prefix and a backslash.
  for (const char* bad : {"../../escape_", "a/b", "", "..\\x"}) {
    SaveScreenshot* s = Start(bad);
    EXPECT_EQ(s->screenFilePrefix, "screenshot_") << bad;
  }
  EXPECT_TRUE(SaveScreenshot::IsSafePrefix("shot-1_"));
}

TEST_F(SaveScreenshotTest, CTypedIntoANameIsNotAScreenshot) {
  Start();
  InputField* field = ui::AddInputField(ui::CreateCanvas("c"), "Name", ui::Place::Centre({}, {400, 100}), "name");
  frame(1);
  // While the field is active, the key belongs to it. The same tap after deactivation does take a
  // picture, which shows that the focus was what held it back.
  field->ActivateInputField();
  PressC();
  EXPECT_TRUE(ScreenCapture::pending().empty());
  field->DeactivateInputField();
  PressC();
  EXPECT_EQ(ScreenCapture::pending().size(), 1u);
}

}  // namespace
}  // namespace gs
