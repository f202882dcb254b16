#include "scenes/OptionsPanel.h"

#include <string_view>

#include "ads/ConsentDialog.h"
#include "core/Controls.h"
#include "core/GameOptions.h"
#include "engine/hub/Report.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiLayout.h"
#include "progression/KeyBindingScreen.h"
#include "progression/OptionsScreen.h"
#include "scenes/menu/MenuParts.h"

namespace gs {

namespace {

using ui::Place;

// Every word the options screens show, in one place, under the names a string table
// would give them.
struct Line {
  std::string_view key, text;
};
constexpr Line kTexts[] = {
    {"options.title", "OPTIONS"},
    {"options.back", "BACK"},
    {"options.music", "MUSIC"},
    {"options.effects", "EFFECTS"},
    {"options.interface", "INTERFACE"},
    {"options.fullscreen", "FULLSCREEN"},
    {"options.vsync", "VSYNC"},
    {"options.frameCap", "FRAME CAP"},
    {"options.renderScale", "RENDER SCALE"},
    {"options.uiScale", "UI SCALE"},
    {"options.cameraShake", "CAMERA SHAKE"},
    {"options.pauseOnFocusLoss", "PAUSE ON FOCUS LOSS"},
    {"options.controls", "CONTROLS"},
    {"options.reset", "RESET PROGRESS"},
    {"options.ads", "AD CHOICES"},
    {"options.on", "ON"},
    {"options.off", "OFF"},
    {"options.noCap", "NONE"},
    {"reset.question", "Reset all progress?"},
    {"reset.lost",
     "You lose your coins and crystals, experience and rank, unlocked creatures and levels, power-ups and "
     "ability charges, skins, avatar, name and best arena score. Your options stay."},
    {"reset.yes", "RESET"},
    {"reset.no", "KEEP"},
    {"controls.title", "CONTROLS"},
    {"controls.keyboard", "KEYBOARD"},
    {"controls.pad", "CONTROLLER"},
    {"controls.defaults", "RESET TO DEFAULTS"},
    {"controls.press", "PRESS"},
    {"controls.also", "is also"},
    {"controls.hint", "Press a slot, then the key or button to use. Esc cancels."},
    {"controls.walk_up", "WALK FORWARD"},
    {"controls.walk_down", "WALK BACK"},
    {"controls.walk_left", "WALK LEFT"},
    {"controls.walk_right", "WALK RIGHT"},
    {"controls.look_left", "LOOK LEFT"},
    {"controls.look_right", "LOOK RIGHT"},
    {"controls.beam", "FIRE BEAM"},
    {"controls.rage", "RAGE RUN"},
    {"controls.jump", "JUMP"},
    {"controls.drone", "DRONE"},
    {"controls.transform", "TRANSFORM"},
    {"controls.pause", "PAUSE"},
    {"controls.back", "BACK (MENUS)"},
    {"controls.screenshot", "SCREENSHOT"},
    {"controls.fullscreen", "FULLSCREEN"},
};

std::string T(std::string_view key) {
  for (const Line& l : kTexts)
    if (l.key == key) return std::string(l.text);
  return std::string(key);
}

using namespace MenuStyle;  // the menu's look, over the menu and over the pause panel alike
const Color kTrack = Color::Hex(0x3A506B);

// Rows of the two columns: the top 100 units stay clear for the advertising banner.
constexpr float kColumnX = 460, kRowWidth = 820, kRowHeight = 96, kRowStep = 106, kFirstRowTop = -250;
constexpr float kLabelFont = 40;

GameObject* Row(GameObject* panel, const std::string& name, int column, int row) {
  const float x = column == 0 ? -kColumnX : kColumnX;
  const float y = kFirstRowTop - kRowStep * static_cast<float>(row) - kRowHeight / 2;
  GameObject* r = ui::AddNode(panel, name, Place::At({0.5f, 1}, {x, y}, {kRowWidth, kRowHeight}));
  ui::AddText(r, "Label", Place::Left({0, 0}, {420, kRowHeight}), T("options." + name), kLabelFont,
              TextAnchor::MiddleLeft);
  return r;
}

}  // namespace

void OptionsPanel::AddReport() {
  Report::AddProvider([](nlohmann::json& j) {
    const GameOptions::Values& v = GameOptions::values();
    j["options"] = {{"musicVolume", v.musicVolume},   {"effectsVolume", v.effectsVolume},
                    {"interfaceVolume", v.interfaceVolume}, {"fullscreen", v.fullscreen},
                    {"vsync", v.vsync},               {"frameCap", v.frameCap},
                    {"renderScale", v.renderScale},   {"uiScale", v.uiScale},
                    {"cameraShake", v.cameraShake},   {"pauseOnFocusLoss", v.pauseOnFocusLoss}};
    const UiSystem* ui = UiSystem::current();
    const Selectable* s = ui && ui->focus().ringVisible() ? ui->focus().focused() : nullptr;
    j["focus"] = s ? s->gameObject()->name() : "";
  });
}

OptionsPanelParts OptionsPanel::Build(GameObject* parent, std::function<void()> click) {
  OptionsPanelParts parts;
  GameObject* panel = ui::AddPanel(parent, "OptionsPanel", Place::Fill(), kBackdrop)->gameObject();
  parts.panel = panel;
  auto* screen = panel->AddComponent<OptionsScreen>();
  screen->clickSound = click;
  screen->onText = T("options.on");
  screen->offText = T("options.off");
  screen->noCapText = T("options.noCap");
  ui::AddText(panel, "Title", Place::Top({0, -110}, {900, 110}), T("options.title"), 84, TextAnchor::MiddleCenter, kGold);
  parts.back = ui::AddButton(panel, "OptionsBack", Place::TopLeft({80, -110}, {240, 110}), T("options.back"),
                             [h = Handle<GameObject>(panel), click] {
                               if (click) click();
                               SetActive(h, false);
                             },
                             kGrey);
  Handle<OptionsScreen> s = screen;

  auto slider = [&](const char* name, int row, Handle<Slider>& field, Handle<Text>& value) {
    GameObject* r = Row(panel, name, 0, row);
    Slider* sl = ui::AddSlider(r, "Slider", Place::Left({440, 0}, {270, 56}), kGold, kTrack);
    sl->focusFirst = row == 0;  // the screen opens on its first option
    sl->SetRange(0, 100);
    sl->wholeNumbers = true;
    field = sl;
    value = ui::AddText(r, "Value", Place::Left({730, 0}, {90, kRowHeight}), "100", kLabelFont, TextAnchor::MiddleRight);
  };
  slider("music", 0, screen->music, screen->musicValue);
  slider("effects", 1, screen->effects, screen->effectsValue);
  slider("interface", 2, screen->interfaceVolume, screen->interfaceValue);

  auto toggle = [&](const char* name, int column, int row, Handle<Toggle>& field, Handle<Text>& state) {
    GameObject* r = Row(panel, name, column, row);
    field = ui::AddToggle(r, "Toggle", Place::Left({440, 0}, {96, 96}), kTrack, kGold);
    state = ui::AddText(r, "State", Place::Left({556, 0}, {200, kRowHeight}), "", kLabelFont, TextAnchor::MiddleLeft);
  };
  toggle("fullscreen", 0, 3, screen->fullscreen, screen->fullscreenState);
  toggle("vsync", 0, 4, screen->vsync, screen->vsyncState);

  auto stepper = [&](const char* name, int column, int row, Handle<Text>& value, void (OptionsScreen::*step)(int)) {
    GameObject* r = Row(panel, name, column, row);
    ui::AddButton(r, "Less", Place::Left({440, 0}, {96, 96}), "<", [s, step] { if (s) (s.get()->*step)(-1); }, kBlue, 56);
    value = ui::AddText(r, "Value", Place::Left({546, 0}, {168, kRowHeight}), "", kLabelFont);
    ui::AddButton(r, "More", Place::Left({724, 0}, {96, 96}), ">", [s, step] { if (s) (s.get()->*step)(1); }, kBlue, 56);
  };
  stepper("frameCap", 0, 5, screen->frameCapValue, &OptionsScreen::StepFrameCap);
  stepper("renderScale", 0, 6, screen->renderScaleValue, &OptionsScreen::StepRenderScale);
  stepper("uiScale", 1, 0, screen->uiScaleValue, &OptionsScreen::StepUiScale);
  toggle("cameraShake", 1, 1, screen->cameraShake, screen->cameraShakeState);
  toggle("pauseOnFocusLoss", 1, 2, screen->pauseOnFocusLoss, screen->pauseOnFocusLossState);
  // Row 6 of the right column is kept for the language, once the game has a string table:
  // a stepper like the frame cap's over the table's languages, its key "language".

  auto wide = [&](const char* name, const char* text, int row, Color c, std::function<void()> onClick) {
    const float y = kFirstRowTop - kRowStep * static_cast<float>(row) - kRowHeight / 2;
    return ui::AddButton(panel, name, Place::At({0.5f, 1}, {kColumnX, y}, {kRowWidth, kRowHeight}), T(text),
                         std::move(onClick), c, 44);
  };

  Button* openControls = wide("OptionsControls", "options.controls", 3, kBlue, {});
  // RESET PROGRESS under it, then the advertising question asked again.
  wide("OptionsReset", "options.reset", 4, kHot, [s] { if (s) s->AskReset(); });
  wide("OptionsAds", "options.ads", 5, kGrey, [click] {
    if (click) click();
    ConsentDialog::Open();
  });

  // The controls page, over the options (so built after all of them).
  GameObject* controls = ui::AddPanel(panel, "ControlsPanel", Place::Fill(), kBackdrop)->gameObject();
  parts.controls = controls;
  screen->controls = controls;
  openControls->onClick.Subscribe([h = Handle<GameObject>(controls), click] {
    if (click) click();
    SetActive(h, true);
  });
  ui::AddText(controls, "Title", Place::Top({0, -110}, {900, 110}), T("controls.title"), 84, TextAnchor::MiddleCenter,
              kGold);
  parts.controlsBack = ui::AddButton(controls, "ControlsBack", Place::TopLeft({80, -110}, {240, 110}), T("options.back"),
                                     [h = Handle<GameObject>(controls), click] {
                                       if (click) click();
                                       SetActive(h, false);
                                     },
                                     kGrey);
  auto* binder = controls->AddComponent<KeyBindingScreen>();
  binder->clickSound = click;
  binder->pressText = T("controls.press");
  binder->alsoText = T("controls.also");
  binder->hintText = T("controls.hint");
  for (size_t i = 0; i < Controls::kActions; ++i)
    binder->actionNames[i] = T("controls." + std::string(Controls::info(static_cast<Action>(i)).id));
  Handle<KeyBindingScreen> bh = binder;
  GameObject* keysPage = ui::AddNode(controls, "KeysPage", Place::Fill());
  GameObject* padPage = ui::AddNode(controls, "PadPage", Place::Fill());
  padPage->SetActive(false);
  auto tab = [&](const char* name, const char* text, float x, GameObject* show, GameObject* hide) {
    ui::AddButton(controls, name, Place::Top({x, -236}, {420, 96}), T(text),
                  [sh = Handle<GameObject>(show), hh = Handle<GameObject>(hide), click] {
                    if (click) click();
                    SetActive(hh, false);
                    SetActive(sh, true);
                  },
                  kBlue, 40);
  };
  tab("KeysTab", "controls.keyboard", -230, keysPage, padPage);
  tab("PadTab", "controls.pad", 230, padPage, keysPage);

  auto cell = [&](GameObject* page, Action a, int index, int slotsShown) {
    const int column = index % 3, row = index / 3;
    const float x = -600.0f + 600.0f * static_cast<float>(column);
    const float y = -350.0f - 104.0f * static_cast<float>(row) - 48.0f;
    const Controls::Info& info = Controls::info(a);
    GameObject* c = ui::AddNode(page, std::string(info.id), Place::At({0.5f, 1}, {x, y}, {560, 96}));
    ui::AddText(c, "Label", Place::Left({0, 0}, {240, 96}), T("controls." + std::string(info.id)), 30,
                TextAnchor::MiddleLeft);
    for (int k = 0; k < slotsShown; ++k) {
      const int slot = slotsShown == 1 ? KeyBindingScreen::kPadSlot : k;
      const size_t at = binder->slots.size();
      Button* b = ui::AddButton(c, "Slot" + std::to_string(slot), Place::Left({250.0f + 160.0f * k, 0}, {150, 96}), "",
                                [bh, at] { if (bh) bh->Listen(at); }, kCard, 28);
      b->focusFirst = index == 0 && k == 0;  // a page opens on its first slot
      binder->slots.push_back({a, slot, b, b->transform().Find("Label")->gameObject()->GetComponent<Text>()});
    }
  };
  int keyed = 0, padded = 0;
  for (size_t i = 0; i < Controls::kActions; ++i) {
    const Action a = static_cast<Action>(i);
    cell(keysPage, a, keyed++, Controls::kKeySlots);
    if (Controls::info(a).padBindable) cell(padPage, a, padded++, 1);
  }
  binder->clashLine = ui::AddText(controls, "ClashLine", Place::BottomLeft({80, 64}, {1200, 96}), "", 34,
                                  TextAnchor::MiddleLeft);
  ui::AddButton(controls, "DefaultControls", Place::BottomRight({-80, 64}, {520, 96}), T("controls.defaults"),
                [bh] { if (bh) bh->ResetDefaults(); }, kHot, 40);
  controls->SetActive(false);

  // RESET PROGRESS asks first and names what goes.
  GameObject* question = ui::AddPanel(panel, "ResetQuestion", Place::Fill(), Color::Hex(0x000000, 0.8f))->gameObject();
  parts.resetQuestion = question;
  screen->resetQuestion = question;
  GameObject* box = ui::AddPanel(question, "Box", Place::Centre({0, 0}, {1300, 600}), kCard)->gameObject();
  ui::AddText(box, "Question", Place::Top({0, -40}, {1200, 100}), T("reset.question"), 72, TextAnchor::MiddleCenter, kGold);
  ui::AddText(box, "Lost", Place::Top({0, -160}, {1200, 230}), T("reset.lost"), 40);
  ui::AddButton(box, "ResetYes", Place::Bottom({-250, 50}, {400, 120}), T("reset.yes"), [s] { if (s) s->ConfirmReset(); },
                kHot);
  parts.resetNo = ui::AddButton(box, "ResetNo", Place::Bottom({250, 50}, {400, 120}), T("reset.no"),
                                [h = Handle<GameObject>(question), click] {
                                  if (click) click();
                                  SetActive(h, false);
                                },
                                kGood);
  parts.resetNo->focusFirst = true;
  question->SetActive(false);
  panel->SetActive(false);
  return parts;
}

}  // namespace gs
