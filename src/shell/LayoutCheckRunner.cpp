#include "shell/LayoutCheckRunner.h"

#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <ostream>

#include <imgui.h>

#include "adapters/ads/LocalAdNetwork.h"
#include "dev/LayoutCheck.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/hub/App.h"
#include "engine/hub/Screen.h"
#include "engine/io/IoSystems.h"
#include "engine/object/GameObject.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/AdViewArea.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "scenes/SceneRegistry.h"
#include "shell/CommandLine.h"
#include "shell/GameSetup.h"

namespace gs {

namespace {

struct SceneToCheck {
  const char* name;
  int index;
  const char* mode;  // the play scene's hand-over, or nullptr
};

const SceneToCheck kScenes[] = {
    {"splash", SceneIndex::Splash, nullptr}, {"menu", SceneIndex::Menu, nullptr},
    {"play", SceneIndex::Play, "level"},     {"arena", SceneIndex::Play, "arena"},
    {"robot", SceneIndex::Robot, nullptr},   {"robotdemo", SceneIndex::RobotDemo, nullptr},
};

// Stands in for a number the game writes into an empty text before showing it.
constexpr const char* kSample = "88";

// A button's own label left empty: the button shows other words (or none) instead.
bool IsButtonLabel(const Text* t) {
  const Transform* p = t->transform().parent();
  return p && p->gameObject()->GetComponent<Button>() && t->gameObject()->name() == "Label";
}

// Frames a scene runs before it is checked: the menu's banner loads and shows in these. The
// play scene runs past its steering hint and countdown (the first 6 s), which never show
// with what comes later.
constexpr int kSettleFrames = 6;
constexpr int kPlaySettleFrames = 400;

// A data folder of its own, gone when the check ends.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::error_code ec;
    path_ = std::filesystem::temp_directory_path(ec) / ("gigastomp-check-layout-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path_, ec);
    std::filesystem::create_directories(path_, ec);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The ad canvases and world-space labels are not the game's screens.
bool Checked(const Canvas* c) {
  return c->renderMode == Canvas::RenderMode::ScreenSpaceOverlay && c->avoidAdViews;
}

// Markers that follow the world (the minimap's, the arena's edge arrows) move every frame;
// where they stack is their own rule, not a panel's layout, so they are not opened or checked.
bool Moving(const GameObject* g) {
  for (const Transform* t = &g->transform(); t; t = t->parent())
    if (t->gameObject()->name() == "Arrows" || t->gameObject()->name() == "Marker") return true;
  return false;
}

bool HoldsText(const GameObject* g) {
  if (g->GetComponent<Text>()) return true;
  for (const Transform* c : g->transform().children())
    if (HoldsText(c->gameObject())) return true;
  return false;
}

// Hidden objects with words in them: the panels, dialogs and notices a canvas can show.
void Hidden(GameObject* g, std::vector<GameObject*>& out) {
  for (Transform* c : g->transform().children()) {
    GameObject* child = c->gameObject();
    if (!child->activeSelf() && HoldsText(child) && !Moving(child)) out.push_back(child);
    Hidden(child, out);
  }
}

std::string PanelName(const GameObject* g, const GameObject* canvas) {
  std::string path = g->name();
  for (const Transform* t = g->transform().parent(); t && t->gameObject() != canvas; t = t->parent())
    path = t->gameObject()->name() + "/" + path;
  return canvas->name() + "/" + path;
}

class Run {
 public:
  Run(std::ostream& out) : out_(out) {}

  void Scene(const char* scene) {
    std::vector<Canvas*> roots;
    Canvas::RootCanvasesInDrawOrder(roots);
    std::vector<Handle<Canvas>> canvases(roots.begin(), roots.end());
    for (const Handle<Canvas>& h : canvases) {
      Canvas* c = h.get();
      if (!c || !Checked(c)) continue;
      GameObject* root = c->gameObject();
      if (std::getenv("GS_LAYOUT_DEBUG")) {
        AdViewArea::Views(ads_);
        std::fprintf(stderr, "%s %s: %zu ad views\n", scene, root->name().c_str(), ads_.size());
      }
      Check(scene, root->name(), root);
      std::vector<GameObject*> hidden;
      Hidden(root, hidden);
      std::vector<Handle<GameObject>> panels(hidden.begin(), hidden.end());
      for (const Handle<GameObject>& p : panels)
        if (GameObject* g = p.get()) Open(scene, root, g);
    }
  }

  int problems() const { return problems_; }
  int panels() const { return panels_; }

 private:
  // Shows `panel` with its hidden ancestors, checks it, and hides them again.
  void Open(const char* scene, GameObject* canvas, GameObject* panel) {
    std::vector<Handle<GameObject>> shown;
    for (Transform* t = &panel->transform(); t && t->gameObject() != canvas; t = t->parent())
      if (!t->gameObject()->activeSelf()) shown.emplace_back(t->gameObject());
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
      if (GameObject* g = it->get()) g->SetActive(true);
    // What it takes the place of (the other tab page, the other of two buttons in one spot)
    // the game hides as it shows it.
    std::vector<Handle<GameObject>> replaced;
    for (Transform* t = &panel->transform(); t && t->gameObject() != canvas; t = t->parent()) {
      Transform* parent = t->parent();
      if (!parent) break;
      for (Transform* s : parent->children())
        if (s != t && s->gameObject()->activeSelf() && SameSpot(s->gameObject(), t->gameObject())) {
          replaced.emplace_back(s->gameObject());
          s->gameObject()->SetActive(false);
        }
    }
    // A dialog dims what is behind it and is checked alone; anything else (a card, a
    // notice line) shows beside the rest of its canvas and is checked against it.
    Check(scene, PanelName(panel, canvas), panel, Modal(panel) ? nullptr : canvas);
    for (const Handle<GameObject>& h : shown)
      if (GameObject* g = h.get()) g->SetActive(false);
    for (const Handle<GameObject>& h : replaced)
      if (GameObject* g = h.get()) g->SetActive(true);
  }

  // Two siblings over mostly the same place: alternatives, one shown at a time.
  static bool SameSpot(GameObject* a, GameObject* b) {
    const RectTransform* ra = a->GetComponent<RectTransform>();
    const RectTransform* rb = b->GetComponent<RectTransform>();
    Vector2 ca[4], cb[4];
    if (!ra || !rb || !ra->GetScreenCorners(ca) || !rb->GetScreenCorners(cb)) return false;
    const float x0 = std::max(ca[0].x, cb[0].x), x1 = std::min(ca[2].x, cb[2].x);
    const float y0 = std::max(ca[0].y, cb[0].y), y1 = std::min(ca[2].y, cb[2].y);
    if (x1 <= x0 || y1 <= y0) return false;
    const float area = std::min(std::fabs((ca[2].x - ca[0].x) * (ca[2].y - ca[0].y)),
                                std::fabs((cb[2].x - cb[0].x) * (cb[2].y - cb[0].y)));
    return area > 0 && (x1 - x0) * (y1 - y0) > 0.5f * area;
  }

  static bool Modal(GameObject* panel) {
    const float screen = static_cast<float>(Screen::width()) * static_cast<float>(Screen::height());
    auto covers = [screen](GameObject* g) {
      const Image* img = g->GetComponent<Image>();
      const RectTransform* rt = g->GetComponent<RectTransform>();
      Vector2 c[4];
      if (!img || !img->isActiveAndEnabled() || !rt || !rt->GetScreenCorners(c)) return false;
      return std::fabs((c[2].x - c[0].x) * (c[2].y - c[0].y)) > 0.5f * screen;
    };
    if (covers(panel)) return true;
    for (Transform* t : panel->transform().children())
      if (covers(t->gameObject())) return true;
    return false;
  }

  // `within`: check the whole canvas, keeping what involves the panel's elements.
  void Check(const char* scene, const std::string& panelName, GameObject* panel, GameObject* within = nullptr) {
    ++panels_;
    // Texts the game fills in before it shows them are checked with a sample number.
    std::vector<Handle<Text>> filled;
    for (Text* t : panel->GetComponentsInChildren<Text>()) {
      if (!t->isActiveAndEnabled() || !t->text.empty() || IsButtonLabel(t)) continue;
      const RectTransform* rt = t->GetComponent<RectTransform>();
      const bool narrow = rt && rt->size().x < t->fontSize * 1.2f;  // a one-letter marker
      t->text = narrow ? "8" : kSample;
      filled.emplace_back(t);
    }
    UiSystem* ui = UiSystem::current();
    ui->ArrangeLayouts();
    ui->CollectDrawList(drawn_);
    AdViewArea::Views(ads_);
    const std::string path = within ? panelName.substr(panelName.find('/') + 1) : std::string();
    for (const LayoutProblem& p : LayoutCheck::Check(within ? within : panel, drawn_, ads_, Moving)) {
      if (within && p.element.rfind(path, 0) != 0 && p.what.find(" " + path) == std::string::npos) continue;
      out_ << scene << " / " << panelName << " / " << p.element << ": " << p.what << "\n";
      ++problems_;
    }
    for (const Handle<Text>& h : filled)
      if (Text* t = h.get()) t->text.clear();
  }

  std::ostream& out_;
  UiDrawList drawn_;
  std::vector<UiRect> ads_;
  int problems_ = 0, panels_ = 0;
};

}  // namespace

std::vector<std::string> LayoutCheckScenes() {
  std::vector<std::string> names;
  for (const SceneToCheck& s : kScenes) names.emplace_back(s.name);
  return names;
}

int RunLayoutCheck(const CommandLine& cl, std::ostream& out) {
  const auto started = std::chrono::steady_clock::now();
  const int w = cl.width.value_or(1280), h = cl.height.value_or(720);
  Screen::SetSize(w, h);
  ScratchFolder data;
  AppConfig config;
  config.seed = cl.seed;
  config.headless = true;
  config.dataDir = data.path();
  config.logToFile = false;
  config.echoLog = false;
  int problems = 0, panels = 0;
  {
    App app(config);
    InstallIoSystems(app, std::make_unique<NullAudioBackend>(false));
    // The ads question answered, so the scenes show their banners as for a player who has;
    // the question's own panel is opened with the others.
    CommandLine setup = cl;
    if (!setup.consent) setup.consent = "no";
    if (SetUpGame(app, setup) != 0) return 2;
    // Ads answer at once and no full-screen one covers a screen being checked.
    if (LocalAdNetwork* net = LocalAdNetwork::current()) {
      net->settings().loadLatency = 0;
      net->settings().of(AdFormat::AppOpen).fill = 0;
    }
    // Words measured in the font the window draws them in.
    ImGuiLayer fonts;
    unsigned char* pixels = nullptr;
    int aw = 0, ah = 0;
    fonts.FontAtlas(&pixels, &aw, &ah);
    ImGuiLayer* f = &fonts;
    UiSystem::current()->SetTextMeasurer([f](std::string_view text, float px, bool bold) {
      return f->Font(px, bold)->CalcTextSizeA(px, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
    });
    Run run(out);
    for (const SceneToCheck& s : kScenes) {
      if (s.mode) {
        CommandLine handOver = cl;
        handOver.mode = s.mode;
        WriteHandOver(handOver);
      }
      SceneManager::LoadSceneNow(s.index);
      const int frames = s.index == SceneIndex::Play ? kPlaySettleFrames : kSettleFrames;
      for (int i = 0; i < frames; ++i) app.Frame(1.0 / 60.0);
      run.Scene(s.name);
    }
    UiSystem::current()->SetTextMeasurer({});
    problems = run.problems();
    panels = run.panels();
    app.Shutdown();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  char summary[200];
  std::snprintf(summary, sizeof summary, "check-layout %dx%d %s: %d problem(s) in %d panel(s) of %zu scenes, %.2f s\n", w,
                h, cl.lang.value_or("en").c_str(), problems, panels, std::size(kScenes), seconds);
  out << summary;
  return problems > 0 ? 1 : 0;
}

}  // namespace gs
