#pragma once
#include <cstdint>
#include <filesystem>

struct ImDrawData;
struct ImDrawList;
struct ImFont;
struct ImGuiContext;

namespace gs {

// The Dear ImGui context the game's UI and the developer overlay draw through, with
// DejaVu Sans (regular and bold; Latin, Latin Extended, Greek and Cyrillic) in its font
// atlas. Needs no GL: it only produces draw lists; the window's renderer uploads the atlas
// and draws the lists. One at a time.
class ImGuiLayer {
 public:
  ImGuiLayer();
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  static std::filesystem::path FontDirectory();
  // False when DejaVu was missing and ImGui's built-in font is used instead.
  bool hasDejaVu() const { return dejaVu_; }

  // RGBA8 pixels of the font atlas, for upload; then hand back the texture name.
  void FontAtlas(unsigned char** pixels, int* width, int* height);
  void SetFontTexture(uint32_t textureName);

  void BeginFrame(int width, int height, float dt);
  // Ends the frame and returns what to draw (valid until the next BeginFrame).
  ImDrawData* EndFrame();
  bool inFrame() const { return inFrame_; }

  // Regular text at about `pixels` high, or bold (titles, buttons).
  ImFont* Font(float pixels, bool bold = false) const;
  // Drawn behind every ImGui window: the game UI goes here, the overlay above it.
  ImDrawList* Background() const;

 private:
  ImGuiContext* context_ = nullptr;
  ImFont* small_ = nullptr;
  ImFont* regular_ = nullptr;
  ImFont* bold_ = nullptr;
  bool dejaVu_ = false;
  bool inFrame_ = false;
};

}  // namespace gs
