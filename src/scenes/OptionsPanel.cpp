/*
 * Builds the whole options screen in code: two columns of rows, a controls page with four tabbed
 * pages of binding slots, and the reset question. Build creates the widgets and stores them in the
 * fields of OptionsScreen and KeyBindingScreen, whose methods the buttons call. Button handlers
 * capture handles to the objects they act on. Fixed words are recorded with their string keys for
 * relabelling, while values and states are plain texts without a key. The order of building
 * matters: later panels lie over earlier ones, and the panels are hidden once their contents
 * exist.
 */
#include "scenes/OptionsPanel.h"

#include <iterator>
#include <string>
#include <vector>

#include "ads/ConsentDialog.h"
#include "core/Controls.h"
#include "core/GameOptions.h"
#include "engine/hub/Report.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiLayout.h"
#include "progression/KeyBindingScreen.h"
#include "progression/OptionsScreen.h"
#include "scenes/menu/MenuParts.h"

namespace gs {

namespace {

using ui::Place;

using namespace MenuStyle;  // the menu's look, over the menu and over the pause panel alike
const Color kTrack = Color::Hex(0x3A506B);

// Rows of the two columns: the top 100 units stay clear for the advertising banner.
constexpr float kColumnX = 460, kRowWidth = 820, kRowHeight = 96, kRowStep = 106, kFirstRowTop = -250;
constexpr float kLabelFont = 40;

// Keeps a text's key with the screen, which relabels it when the language changes.
Text* Keyed(OptionsScreen* screen, Text* text, const std::string& key) {
  // Only records the pair; the caller has already put the current language's words into the text.
  screen->labels.emplace_back(text, key);
  return text;
}
Button* Keyed(OptionsScreen* screen, Button* button, const std::string& key) {
  // A button's words sit in its child named "Label", so that child's text is what gets recorded.
  // The button itself is returned, which lets a call wrap AddButton and still yield the button.
  Keyed(screen, button->transform().Find("Label")->gameObject()->GetComponent<Text>(), key);
  return button;
}

GameObject* Row(OptionsScreen* screen, GameObject* panel, const std::string& name, int column, int row) {
  // Columns are centred 460 units either side of the middle. Row 0 has its centre at -250 - 48 =
  // -298 from the top and each further row lies 106 lower, so row 6 is at -934 and ends at -982,
  // inside the 1080 layout.
  const float x = column == 0 ? -kColumnX : kColumnX;
  const float y = kFirstRowTop - kRowStep * static_cast<float>(row) - kRowHeight / 2;
  GameObject* r = ui::AddNode(panel, name, Place::At({0.5f, 1}, {x, y}, {kRowWidth, kRowHeight}));
  // The node's name doubles as its string key: a row named "music" is labelled from
  // "options.music". Renaming a row therefore needs a matching entry in the string table.
  const std::string key = "options." + name;
  Keyed(screen, ui::AddText(r, "Label", Place::Left({0, 0}, {420, kRowHeight}), T(key), kLabelFont, TextAnchor::MiddleLeft),
        key);
  return r;
}

}  // namespace

void OptionsPanel::AddReport() {
  Report::AddProvider([](nlohmann::json& j) {
    // Read inside the provider, so the report holds the options as they are when it runs and not
    // as they were when it was registered.
    const GameOptions::Values& v = GameOptions::values();
    j["options"] = {{"musicVolume", v.musicVolume},   {"effectsVolume", v.effectsVolume},
                    {"interfaceVolume", v.interfaceVolume}, {"fullscreen", v.fullscreen},
                    {"vsync", v.vsync},               {"frameCap", v.frameCap},
                    {"renderScale", v.renderScale},   {"uiScale", v.uiScale},
                    {"cameraShake", v.cameraShake},   {"pauseOnFocusLoss", v.pauseOnFocusLoss},
                    {"captions", v.captions}};
    const UiSystem* ui = UiSystem::current();
    // No UI system, a hidden ring or no focused widget all end as null here, and the field is then
    // written as an empty string, so "focus" is present in each case.
    const Selectable* s = ui && ui->focus().ringVisible() ? ui->focus().focused() : nullptr;
    j["focus"] = s ? s->gameObject()->name() : "";
    // Has to come after the assignment to "options" above, which replaces the whole object and
    // would drop a language written earlier.
    j["options"]["language"] = StringTable::language();
  });
}

OptionsPanelParts OptionsPanel::Build(GameObject* parent, std::function<void()> click) {
  OptionsPanelParts parts;
  GameObject* panel = ui::AddPanel(parent, "OptionsPanel", Place::Fill(), kBackdrop)->gameObject();
  parts.panel = panel;
  auto* screen = panel->AddComponent<OptionsScreen>();
  parts.screen = screen;
  screen->clickSound = click;
  Keyed(screen,
        ui::AddText(panel, "Title", Place::Top({0, -110}, {900, 110}), T("options.title"), 84, TextAnchor::MiddleCenter,
                    kGold),
        "options.title");
  parts.back = Keyed(screen,
                     ui::AddButton(panel, "OptionsBack", Place::TopLeft({80, -110}, {240, 110}), T("options.back"),
                                   [h = Handle<GameObject>(panel), click] {
                                     if (click) click();
                                     SetActive(h, false);
                                   },
                                   kGrey),
                     "options.back");
  // The handlers below capture this handle and test it before each call, so a press that arrives
  // once the screen is gone does nothing.
  Handle<OptionsScreen> s = screen;

  // The two references are handle fields of the screen; filling them here is how OptionsScreen
  // gets to its widgets. Across the 820-unit row the label takes 0 to 420, the slider 440 to 710
  // and the value 730 to 820.
  auto slider = [&](const char* name, int row, Handle<Slider>& field, Handle<Text>& value) {
    GameObject* r = Row(screen, panel, name, 0, row);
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
    GameObject* r = Row(screen, panel, name, column, row);
    field = ui::AddToggle(r, "Toggle", Place::Left({440, 0}, {96, 96}), kTrack, kGold);
    // Starts blank and is not passed to Keyed, so its words are not among the recorded labels and
    // have to be written separately.
    state = ui::AddText(r, "State", Place::Left({556, 0}, {200, kRowHeight}), "", kLabelFont, TextAnchor::MiddleLeft);
  };
  toggle("fullscreen", 0, 3, screen->fullscreen, screen->fullscreenState);
  toggle("vsync", 0, 4, screen->vsync, screen->vsyncState);

  // The member pointer names the OptionsScreen method that both buttons call, "<" with -1 and ">"
  // with 1, so one builder serves all the stepped options. It returns the ">" button, which only
  // the language row keeps.
  auto stepper = [&](const char* name, int column, int row, Handle<Text>& value, void (OptionsScreen::*step)(int)) {
    GameObject* r = Row(screen, panel, name, column, row);
    ui::AddButton(r, "Less", Place::Left({440, 0}, {84, 96}), "<", [s, step] { if (s) (s.get()->*step)(-1); }, kBlue, 56);
    // Room for a language's name as it writes itself.
    value = ui::AddText(r, "Value", Place::Left({540, 0}, {180, kRowHeight}), "", kLabelFont);
    value->minShrink = 0.5f;
    return ui::AddButton(r, "More", Place::Left({736, 0}, {84, 96}), ">", [s, step] { if (s) (s.get()->*step)(1); },
                         kBlue, 56);
  };
  stepper("frameCap", 0, 5, screen->frameCapValue, &OptionsScreen::StepFrameCap);
  stepper("renderScale", 0, 6, screen->renderScaleValue, &OptionsScreen::StepRenderScale);
  // The right column uses rows 0 to 2 for these and rows 5 and 6 for captions and language; rows 3
  // and 4 stay free for the wide buttons below. A new row must take a number not yet used in its
  // column.
  stepper("uiScale", 1, 0, screen->uiScaleValue, &OptionsScreen::StepUiScale);
  toggle("cameraShake", 1, 1, screen->cameraShake, screen->cameraShakeState);
  toggle("pauseOnFocusLoss", 1, 2, screen->pauseOnFocusLoss, screen->pauseOnFocusLossState);
  parts.languageMore = stepper("language", 1, 6, screen->languageValue, &OptionsScreen::StepLanguage);
  toggle("captions", 1, 5, screen->captions, screen->captionsState);
  // Beside the title, where the rows leave room at every size.
  screen->languageNote = ui::AddText(panel, "LanguageNote", Place::TopRight({-80, -110}, {420, 110}), "", 28,
                                     TextAnchor::MiddleRight);

  // A button across the right column's row, or its left or right half (side -1 or 1).
  auto wide = [&](const char* name, const char* text, int row, int side, Color c, std::function<void()> onClick) {
    const float y = kFirstRowTop - kRowStep * static_cast<float>(row) - kRowHeight / 2;
    // A half is (820 - 20) / 2 = 400 wide. Side -1 is then centred at 460 - 210 = 250 and side 1
    // at 670, so the halves cover 50 to 450 and 470 to 870, the same outer edges as a full row.
    const float gap = 20, w = side == 0 ? kRowWidth : (kRowWidth - gap) / 2;
    const float x = kColumnX + static_cast<float>(side) * (w + gap) / 2;
    return Keyed(screen,
                 ui::AddButton(panel, name, Place::At({0.5f, 1}, {x, y}, {w, kRowHeight}), T(text), std::move(onClick),
                               c, 44),
                 text);
  };

  // Built with an empty handler because the controls page it opens does not exist yet; the real
  // one is subscribed once that page has been created.
  Button* openControls = wide("OptionsControls", "options.controls", 3, 0, kBlue, {});
  // RESET PROGRESS under it, beside the advertising question asked again.
  wide("OptionsReset", "options.reset", 4, -1, kHot, [s] { if (s) s->AskReset(); });
  wide("OptionsAds", "options.ads", 4, 1, kGrey, [click] {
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
  Keyed(screen,
        ui::AddText(controls, "Title", Place::Top({0, -110}, {900, 110}), T("options.controls.title"), 84,
                    TextAnchor::MiddleCenter, kGold),
        "options.controls.title");
  parts.controlsBack = Keyed(screen,
                             ui::AddButton(controls, "ControlsBack", Place::TopLeft({80, -110}, {240, 110}),
                                           T("options.back"),
                                           [h = Handle<GameObject>(controls), click] {
                                             if (click) click();
                                             SetActive(h, false);
                                           },
                                           kGrey),
                             "options.back");
  // The binder sits on the controls page itself, and its slots are filled in by the cell builder
  // below.
  auto* binder = controls->AddComponent<KeyBindingScreen>();
  binder->clickSound = click;
  Handle<KeyBindingScreen> bh = binder;
  // The game's keys and buttons, then the robot demo's: one page each, one shown at a time.
  struct Page {
    // Node names of the page and its tab, then the string key for the tab's words.
    const char* name;
    const char* tab;
    const char* key;
    // The first flag chooses which actions the page lists, the second whether each action gets its
    // single pad slot or its key slots.
    bool robot, pad;
    // Filled in by the loop below and used only while building; the tab handlers hold handles
    // instead.
    GameObject* node = nullptr;
  };
  Page pages[] = {{"KeysPage", "KeysTab", "options.controls.keyboard", false, false},
                  {"PadPage", "PadTab", "options.controls.pad", false, true},
                  {"RobotKeysPage", "RobotKeysTab", "options.controls.robotKeyboard", true, false},
                  {"RobotPadPage", "RobotPadTab", "options.controls.robotPad", true, true}};
  std::vector<Handle<GameObject>> nodes;
  for (Page& p : pages) {
    p.node = ui::AddNode(controls, p.name, Place::Fill());
    // True only for the first page, since the list is still empty then. The page must be added
    // after this test, or no page would start visible.
    p.node->SetActive(nodes.empty());
    nodes.emplace_back(p.node);
  }
  // A second pass is needed because each tab's handler copies the list of pages. In the first loop
  // the first tab would have copied a list of one and could not hide the other three.
  for (size_t i = 0; i < std::size(pages); ++i) {
    // Four tabs of 400 units with gaps of 20, centred at -630, -210, 210 and 630.
    const float x = -630.0f + 420.0f * static_cast<float>(i);
    Keyed(screen,
          ui::AddButton(controls, pages[i].tab, Place::Top({x, -236}, {400, 96}), T(pages[i].key),
                        [nodes, i, click] {
                          if (click) click();
                          // The other pages are hidden before this one is shown, so two pages are
                          // never active together. Pressing the tab of the page already showing
                          // leaves it showing.
                          for (size_t k = 0; k < nodes.size(); ++k)
                            if (k != i) SetActive(nodes[k], false);
                          SetActive(nodes[i], true);
                        },
                        kBlue, 40),
          pages[i].key);
  }

  auto cell = [&](GameObject* page, Action a, int index, bool pad) {
    // Fills a grid of three columns from left to right, then downwards. Index 7 gives column 1 and
    // row 2, so its centre is at x = 0 and y = -350 - 208 - 48 = -606. Cells are 560 wide at steps
    // of 600, which leaves 40 between them.
    const int column = index % 3, row = index / 3;
    const float x = -600.0f + 600.0f * static_cast<float>(column);
    const float y = -350.0f - 104.0f * static_cast<float>(row) - 48.0f;
    const Controls::Info& info = Controls::info(a);
    GameObject* c = ui::AddNode(page, std::string(info.id), Place::At({0.5f, 1}, {x, y}, {560, 96}));
    const std::string key = "options.controls." + std::string(info.id);
    Keyed(screen, ui::AddText(c, "Label", Place::Left({0, 0}, {240, 96}), T(key), 30, TextAnchor::MiddleLeft), key);
    // On a pad page the loop runs once and uses kPadSlot; on a keyboard page the slot number is
    // the loop counter itself.
    const int slotsShown = pad ? 1 : Controls::kKeySlots;
    for (int k = 0; k < slotsShown; ++k) {
      const int slot = pad ? KeyBindingScreen::kPadSlot : k;
      // The position the entry pushed below will take. The handler keeps this number and not a
      // pointer, because adding entries can move the earlier ones. Nothing may be added to or
      // removed from the list between here and the push, and reordering it later would make
      // buttons listen for the wrong slot.
      const size_t at = binder->slots.size();
      // Slot k starts at 250 + 160k and is 150 wide, so slot 1 ends at 560, the cell's right edge;
      // a third key slot would run into the next cell.
      Button* b = ui::AddButton(c, "Slot" + std::to_string(slot), Place::Left({250.0f + 160.0f * k, 0}, {150, 96}), "",
                                [bh, at] { if (bh) bh->Listen(at); }, kCard, 28);
      b->focusFirst = index == 0 && k == 0;  // a page opens on its first slot
      binder->slots.push_back({a, slot, b, b->transform().Find("Label")->gameObject()->GetComponent<Text>()});
    }
  };
  for (const Page& p : pages) {
    // Counts only the actions that belong on this page, as it advances just when a cell is made.
    // Actions of the other group are passed over without leaving holes in the grid.
    int index = 0;
    for (size_t i = 0; i < Controls::kActions; ++i)
      if (Controls::info(static_cast<Action>(i)).robot == p.robot) cell(p.node, static_cast<Action>(i), index++, p.pad);
  }
  binder->clashLine = ui::AddText(controls, "ClashLine", Place::BottomLeft({80, 64}, {1200, 96}), "", 34,
                                  TextAnchor::MiddleLeft);
  Keyed(screen,
        ui::AddButton(controls, "DefaultControls", Place::BottomRight({-80, 64}, {520, 96}),
                      T("options.controls.defaults"), [bh] { if (bh) bh->ResetDefaults(); }, kHot, 40),
        "options.controls.defaults");
  // Hidden as a whole once filled; the first page keeps its own active flag, so it is the one seen
  // when the controls are first opened.
  controls->SetActive(false);

  // RESET PROGRESS asks first and names what goes.
  GameObject* question = ui::AddPanel(panel, "ResetQuestion", Place::Fill(), Color::Hex(0x000000, 0.8f))->gameObject();
  parts.resetQuestion = question;
  screen->resetQuestion = question;
  GameObject* box = ui::AddPanel(question, "Box", Place::Centre({0, 0}, {1300, 600}), kCard)->gameObject();
  Keyed(screen,
        ui::AddText(box, "Question", Place::Top({0, -40}, {1200, 100}), T("options.reset.question"), 72,
                    TextAnchor::MiddleCenter, kGold),
        "options.reset.question");
  Keyed(screen, ui::AddText(box, "Lost", Place::Top({0, -160}, {1200, 230}), T("options.reset.lost"), 40),
        "options.reset.lost");
  Keyed(screen,
        ui::AddButton(box, "ResetYes", Place::Bottom({-250, 50}, {400, 120}), T("options.reset.yes"),
                      [s] { if (s) s->ConfirmReset(); }, kHot),
        "options.reset.yes");
  parts.resetNo = Keyed(screen,
                        ui::AddButton(box, "ResetNo", Place::Bottom({250, 50}, {400, 120}), T("options.reset.no"),
                                      [h = Handle<GameObject>(question), click] {
                                        if (click) click();
                                        SetActive(h, false);
                                      },
                                      kGood),
                        "options.reset.no");
  // The focus starts on the refusing button, so a confirm press made too early closes the question
  // and does not reset anything.
  parts.resetNo->focusFirst = true;
  question->SetActive(false);
  // The screen is handed back hidden; the caller opens it by activating the returned panel.
  panel->SetActive(false);
  return parts;
}

}  // namespace gs
