/*
 * Builds the menu's side features: the prize wheel, the house adverts, the skin shop with its own
 * 3D stage, and the avatar picker. Build makes one root object that carries some of the managers,
 * then adds a feature only where the caller supplied a place for it. Each builder creates its
 * widgets, wires them into the fields of the component that runs them, and connects the buttons
 * back to that component. Those callbacks hold Handles and test them before use. The wheel, shop
 * and avatar panels start hidden and are opened from the menu.
 */
#include "scenes/menu/MenuExtras.h"

#include <cmath>
#include <memory>

#include "ads/RewardedAdManager.h"
#include "ads/Tovi_CustomAdManager.h"
#include "ads/Tovi_CustomIconAdManager.h"
#include "core/Keys.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/hub/Report.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiTween.h"
#include "progression/AvatarsSel.h"
#include "progression/SaveScreenshot.h"
#include "progression/SelectionManager.h"
#include "progression/SkinWearer.h"
#include "scenes/SkinMaterials.h"
#include "progression/SpinManager.h"
#include "progression/SpinWheel.h"
#include "progression/SpinWheelArrow.h"
#include "content/Pictures.h"
#include "content/ContentLoader.h"
#include "scenes/play/CreatureBuilder.h"
#include "scenes/CanvasFit.h"
#include "scenes/play/PlayLayout.h"
#include "engine/ui/StringTable.h"

