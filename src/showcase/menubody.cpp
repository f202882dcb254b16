/*
 * Builds a robot by showing one of six variants for head, arms, body and legs and by painting
 * their material slots. The change methods swap variants, the material methods advance colours,
 * and both report to the indicator prisms through Indicate(). Each part has a table with one row
 * per variant that remembers its colour even while it is hidden. Sets, neon and Wear() reuse the
 * same single steps in loops, so tables, renderers and indicators move together. Start() must run
 * first, because it fills the objects and renderers the rest work on.
 */
#include "showcase/menubody.h"

#include "engine/animation/Animator.h"
#include "engine/hub/App.h"
#include "engine/diag/Log.h"
#include "engine/diag/Random.h"
#include "engine/ui/Button.h"
#include "showcase/PartRenderer.h"
#include "showcase/ScenePath.h"
#include "showcase/lights.h"
#include "showcase/menutextures.h"

namespace gs {

namespace {

// Keeps a variant index in 0..5 in both directions. In C++ -1 % 6 is -1, so 6 is added before the
// second remainder: -1 gives 5, and 6 gives 0.
int Wrap(int v) { return ((v % 6) + 6) % 6; }

// Advances the colour of one variant through its table and repaints its part-colour slot.
int Recolour(MatTable& table, const menubody::Renderers& renderers, int variant,
             const std::array<std::shared_ptr<Material>, 8>& material) {
  // A row holds the slot for the part colour, the current colour index and the slot for the base
  // colour. Only the middle value changes here, and it advances even when the renderer is missing,
  // so the indicator still follows.
  std::array<int, 3>& row = table[static_cast<size_t>(variant)];
  row[1] = NextColour(row[1]);
  if (PartRenderer* r = renderers[static_cast<size_t>(variant)].get())
    r->SetMaterial(row[0], material[static_cast<size_t>(row[1])]);
  return row[1];
}

// A missing object or one without a PartRenderer leaves an empty handle, which the painting code
// skips.
void TakeRenderers(const menubody::Objects& objects, menubody::Renderers& out) {
  for (size_t i = 0; i < objects.size(); ++i) {
    GameObject* g = objects[i].get();
    out[i] = g ? g->GetComponent<PartRenderer>() : nullptr;
  }
}

}  // namespace

menubody::Paths menubody::Defaults(const char* part) { return VariantPaths("ToonRobot", part); }

void menubody::Start() {
  EnableSpecials(false);
  basematindx = kStartBaseColour;
  basematerial = material[static_cast<size_t>(basematindx)];
  Indicate(4, basematindx);
  LookUpParts(Shead, Ghead, "menubody");
  LookUpParts(Sbody, Gbody, "menubody");
  LookUpParts(Sarms, Garms, "menubody");
  LookUpParts(Slegs, Glegs, "menubody");
  LookUpParts(Sface, Gface, "menubody");
  // Needs the objects from the lookups above.
  TakeRenderers(Ghead, Rhead);
  TakeRenderers(Gbody, Rbody);
  TakeRenderers(Garms, Rarms);
  TakeRenderers(Glegs, Rlegs);
  TakeRenderers(Gface, Rface);
  // wings is still 0 here, so deactivateall() would not touch the wings; they are hidden by hand.
  for (size_t i = 0; i < 6; ++i) {
    ShowIf(wingsA[i], false);
    ShowIf(wingsB[i], false);
  }
  deactivateall();
  ShowIf(weaponA, false);
  ShowIf(weaponB, false);
  // Back from the combat demo, the robot the player dressed is on the stand again.
  if (RobotOutfit::current.dressed) {
    Wear(RobotOutfit::current);
    return;
  }
  randomize();
  // randomize() rolls the face as well, so it is switched off only afterwards: a fresh robot
  // starts without one.
  face = false;
  ShowIf(Gface[static_cast<size_t>(head)], false);
}

// Rebuilds the look in dependent order: variants, part colours, base colour, then visibility and
// wings. The indicators and the set check come last, when the values they read are final.
void menubody::Wear(const RobotOutfit& o) {
  deactivateall();
  // These indices go straight into six-entry arrays, so one that is not a variant falls back to 0.
  head = IsVariant(o.head) ? o.head : 0;
  arms = IsVariant(o.arms) ? o.arms : 0;
  body = IsVariant(o.body) ? o.body : 0;
  legs = IsVariant(o.legs) ? o.legs : 0;
  // The order head, arms, body, legs, face must match the one in Outfit(), or colours would land
  // on the wrong part.
  MatTable* tables[5] = {&headmatindex, &armsmatindex, &bodymatindex, &legsmatindex, &facematindex};
  Renderers* renderers[5] = {&Rhead, &Rarms, &Rbody, &Rlegs, &Rface};
  for (size_t p = 0; p < 5; ++p)
    for (size_t i = 0; i < 6; ++i) {
      const int c = o.colours[p][i];
      // A colour with no material is skipped, and that variant keeps the one it has.
      if (c < 0 || c >= static_cast<int>(material.size())) continue;
      (*tables[p])[i][1] = c;
      if (PartRenderer* r = (*renderers[p])[i].get()) r->SetMaterial((*tables[p])[i][0], material[static_cast<size_t>(c)]);
    }
  // The base colour: advanced to the outfit's, as the base button would.
  for (int n = 0; n < kMaxColourSteps && basematindx != o.base; ++n) basetexture();
  ShowIf(Ghead[static_cast<size_t>(head)], true);
  ShowIf(Garms[static_cast<size_t>(arms)], true);
  ShowIf(Gbody[static_cast<size_t>(body)], true);
  ShowIf(Glegs[static_cast<size_t>(legs)], true);
  face = o.face;
  ShowIf(Gface[static_cast<size_t>(head)], face);
  // deactivateall() left wings at 0, so two steps reach kind B: 0 to 1 to 2. This waits until the
  // body is chosen and painted, because wingsonoff() shows that body's wings and copies its
  // materials.
  for (int n = 0; n < 2 && wings != o.wings; ++n) wingsonoff();
  Indicate(0, headmatindex[static_cast<size_t>(head)][1]);
  Indicate(1, armsmatindex[static_cast<size_t>(arms)][1]);
  Indicate(2, bodymatindex[static_cast<size_t>(body)][1]);
  Indicate(3, legsmatindex[static_cast<size_t>(legs)][1]);
  checkset();
}

// part is a position in textparts, 0 to 4; a missing prism is ignored.
void menubody::Indicate(int part, int colour) {
  if (GameObject* g = textparts[static_cast<size_t>(part)].get())
    if (auto* m = g->GetComponent<menutextures>()) m->setrotation(colour);
}

void menubody::EnableSpecials(bool on) {
  if (Button* b = special1.get()) b->interactable = on;
  if (Button* b = special2.get()) b->interactable = on;
}

// The old variant is hidden while head still names it. The face has a variant per head, so a
// visible one is swapped along with it.
void menubody::changehead(int goup) {
  ShowIf(Ghead[static_cast<size_t>(head)], false);
  if (face) ShowIf(Gface[static_cast<size_t>(head)], false);
  head = Wrap(head + goup);
  ShowIf(Ghead[static_cast<size_t>(head)], true);
  if (face) ShowIf(Gface[static_cast<size_t>(head)], true);
  Indicate(0, headmatindex[static_cast<size_t>(head)][1]);
  checkset();
}

void menubody::changearms(int goup) {
  ShowIf(Garms[static_cast<size_t>(arms)], false);
  arms = Wrap(arms + goup);
  ShowIf(Garms[static_cast<size_t>(arms)], true);
  Indicate(1, armsmatindex[static_cast<size_t>(arms)][1]);
  checkset();
}

void menubody::changebody(int goup) {
  // Kept because the wings belong to the body variant: both kinds of the old body must go off
  // after the index has moved on.
  const size_t old = static_cast<size_t>(body);
  ShowIf(Gbody[old], false);
  ShowIf(wingsA[old], false);
  ShowIf(wingsB[old], false);
  body = Wrap(body + goup);
  ShowIf(Gbody[static_cast<size_t>(body)], true);
  // Wings being folded away are already off: the new body must not grow a pair that the
  // fold (which only knows the old body) would never take down.
  if (!folding_) {
    if (wings == 1) ShowIf(wingsA[static_cast<size_t>(body)], true);
    if (wings == 2) ShowIf(wingsB[static_cast<size_t>(body)], true);
    wingsmaterial();
  }
  Indicate(2, bodymatindex[static_cast<size_t>(body)][1]);
  checkset();
}

void menubody::changelegs(int goup) {
  ShowIf(Glegs[static_cast<size_t>(legs)], false);
  legs = Wrap(legs + goup);
  ShowIf(Glegs[static_cast<size_t>(legs)], true);
  Indicate(3, legsmatindex[static_cast<size_t>(legs)][1]);
  checkset();
}

// Opens the special buttons only while the four parts share one variant. With mixed parts the
// animator keeps the last "robot" value it was given.
void menubody::checkset() {
  const bool same = head == arms && head == legs && head == body;
  EnableSpecials(same);
  if (same)
    if (Animator* a = anim.get()) a->SetInteger("robot", head);
}

void menubody::headmaterial() {
  Indicate(0, Recolour(headmatindex, Rhead, head, material));
  // The face advances with the head but has its own table and no indicator, so its result is
  // dropped.
  Recolour(facematindex, Rface, head, material);
}

void menubody::armsmaterial() { Indicate(1, Recolour(armsmatindex, Rarms, arms, material)); }

void menubody::bodymaterial() {
  Indicate(2, Recolour(bodymatindex, Rbody, body, material));
  // The wings wear copies of the body's materials and need a fresh copy after the body changes
  // colour.
  wingsmaterial();
}

void menubody::legsmaterial() { Indicate(3, Recolour(legsmatindex, Rlegs, legs, material)); }

// The base colour is common to the whole robot, so it goes onto all six variants of the four
// parts, hidden ones too. A part swapped in later then already matches.
void menubody::basetexture() {
  basematindx = NextColour(basematindx);
  basematerial = material[static_cast<size_t>(basematindx)];
  for (size_t i = 0; i < 6; ++i) {
    if (PartRenderer* r = Rhead[i].get()) r->SetMaterial(headmatindex[i][2], basematerial);
    if (PartRenderer* r = Rarms[i].get()) r->SetMaterial(armsmatindex[i][2], basematerial);
    if (PartRenderer* r = Rbody[i].get()) r->SetMaterial(bodymatindex[i][2], basematerial);
    if (PartRenderer* r = Rlegs[i].get()) r->SetMaterial(legsmatindex[i][2], basematerial);
  }
  Indicate(4, basematindx);
}

// Copies the body renderer's whole material list onto the visible wings. Does nothing when no
// wings are worn.
void menubody::wingsmaterial() {
  const size_t b = static_cast<size_t>(body);
  GameObject* shown = wings == 1 ? wingsA[b].get() : (wings == 2 ? wingsB[b].get() : nullptr);
  PartRenderer* source = Rbody[b].get();
  if (!shown || !source) return;
  if (auto* r = shown->GetComponent<PartRenderer>()) r->SetMaterials(source->materials);
}

void menubody::faceonoff() {
  face = !face;
  ShowIf(Gface[static_cast<size_t>(head)], face);
}

// Steps through none, kind A, kind B and back to none. Taking them off is the only step that needs
// time, so it is left to a coroutine, and wings stays 2 until that ends.
void menubody::wingsonoff() {
  if (folding_) return;  // already on their way off
  Animator* a = anim.get();
  const size_t b = static_cast<size_t>(body);
  if (wings == 0) {
    wings = 1;
    ShowIf(wingsA[b], true);
  } else if (wings == 1) {
    wings = 2;
    ShowIf(wingsA[b], false);
    ShowIf(wingsB[b], true);
  } else {
    fold_ = StartCoroutine(wingsoff());
    if (a) a->SetBool("fly", false);
    return;
  }
  if (a) {
    a->SetBool("fly", true);
    a->SetInteger("idle", 0);
  }
  wingsmaterial();
}

Routine menubody::wingsoff() {
  folding_ = true;
  // Fixed before the wait, since the player may change body meanwhile. The wings to hide are those
  // of the body worn when the fold began.
  const size_t b = static_cast<size_t>(body);
  co_await WaitForSeconds(kWingsOffSeconds);
  ShowIf(wingsB[b], false);
  wings = 0;
  folding_ = false;
}

// Takes the wings off at once. A pending fold is stopped first; otherwise it would wake later and
// set wings to 0 under a pair put on since.
void menubody::RemoveWings() {
  if (folding_) {
    StopCoroutine(fold_);
    folding_ = false;
  }
  for (size_t i = 0; i < 6; ++i) {
    ShowIf(wingsA[i], false);
    ShowIf(wingsB[i], false);
  }
  wings = 0;
  if (Animator* a = anim.get()) a->SetBool("fly", false);
}

void menubody::deactivateall() {
  for (size_t i = 0; i < 6; ++i) {
    ShowIf(Ghead[i], false);
    ShowIf(Gbody[i], false);
    ShowIf(Garms[i], false);
    ShowIf(Glegs[i], false);
    ShowIf(Gface[i], false);
  }
  if (wings != 0 || folding_) RemoveWings();
}

void menubody::randomize() {
  // Everything shown goes first, so a second press never leaves two heads on.
  deactivateall();
  WearRandomVariants({{&Ghead, &head}, {&Gbody, &body}, {&Garms, &arms}, {&Glegs, &legs}});
  face = Random::Range(0, 2) == 0;
  // Comes after the variants are drawn, because the face shown is the one of the new head.
  ShowIf(Gface[static_cast<size_t>(head)], face);
  Indicate(0, headmatindex[static_cast<size_t>(head)][1]);
  Indicate(1, armsmatindex[static_cast<size_t>(arms)][1]);
  Indicate(2, bodymatindex[static_cast<size_t>(body)][1]);
  Indicate(3, legsmatindex[static_cast<size_t>(legs)][1]);
  checkset();
}

void menubody::completeset(int set) {
  // Checked before anything is hidden, so a bad number leaves the robot as it was.
  if (!IsVariant(set)) {
    Log::Error("menubody: there is no set " + std::to_string(set));
    return;
  }
  deactivateall();
  // deactivateall() skips this when no wings are on; the direct call makes sure "fly" is off in
  // that case too.
  RemoveWings();
  head = arms = body = legs = set;
  const size_t s = static_cast<size_t>(set);
  ShowIf(Ghead[s], true);
  ShowIf(Garms[s], true);
  ShowIf(Gbody[s], true);
  ShowIf(Glegs[s], true);
  face = true;
  ShowIf(Gface[s], true);
  Indicate(0, headmatindex[s][1]);
  Indicate(1, armsmatindex[s][1]);
  Indicate(2, bodymatindex[s][1]);
  Indicate(3, legsmatindex[s][1]);
  // Each loop is a full turn at most: an index that never equals the goal (outside 0..7)
  // must not hang the screen.
  for (int n = 0; n < kMaxColourSteps && headmatindex[s][1] != set; ++n) {
    // A set uses its own number as its colour: set 2 is variant 2 throughout, painted in colour 2.
    // Stepping with the button's method keeps the face, renderer and indicator in line.
    headmaterial();
    EnableSpecials(true);
  }
  for (int n = 0; n < kMaxColourSteps && armsmatindex[s][1] != set; ++n) {
    armsmaterial();
    EnableSpecials(true);
  }
  for (int n = 0; n < kMaxColourSteps && bodymatindex[s][1] != set; ++n) {
    bodymaterial();
    EnableSpecials(true);
  }
  for (int n = 0; n < kMaxColourSteps && legsmatindex[s][1] != set; ++n) {
    legsmaterial();
    EnableSpecials(true);
  }
  for (int n = 0; n < kMaxColourSteps && basematindx != set; ++n) {
    basetexture();
    EnableSpecials(true);
  }
  // A set whose colours were already right took no step above; the parts still match.
  checkset();
}

void menubody::ApplySet(int set) {
  completeset(set);
  if (Animator* a = anim.get()) a->SetInteger("robot", set);
}

// Keeps the parts that are worn and steps their colours and the base to index 7, then flips the
// scene lights.
void menubody::neonrobot() {
  constexpr int kNeon = 7;
  for (int n = 0; n < kMaxColourSteps && headmatindex[static_cast<size_t>(head)][1] != kNeon; ++n) {
    headmaterial();
    EnableSpecials(true);
  }
  for (int n = 0; n < kMaxColourSteps && armsmatindex[static_cast<size_t>(arms)][1] != kNeon; ++n) {
    armsmaterial();
    EnableSpecials(true);
  }
  for (int n = 0; n < kMaxColourSteps && bodymatindex[static_cast<size_t>(body)][1] != kNeon; ++n) {
    bodymaterial();
    EnableSpecials(true);
  }
  for (int n = 0; n < kMaxColourSteps && legsmatindex[static_cast<size_t>(legs)][1] != kNeon; ++n) {
    legsmaterial();
    EnableSpecials(true);
  }
  for (int n = 0; n < kMaxColourSteps && basematindx != kNeon; ++n) {
    basetexture();
    EnableSpecials(true);
  }
  // This is a toggle. On a robot already in neon the loops above take no step, but the lights
  // still flip, so a second call brings them back.
  if (GameObject* l = GameObject::Find("lights"))
    if (auto* switcher = l->GetComponent<lights>()) switcher->onofflights();
}

void menubody::ExitGame() {
  App::current().Quit();
}

// Copies the state without changing RobotOutfit::current. The colours of hidden variants go along
// too, so they survive the trip through Wear().
RobotOutfit menubody::Outfit() const {
  RobotOutfit o;
  o.head = head;
  o.arms = arms;
  o.body = body;
  o.legs = legs;
  o.face = face;
  o.wings = wings;
  const MatTable* tables[5] = {&headmatindex, &armsmatindex, &bodymatindex, &legsmatindex, &facematindex};
  for (size_t p = 0; p < 5; ++p)
    for (size_t i = 0; i < 6; ++i) o.colours[p][i] = (*tables[p])[i][1];
  o.base = basematindx;
  // Start() looks at this flag to choose between Wear() and a random robot.
  o.dressed = true;
  return o;
}

}  // namespace gs
