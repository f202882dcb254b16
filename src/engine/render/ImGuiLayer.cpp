#include "engine/render/ImGuiLayer.h"

#include <imgui.h>

#include "engine/diag/Log.h"

namespace gs {

namespace {
constexpr float kSmallPx = 18.0f;
constexpr float kLargePx = 48.0f;
// What the shipped languages and the cues need: Latin with Latin-1 and Latin Extended
// (A, B and Additional), Greek, Cyrillic, general punctuation, arrows, the geometric shapes
// and the tick, cross and warning signs the screens use beside colour.
const ImWchar kGlyphRanges[] = {
    0x0020, 0x024F, 0x0370, 0x03FF, 0x0400, 0x052F, 0x1E00, 0x1EFF, 0x2000, 0x206F, 0x20AC, 0x20AC,
    0x2190, 0x21FF, 0x25A0, 0x25FF, 0x26A0, 0x26A1, 0x2713, 0x2718, 0,
};
}  // namespace

std::filesystem::path ImGuiLayer::FontDirectory() { return "/usr/share/fonts/truetype/dejavu"; }

ImGuiLayer::ImGuiLayer() {
  IMGUI_CHECKVERSION();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no imgui.ini next to the player's working directory
  io.LogFilename = nullptr;
  io.BackendRendererName = "gigastomp";
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;

  const auto regularPath = (FontDirectory() / "DejaVuSans.ttf").string();
  const auto boldPath = (FontDirectory() / "DejaVuSans-Bold.ttf").string();
  std::error_code ec;
  if (std::filesystem::exists(regularPath, ec) && std::filesystem::exists(boldPath, ec)) {
    ImFontConfig cfg;
    cfg.OversampleH = 2;
    small_ = io.Fonts->AddFontFromFileTTF(regularPath.c_str(), kSmallPx, &cfg, kGlyphRanges);
    // The large faces are drawn near their size: no oversampling, so the atlas of every
    // script stays 2048 pixels square.
    cfg.OversampleH = 1;
    regular_ = io.Fonts->AddFontFromFileTTF(regularPath.c_str(), kLargePx, &cfg, kGlyphRanges);
    bold_ = io.Fonts->AddFontFromFileTTF(boldPath.c_str(), kLargePx, &cfg, kGlyphRanges);
    dejaVu_ = small_ && regular_ && bold_;
  }
  if (!dejaVu_) {
    Log::Error("UI font DejaVu Sans not found in " + FontDirectory().string() +
               " (install fonts-dejavu-core); using the built-in font");
    io.Fonts->Clear();
    small_ = regular_ = bold_ = io.Fonts->AddFontDefault();
  }
  io.FontDefault = small_;
  io.Fonts->Build();
}

ImGuiLayer::~ImGuiLayer() {
  if (inFrame_) ImGui::EndFrame();
  ImGui::DestroyContext(context_);
}

void ImGuiLayer::FontAtlas(unsigned char** pixels, int* width, int* height) {
  ImGui::GetIO().Fonts->GetTexDataAsRGBA32(pixels, width, height);
}

void ImGuiLayer::SetFontTexture(uint32_t textureName) {
  ImGui::GetIO().Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(textureName)));
}

void ImGuiLayer::BeginFrame(int width, int height, float dt) {
  ImGui::SetCurrentContext(context_);
  if (inFrame_) ImGui::EndFrame();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(width > 0 ? width : 1), static_cast<float>(height > 0 ? height : 1));
  io.DisplayFramebufferScale = ImVec2(1, 1);
  io.DeltaTime = dt > 0 ? dt : 1.0f / 60.0f;
  ImGui::NewFrame();
  inFrame_ = true;
}

ImDrawData* ImGuiLayer::EndFrame() {
  if (!inFrame_) return nullptr;
  ImGui::Render();
  inFrame_ = false;
  return ImGui::GetDrawData();
}

ImFont* ImGuiLayer::Font(float pixels, bool bold) const {
  if (bold) return bold_;
  return pixels <= kSmallPx * 1.5f ? small_ : regular_;
}

ImDrawList* ImGuiLayer::Background() const { return ImGui::GetBackgroundDrawList(); }

}  // namespace gs