namespace gs {

namespace {

using ui::Place;

const Color kDim = Color::Hex(0x0B132B, 0.85f);
const Color kCard = Color::Hex(0x1D3557);
const Color kGood = Color::Hex(0x2A9D8F);
const Color kGold = Color::Hex(0xE9C46A);
const Color kBlue = Color::Hex(0x2F6FE0);
const Color kRed = Color::Hex(0xB3202C);  // white reads on it at 4.5:1

// Adds a source of its own for one clip, so sounds on the same host do not share a clip field.
AudioSource* Sound(GameObject* host, gs::Sound s) {
  auto* a = host->AddComponent<AudioSource>();
  a->clip = AudioLibrary::Get(s);
  return a;
}


// A notice that pops in and stays until its OK is pressed.
GameObject* Notice(GameObject* parent, const char* name, const std::string& text, Color color) {
  Image* back = ui::AddPanel(parent, name, Place::Centre({0, 0}, {760, 300}), color);
  GameObject* n = back->gameObject();
  ui::AddText(n, "Text", Place::Top({0, -30}, {700, 140}), text, 52);
  Handle<GameObject> self = n;
  ui::AddButton(n, "Ok", Place::Bottom({0, 24}, {260, 110}), T("extras.ok"), [self] { SetActive(self, false); }, kGood, 44);
  auto* pop = n->AddComponent<UiTween>();
  pop->kind = UiTween::Kind::ScalePulse;
  // A pulse there and back ends where it starts: at full size, so the notice rests whole.
  pop->fromScale = {1, 1, 1};
  pop->toScale = {1.12f, 1.12f, 1};
  pop->ease = UiTween::Ease::OutBack;
  pop->duration = 0.3f;
  n->SetActive(false);
  return n;
}

// Converts a table entry to the wheel's record: the key becomes prefsValue and the weight becomes
// priority. The name is looked up under the extras.prize prefix, so a new prize needs a string as
// well as a table row.
Tovi_Reward RewardOf(const SpinPrizeDef& p) {
  Tovi_Reward r;
  r._name = T("extras.prize." + p.name);
  r.value = p.value;
  r._sp = Pictures::Get(p.picture);
  r.addValue = p.addValue;
  r.prefsValue = p.key;
  r.priority = p.weight;
  return r;
}

EasingCurve CurveOf(const std::vector<Vector2>& keys) { return EasingCurve{keys}; }

// The wheel: a face of wedges, a picture and a label per prize, a peg between prizes that
// the pointer ticks against.
SpinWheel* BuildWheel(GameObject* panel, const SpinTable& t, AudioSource* click, AudioSource* reward) {
  // This one count sets the wedges, labels, pictures and pegs alike. The table needs at least one
  // prize, since the count divides 360.
  const int n = static_cast<int>(t.prizes.size());
  // Whole-number division: 8 prizes give wedges of 45 degrees. A count that divides 360 evenly
  // closes the circle exactly.
  const float each = static_cast<float>(360 / n);
  const float radius = 330;
  GameObject* holder = ui::AddNode(panel, "WheelHolder", Place::Centre({-330, -40}, {2 * radius, 2 * radius}));
  Image* face = ui::AddImage(holder, "Wheel", Place::Fill(), Pictures::WheelFace(n, each));
  auto* wheel = face->gameObject()->AddComponent<SpinWheel>();
  // Prize order is wedge order: entry i belongs to segment i below.
  for (const SpinPrizeDef& p : t.prizes) wheel->prize.push_back(RewardOf(p));
  for (const auto& c : t.curves) wheel->animationCurves.push_back(CurveOf(c));
  for (int i = 0; i < n; ++i) {
    // Segment i sits i wedges clockwise from the top, so turning by i wedges brings it up.
    const float a = (90.0f - each * static_cast<float>(i)) * 0.0174533f;
    // With 8 prizes, segment 2 has an angle of 90 - 90 = 0 degrees, the right-hand side, and sits
    // 0.62 * 330, about 205, from the hub.
    GameObject* seg = ui::AddNode(face->gameObject(), "Segment" + std::to_string(i),
                                  Place::Centre({std::cos(a) * radius * 0.62f, std::sin(a) * radius * 0.62f}, {170, 200}));
    // Works out to -each * i: the segment turns by the same angle it has moved round, so its top
    // faces the rim. Segment 2 of 8 is turned by -90.
    seg->transform().SetLocalEulerAngles({0, 0, 90.0f - each * static_cast<float>(i) - 90.0f});
    // The label toward the rim, where the wedge is widest; the picture toward the hub, small
    // enough that neighbouring wedges' pictures stay apart.
    Text* label = ui::AddText(seg, "Label", Place::Top({0, 0}, {180, 70}), "", 30);
    PlayLayout::Legible(label);
    Image* pic = ui::AddImage(seg, "Picture", Place::Bottom({0, 10}, {90, 90}), nullptr);
    pic->preserveAspect = true;
    // Both lists grow once per segment, so index i is the picture and the label of prize i.
    wheel->_rewardSprites.push_back(pic);
    wheel->_rewardTexts.push_back(label);
    // Half a wedge further on, which is the border between segments i and i + 1; with 8 prizes the
    // first peg is at 67.5 degrees.
    const float b = (90.0f - each * (static_cast<float>(i) + 0.5f)) * 0.0174533f;
    // Pegs are children of the face and turn with it, while the pointer hangs on the holder and
    // stays still.
    Image* peg = ui::AddImage(face->gameObject(), "Peg" + std::to_string(i),
                              Place::Centre({std::cos(b) * radius * 0.93f, std::sin(b) * radius * 0.93f}, {26, 26}),
                              Sprite::Named("circle"), Color::Hex(0xF1FAEE));
    peg->gameObject()->setTag("SpinSound");
    auto* pc = peg->gameObject()->AddComponent<Collider2D>();
    pc->shape = Collider2D::Shape::Circle;
  }
  // The pointer above the wheel.
  Image* arrow =
      ui::AddImage(holder, "Pointer", Place::Centre({0, radius + 10}, {70, 90}), Sprite::Named("marker_arrow"), kRed);
  arrow->transform().SetLocalEulerAngles({0, 0, 180});
  auto* tick = arrow->gameObject()->AddComponent<SpinWheelArrow>();
  tick->clickSound = click;
  auto* tc = arrow->gameObject()->AddComponent<Collider2D>();
  tc->size = {20, 40};
  tc->offset = {0, 20};
  wheel->rewardSound = reward;
  return wheel;
}

// Puts the wheel, its three spin buttons, the countdown and the prize notice on a canvas of their
// own, then hangs the opening button on the menu. SpinManager sits on the root and not on the
// panel, so hiding the panel does not deactivate it; the menu button's timer and pulse belong to
// it too.
void BuildSpin(const MenuExtrasParts& p, const SpinTable& t, GameObject* root) {
  GameObject* extras = ui::CreateCanvas("SpinCanvas", 30);
  CanvasFit::Apply(extras);
  Image* dim = ui::AddPanel(extras, "SpinPanel", Place::Fill(), kDim);
  GameObject* panel = dim->gameObject();
  AudioSource* click = Sound(root, Sound::Click);
  AudioSource* reward = Sound(root, Sound::LevelUp);
  ui::AddText(panel, "Title", Place::Top({380, -60}, {900, 110}), T("extras.prize_wheel"), 84, TextAnchor::MiddleCenter, kGold);
  SpinWheel* wheel = BuildWheel(panel, t, click, reward);

  auto* mgr = root->AddComponent<SpinManager>();
  // The table gives seconds and the manager takes milliseconds: 3600 becomes 3600000.
  mgr->TimeToOpen = static_cast<float>(t.cooldownSeconds * 1000.0);
  mgr->_spinWheel = wheel;
  mgr->_spinPanel = panel;
  mgr->clickSound = click;
  // Copied into the callbacks that drive the manager; each tests it before calling, so a press
  // after the manager is gone does nothing.
  Handle<SpinManager> m = mgr;
  GameObject* side = ui::AddNode(panel, "Buttons", Place::Right({-160, -40}, {520, 620}));
  mgr->FreeSpinBtn = ui::AddButton(side, "FreeSpin", Place::Top({0, 0}, {480, 140}), T("extras.free_spin"),
                                   [m] { if (m) m->UseFreeSpin(); }, kGood, 56)->gameObject();
  mgr->SpinBtn = ui::AddButton(side, "PaidSpin", Place::Top({0, -170}, {480, 140}), T("extras.spin_100"),
                               [m] { if (m) m->UsePaidSpin(); }, kGold, 56)->gameObject();
  ui::AddImage(mgr->SpinBtn.get(), "Coin", Place::Right({-30, 0}, {80, 80}), Pictures::Get("coin"));
  mgr->timeText = ui::AddText(side, "Countdown", Place::Top({0, -330}, {480, 70}), "", 44);
  // A rewarded advertisement watched to its end grants a free spin (reward 10).
  mgr->AdSpinBtn = ui::AddButton(side, "AdSpin", Place::Top({0, -420}, {480, 140}), T("extras.watch_ad_spin"), [] {
    // Looked up at press time, so a missing ad manager makes the button do nothing.
    if (RewardedAdManager::instance) RewardedAdManager::instance->ShowRewardedAd(10);
  }, kBlue, 48)->gameObject();
  ui::AddButton(panel, "Close", Place::TopRight({-70, -60}, {120, 120}), T("extras.x"), [m] { if (m) m->CloseSpinPanel(); }, kRed,
                64);
  // The prize notice.
  Image* notice = ui::AddPanel(panel, "RewardPanel", Place::Centre({-330, -40}, {720, 520}), kCard);
  // The wheel receives the notice with its empty picture and text; the Collect button only hides
  // the notice and grants nothing itself.
  wheel->rewardPanel = notice->gameObject();
  ui::AddText(notice->gameObject(), "Won", Place::Top({0, -20}, {680, 80}), T("extras.you_won"), 60, TextAnchor::MiddleCenter, kGold);
  wheel->rewardPanelsprite = ui::AddImage(notice->gameObject(), "Picture", Place::Centre({0, 50}, {140, 140}), nullptr);
  wheel->rewardPaneltext = ui::AddText(notice->gameObject(), "Prize", Place::Centre({0, -70}, {680, 80}), "", 56);
  Handle<GameObject> noticeH = notice->gameObject();
  ui::AddButton(notice->gameObject(), "Collect", Place::Bottom({0, 24}, {300, 100}), T("extras.collect"),
                [noticeH] { SetActive(noticeH, false); }, kGood, 48);
  notice->gameObject()->SetActive(false);
  wheel->notEnoughCoins = Notice(panel, "NotEnoughCoins", T("extras.not_enough_coins_a_spin_costs_100").c_str(), kRed);
  // Over the wheel, clear of the spin buttons on any screen shape.
  wheel->notEnoughCoins->GetComponent<RectTransform>()->anchoredPosition = {-330, -40};
  // Hidden last, once its widgets are built and wired; the menu's button asks the manager to open
  // it.
  panel->SetActive(false);

  // The menu's button: the countdown under it, pulsing while a free spin waits.
  Button* open = ui::AddButton(p.buttons, "Spin", Place::Centre({}, {300, 150}), T("extras.spin"), [m] { if (m) m->OpenSpinPanel(); },
                               Color::Hex(0xC2410C), 56);
  mgr->MainTimeTxt = ui::AddText(open->gameObject(), "Timer", Place::Bottom({0, -50}, {340, 50}), "", 36,
                                 TextAnchor::MiddleCenter, Color{1, 235.0f / 255.0f, 4.0f / 255.0f, 1});
  PlayLayout::Legible(mgr->MainTimeTxt.get());  // yellow or green as the wheel says, on any backdrop
  auto* pulse = open->gameObject()->AddComponent<UiTween>();
  pulse->loop = UiTween::Loop::PingPong;
  pulse->toScale = {1.08f, 1.08f, 1};
  pulse->duration = 0.6f;
  mgr->TimeAnimator = pulse;
}

// Makes two adverts from one promo table: a banner that rotates through the games and a single
// icon. Each has its own data list, because the pictures and the colour stored beside them differ
// while the name and package id are the same.
void BuildHouseAds(const MenuExtrasParts& p, const PromoTable& t) {
  auto data = std::make_shared<Tovi_CustomAdData>();
  for (const PromoGameDef& g : t.games)
    data->_ads.push_back({T("promo.game." + g.name), g.packageId, Pictures::Banner(g.motif, g.color, g.accent), g.color});
  // The rotating banner, bottom left.
  Image* frame = ui::AddPanel(p.canvas, "HouseBanner", Place::BottomLeft({80, 80}, {520, 300}), kCard);
  GameObject* b = frame->gameObject();
  auto* ad = b->AddComponent<Tovi_CustomAdManager>();
  ad->AdImg = ui::AddImage(b, "Picture", Place::Top({0, -16}, {488, 200}), nullptr);
  // Starts fully transparent over the same rectangle as the current picture, so the fade reveals
  // the next one on top of it.
  ad->NextImg = ui::AddImage(b, "Next", Place::Top({0, -16}, {488, 200}), nullptr, Color(1, 1, 1, 0));
  auto* slide = ad->NextImg->gameObject()->AddComponent<UiTween>();
  slide->kind = UiTween::Kind::Fade;
  slide->fromAlpha = 0;
  slide->toAlpha = 1;
  // The fade waits to be started; playing on enable would fade in an image that has no picture
  // yet.
  slide->playOnEnable = false;
  slide->duration = t.bannerTransition;
  ad->_nextAnim = slide;
  ad->NameBG = ui::AddPanel(b, "NameBack", Place::Bottom({0, 12}, {488, 70}), Color::white());
  ad->NameText = ui::AddText(b, "Name", Place::Bottom({-40, 12}, {400, 70}), "", 44);
  ad->_outline = ad->NameText->gameObject()->AddComponent<Outline>();
  ad->AdIcon = ui::AddImage(b, "Play", Place::BottomRight({-20, 20}, {56, 56}), Sprite::Named("circle"));
  PlayLayout::Legible(ui::AddText(b, "Tag", Place::TopLeft({8, -8}, {240, 40}), T("extras.ad"), 28, TextAnchor::MiddleLeft, kGold));
  // Called after the widget fields are set. bannerTransition goes to both the tween and the
  // manager, so the two work with the same fade time.
  ad->Configure(data, t.bannerWait, t.bannerTransition);
  Handle<Tovi_CustomAdManager> adH = ad;
  auto* tap = b->AddComponent<Button>();
  tap->onClick.Subscribe([adH] { if (adH) adH->OpenAd(); });

  // The house icon, right edge.
  auto icons = std::make_shared<Tovi_CustomAdData>();
  for (const PromoGameDef& g : t.games)
    icons->_ads.push_back({T("promo.game." + g.name), g.packageId, Pictures::Icon(g.motif, g.color, g.accent), g.accent});
  // A fully transparent panel serves as the tap area; the picture and badge are its children.
  Image* holder = ui::AddPanel(p.canvas, "HouseIcon", Place::Right({-80, -60}, {180, 180}), Color(0, 0, 0, 0));
  auto* icon = holder->gameObject()->AddComponent<Tovi_CustomIconAdManager>();
  icon->_AdsData = icons;
  icon->_i = t.iconIndex;
  icon->AdImg = ui::AddImage(holder->gameObject(), "Picture", Place::Fill(8), nullptr);
  icon->AdIcon = ui::AddImage(holder->gameObject(), "Badge", Place::TopRight({10, 10}, {50, 50}), Sprite::Named("circle"));
  Handle<Tovi_CustomIconAdManager> iconH = icon;
  holder->gameObject()->AddComponent<Button>()->onClick.Subscribe([iconH] { if (iconH) iconH->OpenAd(); });
}

// The skin stage: the faction's first creature on a lit plinth, away from the menu's own
// stage, with a close-up rig and the menu's rig.
GameObject* BuildSkinStage(const GameContent& c, Handle<VirtualCamera>& menuCam, Handle<VirtualCamera>& closeCam) {
  // Makes a camera only if the scene has none, so a second main camera does not compete with an
  // existing one.
  if (!Camera::main()) {
    GameObject* cam = GameObject::Create("MainCamera");
    cam->setTag("MainCamera");
    cam->AddComponent<Camera>()->fieldOfView = 40;
  }
  GameObject* stage = GameObject::Create("SkinStage");
  stage->transform().SetPosition({200, 0, 0});
  GameObject* light = GameObject::Create("StageLight", &stage->transform());
  light->transform().SetRotation(Quaternion::Euler(40, -30, 0));
  light->AddComponent<Light>()->intensity = 1.1f;
  GameObject* plinth = GameObject::Create("Plinth", &stage->transform());
  plinth->transform().SetLocalScale({6, 0.4f, 6});
  plinth->AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cylinder), Material::Create(Color::Hex(0x2B2D42)));
  // Any saved value other than 0 means faction 1, so a stray number cannot index past the second
  // faction; the roster must have both.
  const int faction = Prefs::GetInt(Keys::PlayerType, 0) == 0 ? 0 : 1;
  const auto& creatures = c.roster.factions[static_cast<size_t>(faction)].creatures;
  GameObject* model = nullptr;
  // An empty faction leaves the model null: the stage and cameras still exist, and the shop gets
  // no creature to dress.
  if (!creatures.empty()) {
    model = CreatureBuilder::BuildDisplayModel(creatures.front(), &stage->transform());
    model->transform().SetLocalPosition({0, 0.4f, 0});
    model->transform().SetLocalRotation(Quaternion::Euler(0, 200, 0));
  }
  // Camera offsets scale with the creature, so tall and short ones are framed alike; 3 is used
  // when there is no creature.
  const float h = creatures.empty() ? 3 : CreatureBuilder::ModelHeight(creatures.front());
  // Both rigs follow the stage, not the model, so they work without a creature. For a height of 2
  // they aim 1.1 above the stage's origin.
  auto rig = [&](const char* name, Vector3 offset, int priority) {
    GameObject* g = GameObject::Create(name);
    auto* v = g->AddComponent<VirtualCamera>();
    v->follow = &stage->transform();
    v->lookAt = &stage->transform();
    v->followOffset = offset;
    v->lookAtOffset = {0, h * 0.55f, 0};
    v->lens.fieldOfView = 40;
    v->SetPriority(priority);
    return v;
  };
  // With h = 2 the menu rig stands 6 up and 18 back; the close one is 1.8 up, 5.2 back and 1.2 to
  // the side. The Handles go out through the reference parameters, for the shop to use.
  menuCam = rig("MenuCam", {0, h * 3, -h * 9}, 12);
  closeCam = rig("SelectionCam", {-h * 0.6f, h * 0.9f, -h * 2.6f}, 8);
  return model;
}

