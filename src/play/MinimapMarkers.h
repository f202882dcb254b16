#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace gs {

class health;

class Image;
class LevelObjChecker;
class MinimapCamera;
class RectTransform;
class Text;
struct Sprite;

// What the minimap shows over its picture: the creature as an arrow turned to its heading,
// and the objects the level still asks for within the map, each kind with a shape and a
// letter of its own (in English C cars, B buildings, K bikes, H helicopters, P people, T
// tanks, S boats; the string table's "minimap.<tag>"), so kinds never differ by colour alone; and every pickup lying about (a star, "*"),
// whatever the level asks for. North is up, as the minimap camera draws.
class MinimapMarkers : public Component {
 public:
  struct Marker {
    Handle<RectTransform> rect;
    Handle<Image> shape;
    Handle<Text> letter;
  };
  struct Kind {
    const char* tag;
    const char* letter;
    const char* shape;  // a built-in picture, or "" for a plain square
    uint32_t color;
    int LevelObjChecker::*target;  // none: always shown (the pickups)
    bool LevelObjChecker::*done;
  };
  static constexpr int kKinds = 12;
  static const std::array<Kind, kKinds>& Kinds();

  Handle<MinimapCamera> minimap;
  Handle<RectTransform> map;
  Handle<RectTransform> arrow;  // its picture points up at rest
  std::vector<Marker> markers;
  float refreshInterval = 1.0f;  // seconds between looks for newly spawned people

  MinimapMarkers();
  void Start() override;
  void Update() override;

  // Markers shown now.
  int shown() const { return shown_; }

 private:
  void Gather(int kind);

  // With their hit points looked up once, when gathered: no component search per frame.
  struct Candidate {
    Handle<GameObject> object;
    Handle<health> hp;
  };
  std::array<std::vector<Candidate>, kKinds> candidates_;
  std::array<bool, kKinds> gathered_{};
  std::array<std::shared_ptr<Sprite>, kKinds> shapes_;
  std::array<std::string, kKinds> letters_;  // in the player's language, looked up once
  float nextRefresh_ = 0;
  int shown_ = 0;
};

}  // namespace gs
