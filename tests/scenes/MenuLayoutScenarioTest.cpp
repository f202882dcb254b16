#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include <cfloat>

#include <imgui.h>

#include "platform/engine/Screen.h"
#include "platform/render/ImGuiLayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "support/MenuFixture.h"
#include "support/ScreenBox.h"

namespace gs {
namespace {

using test::Box;
using test::ScreenBox;

// Where a label's letters are: its lines as wrapped in its rectangle, placed by its
// alignment. Rectangles of labels are often larger than their words; the words are what
// must not collide.
Box InkBox(Text* t) {
  Box r = ScreenBox(t->gameObject());
  const Vector2 size = t->GetComponent<RectTransform>()->size();
  const float scale = size.x > 0 ? (r.x1 - r.x0) / size.x : 1;
  const auto lines = t->Lines(size.x, t->fontSize);
  float w = 0;
  for (const std::string& l : lines) w = std::max(w, MeasureTextWidth(l, t->fontSize, t->bold));
  w *= scale;
  const float h = static_cast<float>(lines.size()) * t->fontSize * t->lineSpacing * scale;
  const int a = static_cast<int>(t->alignment);
  const float fx = static_cast<float>(a % 3) * 0.5f;  // left, centre, right
  const float fy = static_cast<float>(a / 3) * 0.5f;  // upper, middle, lower (screen y grows down)
  Box ink = r;
  ink.x0 = r.x0 + (r.x1 - r.x0 - w) * fx;
  ink.x1 = ink.x0 + w;
  ink.y0 = r.y0 + (r.y1 - r.y0 - h) * fy;
  ink.y1 = ink.y0 + h;
  ink.name = t->gameObject()->name() + " '" + t->text + "'";
  return ink;
}

// Closer than `gap` pixels counts: the letters' widths are estimated, not measured.
bool Overlap(const Box& a, const Box& b, float gap) {
  return a.x0 < b.x1 + gap && b.x0 < a.x1 + gap && a.y0 < b.y1 + gap && b.y0 < a.y1 + gap;
}

bool Within(GameObject* g, GameObject* ancestor) {
  for (Transform* t = &g->transform(); t; t = t->parent())
    if (t->gameObject() == ancestor) return true;
  return false;
}

// Labels set at an angle (the prize wheel's) are not boxes on screen; they are left out.
bool Turned(GameObject* g) {
  Vector2 c[4];
  g->GetComponent<RectTransform>()->GetScreenCorners(c);
  return std::abs(c[0].x - c[1].x) > 0.5f && std::abs(c[0].y - c[1].y) > 0.5f;
}

struct ScreenSize {
  const char* label;
  int w, h;
};

// Each menu screen, opened the way a player opens it, on windows of several shapes: its
// words and buttons stay on screen and clear of each other (a label may sit on its own
// button, not on another's, and no two labels' letters touch).
struct Route {
  const char* panel;
  std::vector<const char*> presses;
};

const Route kRoutes[] = {
    {"MainMenuPanel", {}},
    {"PlayerSelectionPanel", {"CreaturesButton"}},
    {"ShopPanel", {"ShopButton"}},
    {"SpinPanel", {"Spin"}},
    {"SkinPanel", {"Skins"}},
    {"ModeSelectionPanel", {"PlayButton"}},
    {"VantorLevelSelPanel", {"PlayButton", "CareerButton", "VantorCareer"}},
};

class MenuLayoutScenario : public test::MenuFixture,
                           public ::testing::WithParamInterface<std::tuple<ScreenSize, Route>> {
 protected:
  void SetUp() override {
    Screen::SetSize(screen().w, screen().h);
    Launch({"--scene", "menu"}, GS_CONTENT_DIR);
    // Words measured in the font they are drawn in, as in the window.
    unsigned char* pixels = nullptr;
    int aw = 0, ah = 0;
    fonts.FontAtlas(&pixels, &aw, &ah);
    ImGuiLayer* f = &fonts;
    UiSystem::current()->SetTextMeasurer([f](std::string_view text, float px, bool bold) {
      return f->Font(px, bold)->CalcTextSizeA(px, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
    });
    app.seconds(1.1);
  }
  static const ScreenSize& screen() { return std::get<0>(GetParam()); }
  void TearDown() override {
    UiSystem::current()->SetTextMeasurer({});
    Screen::SetSize(1280, 720);
  }
  ImGuiLayer fonts;

  void ExpectTidy(const char* panelName) {
    GameObject* panel = GameObject::Find(panelName);
    ASSERT_TRUE(panel && panel->activeInHierarchy()) << panelName << " is not up";
    app.frames(2);
    const float w = static_cast<float>(screen().w), h = static_cast<float>(screen().h);
      struct Item {
      Box box;
      GameObject* owner;  // the button or card a label belongs to, or the button or card itself
      bool words = false;
    };
    std::vector<Item> items;
    for (Button* b : panel->GetComponentsInChildren<Button>())
      if (b->gameObject()->activeInHierarchy()) items.push_back({ScreenBox(b->gameObject()), b->gameObject()});
    // Cards: drawn boxes that hold words of their own, smaller than the screen.
    for (Image* img : panel->GetComponentsInChildren<Image>()) {
      GameObject* g = img->gameObject();
      if (!img->isActiveAndEnabled() || g == panel || g->GetComponent<Button>() || Turned(g)) continue;
      const Box b = ScreenBox(g);
      if ((b.x1 - b.x0) * (b.y1 - b.y0) > 0.5f * w * h || g->GetComponentsInChildren<Text>().empty()) continue;
      bool inButton = false;
      for (const Item& i : items) inButton = inButton || Within(g, i.owner);
      if (!inButton) items.push_back({b, g});
    }
    const size_t holders = items.size();
    for (Text* t : panel->GetComponentsInChildren<Text>()) {
      if (!t->isActiveAndEnabled() || t->text.empty() || t->color.a < 0.05f || Turned(t->gameObject())) continue;
      GameObject* owner = nullptr;
      for (size_t i = 0; i < holders; ++i)
        if (Within(t->gameObject(), items[i].owner) && (!owner || Within(items[i].owner, owner))) owner = items[i].owner;
      items.push_back({InkBox(t), owner, true});
    }
    for (const Item& i : items)
      EXPECT_TRUE(i.box.x0 >= -0.5f && i.box.y0 >= -0.5f && i.box.x1 <= w + 0.5f && i.box.y1 <= h + 0.5f)
          << panelName << ": " << i.box.name << " leaves the window";
    for (size_t i = 0; i < items.size(); ++i)
      for (size_t j = i + 1; j < items.size(); ++j) {
        // A button or card and its own words, a card and what it holds.
        if (items[i].owner && items[j].owner &&
            (Within(items[i].owner, items[j].owner) || Within(items[j].owner, items[i].owner)))
          continue;
        const float gap = items[i].words || items[j].words ? h / 100 : -1;
        EXPECT_FALSE(Overlap(items[i].box, items[j].box, gap))
            << panelName << ": " << items[i].box.name << " overlaps " << items[j].box.name;
      }
  }
};

TEST_P(MenuLayoutScenario, TheScreenKeepsItsWordsAndButtonsApart) {
  const Route& r = std::get<1>(GetParam());
  for (const char* p : r.presses) {
    Press(p);
    app.frames(3);
  }
  ExpectTidy(r.panel);
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuLayoutScenario,
                         ::testing::Combine(::testing::Values(ScreenSize{"FourByThree", 800, 600},
                                                              ScreenSize{"HD", 1280, 720},
                                                              ScreenSize{"UltraWide", 2560, 1080}),
                                            ::testing::ValuesIn(kRoutes)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).label) + "_" + std::get<1>(info.param).panel;
                         });

}  // namespace
}  // namespace gs