// Builds the stage first, because the shop needs its model and both cameras. The shop component
// sits on its own panel, which is hidden before the component is added and its fields are filled
// in.
void BuildSkins(const MenuExtrasParts& p, const GameContent& c, GameObject* root) {
  Handle<VirtualCamera> menuCam, closeCam;
  GameObject* model = BuildSkinStage(c, menuCam, closeCam);
  GameObject* canvas = ui::CreateCanvas("SkinCanvas", 25);
  CanvasFit::Apply(canvas);
  GameObject* panel = ui::AddNode(canvas, "SkinPanel", Place::Fill());
  panel->SetActive(false);
  auto* shop = panel->AddComponent<SelectionManager>();
  // One list serves both the shop and the creature on the stage, so a skin number means the same
  // material in each.
  const SkinList skins = MakeSkinMaterials(c.skins);
  shop->_character = *skins;
  // Filled in table order, so Price[i] is the price of material i.
  for (const SkinDef& s : c.skins.skins) shop->Price.push_back(s.price);
  shop->_skin = model;
  if (model) model->AddComponent<SkinWearer>()->skins = skins;
  shop->MenuCam = menuCam;
  shop->SelectionCam = closeCam;
  shop->menuPanel = p.menuPanel;
  shop->SelectionPanel = panel;
  Handle<SelectionManager> s = shop;
  PlayLayout::Legible(ui::AddText(panel, "Title", Place::Top({0, -50}, {900, 110}), T("extras.skins"), 84, TextAnchor::MiddleCenter, kGold));
  ui::AddButton(panel, "Prev", Place::Left({120, 0}, {160, 160}), "<", [s] { if (s) s->PreCar(); }, kBlue, 90);
  ui::AddButton(panel, "Next", Place::Right({-120, 0}, {160, 160}), ">", [s] { if (s) s->NextCar(); }, kBlue, 90);
  GameObject* bar = ui::AddPanel(panel, "Bar", Place::Bottom({0, 60}, {1100, 170}), Color::Hex(0x1D3557, 0.9f))->gameObject();
  shop->_PriceText = ui::AddText(bar, "Price", Place::Left({40, 0}, {300, 100}), "", 60, TextAnchor::MiddleLeft, kGold);
  // Buy, Wear and Worn occupy the same rectangle, so they would overlap if more than one were
  // active.
  shop->BuyBtn = ui::AddButton(bar, "Buy", Place::Centre({60, 0}, {300, 130}), T("extras.buy"), [s] { if (s) s->Buy(); }, kGood, 56)
                     ->gameObject();
  shop->selectbtn = ui::AddButton(bar, "Wear", Place::Centre({60, 0}, {300, 130}), T("extras.wear"),
                                  [s] { if (s) s->OnSelectPlayer(); }, kBlue, 56)->gameObject();
  // The worn skin is marked by a tick and a word, not by colour alone.
  shop->_selected = ui::AddText(bar, "Worn", Place::Centre({60, 0}, {300, 130}), T("extras.worn"), 56,
                                TextAnchor::MiddleCenter, Color::Hex(0x80ED99))->gameObject();
  // Which of buy, wear and the badge shows is the shop's to say (updateStats).
  shop->BuyBtn->SetActive(false);
  shop->selectbtn->SetActive(false);
  ui::AddImage(bar, "Coin", Place::Right({-230, 0}, {80, 80}), Pictures::Get("coin"));
  shop->T_Coins = ui::AddText(bar, "Coins", Place::Right({-40, 0}, {180, 100}), "", 52, TextAnchor::MiddleRight, kGold);
  ui::AddButton(panel, "Back", Place::TopLeft({60, -60}, {220, 110}), T("extras.back"), [s] { if (s) s->BackBtn(0); }, kRed, 48);
  shop->nocashD = Notice(panel, "NotEnoughCoins", T("extras.not_enough_coins").c_str(), kRed);
  shop->unlockedD = Notice(panel, "Bought", T("extras.skin_unlocked").c_str(), kGood);
  Handle<GameObject> panelH = panel;
  ui::AddButton(p.buttons, "Skins", Place::Centre({}, {300, 150}), T("extras.skins"),
                [panelH, s] {
                  // The panel is activated before the shop is told to open, so the component is on
                  // an active panel when OpenSkinsPanel runs.
                  SetActive(panelH, true);
                  if (s) s->OpenSkinsPanel();
                },
                Color::Hex(0x9B5DE5), 40);
  (void)root;
}

