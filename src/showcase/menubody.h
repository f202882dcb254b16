#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/render/Material.h"
#include "showcase/RobotOutfit.h"
#include "showcase/RobotTables.h"

namespace gs {

class Animator;
class Button;
class PartRenderer;
class menutextures;

// The configurator: dresses the toy robot from its part variants, colours and sets.
class menubody : public Component {
 public:
  using Paths = std::array<std::string, 6>;
  using Objects = std::array<Handle<GameObject>, 6>;
  using Renderers = std::array<Handle<PartRenderer>, 6>;

  Handle<GameObject> robot;
  Paths Shead = Defaults("HEAD"), Sbody = Defaults("BODY"), Sarms = Defaults("ARMS"), Slegs = Defaults("LEGS"),
        Sface = Defaults("FACE");
  Objects Ghead, Gbody, Garms, Glegs, Gface;
  Renderers Rhead, Rbody, Rarms, Rlegs, Rface;
  int head = 0, body = 0, arms = 0, legs = 0;
  bool face = false;
  int wings = 0;  // 0 none, 1 kind A, 2 kind B
  Handle<GameObject> weaponA, weaponB;
  std::array<std::shared_ptr<Material>, 8> material;
  std::array<Handle<GameObject>, 5> textparts;  // head, arms, body, legs, base colour
  Handle<Animator> anim;
  Handle<Button> special1, special2;
  MatTable headmatindex = kHeadMatIndex, armsmatindex = kArmsMatIndex, bodymatindex = kBodyMatIndex,
           legsmatindex = kLegsMatIndex, facematindex = kFaceMatIndex;
  int newmaterial = 0;
  std::shared_ptr<Material> basematerial;
  int basematindx = kStartBaseColour;
  Objects wingsA, wingsB;
  Handle<GameObject> wingslink, wingsaux;
  float counter = 0;

  void Start() override;

  void increasehead() { changehead(1); }
  void decreasehead() { changehead(-1); }
  void increasearms() { changearms(1); }
  void decreasearms() { changearms(-1); }
  void increasebody() { changebody(1); }
  void decreasebody() { changebody(-1); }
  void increaselegs() { changelegs(1); }
  void decreaselegs() { changelegs(-1); }
  void changehead(int goup);
  void changearms(int goup);
  void changebody(int goup);
  void changelegs(int goup);

  void headmaterial();
  void armsmaterial();
  void bodymaterial();
  void legsmaterial();
  void basetexture();
  void wingsmaterial();
  void faceonoff();
  void wingsonoff();
  void randomize();
  void assasin() { ApplySet(0); }
  void basic() { ApplySet(1); }
  void heavy() { ApplySet(2); }
  void rlight() { ApplySet(3); }
  void service() { ApplySet(4); }
  void work() { ApplySet(5); }
  void neonrobot();
  void ExitGame();

  void completeset(int set);
  void checkset();
  void deactivateall();

  // The outfit as it stands, for the combat demo.
  RobotOutfit Outfit() const;
  // Dresses the robot in `o` (what Outfit() handed to the combat demo).
  void Wear(const RobotOutfit& o);
  // Whether the wings-off routine is still folding them.
  bool wingsFolding() const { return folding_; }

  static Paths Defaults(const char* part);
  // Most steps an "until equal" colour loop takes: a full turn of the eight colours.
  static constexpr int kMaxColourSteps = 8;
  static constexpr float kWingsOffSeconds = 0.9f;

 private:
  Routine wingsoff();
  void RemoveWings();
  void Indicate(int part, int colour);
  void EnableSpecials(bool on);
  void ApplySet(int set);
  Coroutine fold_;
  bool folding_ = false;
};

}  // namespace gs