// Wires the picker to AvatarsSel on the root, which hiding the picker does not deactivate.
// Pictures, borders and callback ids all follow the table's order, so the id passed to
// SelectAvatar is a row number, and reordering the rows changes which face an id means.
void BuildAvatars(const MenuExtrasParts& p, const AvatarTable& t, GameObject* root) {
  auto* sel = root->AddComponent<AvatarsSel>();
  for (const std::string& pic : t.pictures) sel->Avatars.push_back(Pictures::Get(pic));
  GameObject* canvas = ui::CreateCanvas("AvatarCanvas", 26);
  CanvasFit::Apply(canvas);
  Image* dim = ui::AddPanel(canvas, "AvatarPanel", Place::Fill(), kDim);
  GameObject* panel = dim->gameObject();
  ui::AddText(panel, "Title", Place::Top({0, -60}, {900, 110}), T("extras.choose_your_face"), 72, TextAnchor::MiddleCenter, kGold);
  GameObject* grid = ui::AddGrid(panel, "Faces", Place::Centre({0, -20}, {1100, 560}), {240, 240}, {40, 40}, 4);
  Handle<AvatarsSel> h = sel;
  for (size_t i = 0; i < t.pictures.size(); ++i) {
    // Each cell's callback captures its own copy by value; the loop counter is gone by the time a
    // button is pressed.
    const int id = static_cast<int>(i);
    GameObject* cell = ui::AddNode(grid, "Face" + std::to_string(i), Place::Centre({}, {240, 240}));
    // The border fills the cell and the button is inset by 14, so a 14-unit rim of it shows around
    // the face.
    GameObject* border = ui::AddPanel(cell, "Border", Place::Fill(), t.frame)->gameObject();
    sel->avatarBorders.push_back(border);
    Button* b = ui::AddButton(cell, "Pick", Place::Fill(14), "", [h, id] { if (h) h->SelectAvatar(id); }, kCard);
    ui::AddImage(b->gameObject(), "Face", Place::Fill(8), Pictures::Get(t.pictures[i]));
  }
  Handle<GameObject> panelH = panel;
  ui::AddButton(panel, "Done", Place::Bottom({0, 60}, {320, 120}), T("extras.done"),
                [panelH, h] {
                  SetActive(panelH, false);
                  if (h) h->LoadStats();
                },
                kGood, 56);
  panel->SetActive(false);
  // The profile picture on the menu opens the picker.
  Button* face = ui::AddButton(p.profile, "ProfilePicture", Place::Fill(), "", [panelH] { SetActive(panelH, true); }, t.frame);
  sel->profileImage1 = ui::AddImage(face->gameObject(), "Picture", Place::Fill(8), nullptr);
}

}  // namespace

// Adds the saved spin, skin and avatar state to the report. The lambda captures nothing and reads
// its values when it runs, so it does not depend on the menu's objects being alive. Each call
// registers another provider, so one call is enough.
void MenuExtras::AddReport() {
  Report::AddProvider([](nlohmann::json& j) {
    // With nothing saved, the numbers are reported as 0 and the last use as an empty string.
    j["freeSpin"] = {{"hasFreeSpin", Prefs::GetInt(Keys::HasFreeSpin, 0)},
                     {"lastFreeSpinUsed", Prefs::GetString(Keys::LastFreeSpinUsed, "")}};
    j["lastPrize"] = SpinWheel::lastPrize();
    j["skin"] = Prefs::GetInt(Keys::SelectedSkin, 0);
    j["avatar"] = Prefs::GetInt(Keys::SelectedAvatar, 0);
  });
}

// Each place is optional: a null buttons, canvas or profile skips the features that hang on it.
// The buttons decide both the wheel and the shop, and the call order puts Spin before Skins.
void MenuExtras::Build(const MenuExtrasParts& p, const GameContent& c) {
  GameObject* root = GameObject::Create("MenuExtras");
  root->AddComponent<SaveScreenshot>();
  if (p.buttons) {
    BuildSpin(p, c.spin, root);
    BuildSkins(p, c, root);
  }
  if (p.canvas) BuildHouseAds(p, c.promos);
  if (p.profile) BuildAvatars(p, c.avatars, root);
}

}  // namespace gs
