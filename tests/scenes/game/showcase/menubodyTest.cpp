/*
 * Exercises the robot configurator: stepping parts, repainting them, dressing whole sets, wings,
 * face and the neon look. Its state is a selected variant from 0 to 5 per part, plus a table per
 * part whose row for a variant holds the painted material slot, the current colour from 0 to 7,
 * and the base colour slot. Methods are mostly called directly and the results read back from
 * active objects, renderer materials and the indicator textures; one test goes through the real
 * buttons. The configurator looks its parts up when it starts, so a frame must run after the scene
 * opens.
 */
#include "showcase/menubody.h"

#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "showcase/PartRenderer.h"
#include "showcase/lights.h"
#include "showcase/menutextures.h"
#include "scenes/game/showcase/ShowcaseFixture.h"

namespace gs {
namespace {

// Opens the workshop and runs one frame, so that the configurator has found its parts and picked
// its random start before a test body reads it. The scene owns m; the tests only borrow the
// pointer.
class Configurator : public test::ShowcaseTest {
 protected:
  void SetUp() override {
    Open(SceneIndex::Robot);
    frame();
    m = Find<menubody>();
    ASSERT_NE(m, nullptr);
  }
  // Counts the variants that are switched on. Empty slots are passed over, so a missing object
  // counts as not shown.
  static int Shown(const menubody::Objects& parts) {
    int n = 0;
    for (const auto& p : parts)
      if (p && p->activeSelf()) ++n;
    return n;
  }
  bool SpecialsOn() const { return m->special1->interactable && m->special2->interactable; }
  // Colour number displayed next to a part: 0 to 3 follow the order of kParts, and 4 is the base
  // colour.
  int Indicator(int i) const { return m->textparts[static_cast<size_t>(i)]->GetComponent<menutextures>()->texture; }
  menubody* m = nullptr;
};

// One row per part: its stepping, its colour button, its table, objects and indicator.
struct PartCase {
  // Printed when a check fails, to tell which part the shared loop was on.
  const char* name;
  // A plain function pointer; the lambdas in kParts capture nothing, so they convert to it.
  void (*step)(menubody&, int);
  void (*paint)(menubody&);
  // Members are named by pointer-to-member and read as m->*p.selected, so one loop body can serve
  // all four parts.
  int menubody::*selected;
  // One row per variant: [0] the slot the colour button paints, [1] the colour index into
  // material, [2] the slot that takes the base colour.
  MatTable menubody::*table;
  // Indexed by variant, like the table and the renderers, so one index picks matching entries from
  // all three.
  menubody::Objects menubody::*objects;
  menubody::Renderers menubody::*renderers;
  int indicator;
};
const PartCase kParts[] = {
    {"head", [](menubody& b, int d) { b.changehead(d); }, [](menubody& b) { b.headmaterial(); }, &menubody::head, &menubody::headmatindex, &menubody::Ghead,
     &menubody::Rhead, 0},
    {"arms", [](menubody& b, int d) { b.changearms(d); }, [](menubody& b) { b.armsmaterial(); }, &menubody::arms, &menubody::armsmatindex, &menubody::Garms,
     &menubody::Rarms, 1},
    {"body", [](menubody& b, int d) { b.changebody(d); }, [](menubody& b) { b.bodymaterial(); }, &menubody::body, &menubody::bodymatindex, &menubody::Gbody,
     &menubody::Rbody, 2},
    {"legs", [](menubody& b, int d) { b.changelegs(d); }, [](menubody& b) { b.legsmaterial(); }, &menubody::legs, &menubody::legsmatindex, &menubody::Glegs,
     &menubody::Rlegs, 3},
};

TEST_F(Configurator, StartsWithOneRandomVariantOfEachPartAndNoFaceOrWings) {
  for (const PartCase& p : kParts) {
    EXPECT_EQ(Shown(m->*p.objects), 1) << p.name;
    // One object shown is not enough; it must also be the one the selected index names.
    const int v = m->*p.selected;
    EXPECT_TRUE((m->*p.objects)[static_cast<size_t>(v)]->activeSelf()) << p.name;
  }
  EXPECT_FALSE(m->face);
  EXPECT_EQ(Shown(m->Gface), 0);
  EXPECT_EQ(Shown(m->wingsA) + Shown(m->wingsB), 0);
  EXPECT_FALSE(m->weaponA->activeSelf());
  // The random start does not cover the base colour: it begins at 6, and later tests count on from
  // there.
  EXPECT_EQ(m->basematindx, 6);
  EXPECT_EQ(Indicator(4), 6);
}

TEST_F(Configurator, StepsEachPartForwardAndBackWithWrapAround) {
  for (const PartCase& p : kParts) {
    SCOPED_TRACE(p.name);
    // Walk forward to W, then one more step: A.
    for (int i = 0; i < 6 && m->*p.selected != 5; ++i) p.step(*m, 1);
    // From any start between 0 and 5, at most five steps reach 5, so the cap of six only matters
    // if stepping is broken.
    ASSERT_EQ(m->*p.selected, 5);
    EXPECT_TRUE((m->*p.objects)[5]->activeSelf());
    p.step(*m, 1);
    EXPECT_EQ(m->*p.selected, 0);
    EXPECT_TRUE((m->*p.objects)[0]->activeSelf());
    EXPECT_FALSE((m->*p.objects)[5]->activeSelf());
    EXPECT_EQ(Shown(m->*p.objects), 1);
    // And back from A: W.
    p.step(*m, -1);
    EXPECT_EQ(m->*p.selected, 5);
    EXPECT_EQ(Shown(m->*p.objects), 1);
    // Each variant keeps its own colour, so the indicator has to follow the table row of the
    // variant now shown.
    EXPECT_EQ(Indicator(p.indicator), (m->*p.table)[5][1]);
  }
}

TEST_F(Configurator, AColourButtonRepaintsTheSlotItsTableNamesAndEightPressesComeBack) {
  for (const PartCase& p : kParts) {
    SCOPED_TRACE(p.name);
    const size_t v = static_cast<size_t>(m->*p.selected);
    // A reference, so row[1] below shows the new index after every paint.
    const auto& row = (m->*p.table)[v];
    const int start = row[1];
    PartRenderer* r = (m->*p.renderers)[v].get();
    ASSERT_NE(r, nullptr);
    // Read before painting, to prove later that the base slot still holds the same material.
    const auto base = r->GetMaterial(row[2]);
    p.paint(*m);
    // Eight colours, 0 to 7: 3 goes to 4, and 7 goes back to 0.
    const int next = start == 7 ? 0 : start + 1;
    EXPECT_EQ(row[1], next);
    EXPECT_EQ(r->GetMaterial(row[0]), m->material[static_cast<size_t>(next)]);
    EXPECT_EQ(r->GetMaterial(row[2]), base) << "the base colour slot is left alone";
    EXPECT_EQ(Indicator(p.indicator), next);
    // Seven more presses after the first make eight, one full round of the colours.
    for (int i = 0; i < 7; ++i) p.paint(*m);
    EXPECT_EQ(row[1], start);
    EXPECT_EQ(r->GetMaterial(row[0]), m->material[static_cast<size_t>(start)]);
  }
}

TEST_F(Configurator, TheHeadColourAlsoRepaintsItsFacePlate) {
  // The face table and renderers are indexed by the head variant. No face is shown at the start,
  // so the repaint has to reach a hidden plate too; otherwise it would appear later in an old
  // colour.
  const size_t h = static_cast<size_t>(m->head);
  const int before = m->facematindex[h][1];
  m->headmaterial();
  EXPECT_EQ(m->facematindex[h][1], (before + 1) % 8);
  EXPECT_EQ(m->Rface[h]->GetMaterial(m->facematindex[h][0]), m->material[static_cast<size_t>((before + 1) % 8)]);
}

TEST_F(Configurator, TheBaseColourRepaintsColumnTwoOfEveryVariantButNotTheFace) {
  // The base colour starts at 6, so the first press gives 7 and the second wraps to 0.
  m->basetexture();
  EXPECT_EQ(m->basematindx, 7);
  m->basetexture();
  EXPECT_EQ(m->basematindx, 0) << "wraps after 7";
  // All six variants are checked, hidden ones included, because a later step must show a part that
  // already wears the current base colour.
  for (size_t v = 0; v < 6; ++v) {
    EXPECT_EQ(m->Rhead[v]->GetMaterial(m->headmatindex[v][2]), m->material[0]);
    EXPECT_EQ(m->Rarms[v]->GetMaterial(m->armsmatindex[v][2]), m->material[0]);
    EXPECT_EQ(m->Rbody[v]->GetMaterial(m->bodymatindex[v][2]), m->material[0]);
    EXPECT_EQ(m->Rlegs[v]->GetMaterial(m->legsmatindex[v][2]), m->material[0]);
  }
  EXPECT_NE(m->Rface[1]->GetMaterial(m->facematindex[1][2]), m->material[0]);
  EXPECT_EQ(Indicator(4), 0);
}

TEST_F(Configurator, EverySetDressesAllPartsInItsVariantAndColours) {
  // Listed in variant order, so the position in this array is the set number that every check
  // below expects.
  void (*buttons[6])(menubody&) = {[](menubody& b) { b.assasin(); }, [](menubody& b) { b.basic(); },
                                   [](menubody& b) { b.heavy(); },   [](menubody& b) { b.rlight(); },
                                   [](menubody& b) { b.service(); }, [](menubody& b) { b.work(); }};
  // The sets run one after another on the same robot, so each one also has to undo the variants
  // and colours of the set before.
  for (int set = 0; set < 6; ++set) {
    SCOPED_TRACE(set);
    buttons[set](*m);
    const size_t s = static_cast<size_t>(set);
    for (const PartCase& p : kParts) {
      EXPECT_EQ(m->*p.selected, set) << p.name;
      EXPECT_EQ(Shown(m->*p.objects), 1) << p.name;
      // In a set the colour index equals the set number: set 3 shows variant 3 painted with
      // material[3].
      EXPECT_EQ((m->*p.table)[s][1], set) << p.name;
      EXPECT_EQ((m->*p.renderers)[s]->GetMaterial((m->*p.table)[s][0]), m->material[s]) << p.name;
    }
    EXPECT_EQ(m->basematindx, set);
    EXPECT_TRUE(m->face);
    EXPECT_TRUE(m->Gface[s]->activeSelf());
    EXPECT_TRUE(SpecialsOn());
    EXPECT_EQ(m->anim->GetInteger("robot"), set);
  }
}

TEST_F(Configurator, SpecialButtonsOpenOnlyWhileAllFourPartsMatch) {
  m->heavy();
  EXPECT_TRUE(SpecialsOn());
  // heavy() selects variant 2 everywhere; a head at 3 breaks the match and the step back to 2
  // restores it.
  m->changehead(1);
  EXPECT_FALSE(SpecialsOn());
  m->changehead(-1);
  EXPECT_TRUE(SpecialsOn());
  m->changelegs(1);
  EXPECT_FALSE(SpecialsOn());
  // A set whose colours are already right takes no colour step, and still opens them.
  m->heavy();
  EXPECT_TRUE(SpecialsOn());
}

TEST_F(Configurator, RandomizeKeepsEveryPartInRangeWithOneVariantShown) {
  // The draw is random, so many presses in a row are tried on one configurator, each starting from
  // what the last one left.
  for (int i = 0; i < 60; ++i) {
    m->randomize();
    for (const PartCase& p : kParts) {
      ASSERT_GE(m->*p.selected, 0);
      ASSERT_LT(m->*p.selected, 6);
      ASSERT_EQ(Shown(m->*p.objects), 1) << p.name << " after press " << i;
    }
    ASSERT_EQ(Shown(m->Gface), m->face ? 1 : 0);
    // Four matching parts can come up by chance, so the buttons are compared with the actual match
    // and not simply expected to be off.
    ASSERT_EQ(SpecialsOn(), m->head == m->arms && m->head == m->body && m->head == m->legs);
  }
}

TEST_F(Configurator, WingsStepThroughBothKindsAndFoldAwayAfterPointNineSeconds) {
  // Wings are indexed by body variant; the body is not changed in this test, so one index serves
  // throughout.
  const size_t b = static_cast<size_t>(m->body);
  m->wingsonoff();
  EXPECT_EQ(m->wings, 1);
  EXPECT_TRUE(m->wingsA[b]->activeSelf());
  EXPECT_TRUE(m->anim->GetBool("fly"));
  // The wings take the material list of the body they sit on, so they match its current colours.
  EXPECT_EQ(m->wingsA[b]->GetComponent<PartRenderer>()->materials, m->Rbody[b]->materials);
  m->wingsonoff();
  EXPECT_EQ(m->wings, 2);
  EXPECT_FALSE(m->wingsA[b]->activeSelf());
  EXPECT_TRUE(m->wingsB[b]->activeSelf());
  m->wingsonoff();
  // The third press stops the flying at once, but the wings stay visible and the counter returns
  // to 0 only after 0.9 s: the checks fall at 0.8 s and 1.0 s.
  EXPECT_FALSE(m->anim->GetBool("fly"));
  app.seconds(0.8);
  EXPECT_TRUE(m->wingsB[b]->activeSelf()) << "still folding";
  app.seconds(0.2);
  EXPECT_FALSE(m->wingsB[b]->activeSelf());
  EXPECT_EQ(m->wings, 0);
}

TEST_F(Configurator, ChangingTheBodyWhileTheWingsFoldLeavesNoWingsShown) {
  m->wingsonoff();
  m->wingsonoff();
  m->wingsonoff();  // folding for 0.9 s
  app.seconds(0.3);
  // The body changes 0.3 s into the fold, so the wings being folded belong to a variant that is no
  // longer selected when the 0.9 s run out.
  m->changebody(1);
  app.seconds(1.0);
  EXPECT_EQ(m->wings, 0);
  EXPECT_EQ(Shown(m->wingsA) + Shown(m->wingsB), 0);
  // The wings still come back on the new body afterwards.
  m->wingsonoff();
  EXPECT_TRUE(m->wingsA[static_cast<size_t>(m->body)]->activeSelf());
}

TEST_F(Configurator, ColourLoopsEndWithinEightStepsWhenAnIndexIsOutOfRange) {
  const size_t h = static_cast<size_t>(m->head);
  // Stepping that wraps only after 7 would run away from 12 or 40 without meeting the wanted
  // colour, and would need eleven steps from -4. The indices must still end at 7, the neon colour.
  m->headmatindex[h][1] = 12;
  m->armsmatindex[static_cast<size_t>(m->arms)][1] = -4;
  m->basematindx = 40;
  m->neonrobot();
  EXPECT_EQ(m->headmatindex[h][1], 7);
  EXPECT_EQ(m->armsmatindex[static_cast<size_t>(m->arms)][1], 7);
  EXPECT_EQ(m->basematindx, 7);

  // Set 2 uses row 2 of the body table and base colour 2, so both bad values lie on its path.
  m->bodymatindex[2][1] = 99;
  m->basematindx = -9;
  m->heavy();
  EXPECT_EQ(m->bodymatindex[2][1], 2);
  EXPECT_EQ(m->basematindx, 2);
  m->completeset(9);  // no such set: refused
  // Still the 2 that heavy() selected: a refused set changes no part.
  EXPECT_EQ(m->head, 2);
  EXPECT_TRUE(app.log().contains("there is no set 9"));
}

TEST_F(Configurator, TheNeonLookTurnsTheLightsOffThenOnAndKeepsTheNeonColours) {
  lights* l = GameObject::Find("lights")->GetComponent<lights>();
  GameObject* lamp = At("lights/onofflight");
  ASSERT_NE(lamp, nullptr);
  // Kept so that the second press can be checked to bring back this exact colour, not just some
  // light.
  const Color ambient = RenderSettings::current().sky->ambientSky;
  m->neonrobot();
  EXPECT_FALSE(l->onoff);
  EXPECT_FALSE(lamp->activeSelf());
  EXPECT_EQ(RenderSettings::current().sky->ambientSky, Color(0, 0, 0, 1));
  for (const PartCase& p : kParts) EXPECT_EQ((m->*p.table)[static_cast<size_t>(m->*p.selected)][1], 7) << p.name;
  EXPECT_TRUE(SpecialsOn());
  m->neonrobot();
  EXPECT_TRUE(l->onoff);
  EXPECT_TRUE(lamp->activeSelf());
  EXPECT_EQ(RenderSettings::current().sky->ambientSky, ambient);
  // The second press switches only the lights; the parts keep colour 7 until something repaints
  // them.
  for (const PartCase& p : kParts) EXPECT_EQ((m->*p.table)[static_cast<size_t>(m->*p.selected)][1], 7) << p.name;
}

// With the lights off, only what glows is seen: under NEON every set keeps most of its
// pieces glowing, so no set goes dark.
TEST_F(Configurator, UnderTheNeonLookEverySetStaysVisible) {
  for (int set = 0; set < 6; ++set) {
    SCOPED_TRACE(set);
    m->completeset(set);
    m->neonrobot();
    // neonrobot() flips the lights each time, so this guards against a round that began with them
    // already off and would measure the lit scene.
    ASSERT_FALSE(GameObject::Find("lights")->GetComponent<lights>()->onoff);
    int glowing = 0, pieces = 0;
    for (const menubody::Objects* part : {&m->Ghead, &m->Garms, &m->Gbody, &m->Glegs})
      for (MeshRenderer* r : (*part)[static_cast<size_t>(set)]->GetComponentsInChildren<MeshRenderer>()) {
        ++pieces;
        // A piece with no material counts as black, so it adds to pieces but not to glowing.
        const Color e = r->material ? r->material->emission : Color::black();
        // The three channels are added up: (0.2, 0.1, 0.1) gives 0.4 and counts as glowing.
        if (e.r + e.g + e.b > 0.3f) ++glowing;
      }
    ASSERT_GT(pieces, 0);
    // At least half must glow, written without a division that would round: 3 of 5 passes as 6 >=
    // 5, and 2 of 5 fails as 4 < 5.
    EXPECT_GE(glowing * 2, pieces) << glowing << " of " << pieces << " pieces glow";
    m->neonrobot();  // lights on again for the next set
  }
}

TEST_F(Configurator, TheFaceButtonTogglesTheSelectedHeadsFace) {
  m->faceonoff();
  EXPECT_TRUE(m->face);
  EXPECT_TRUE(m->Gface[static_cast<size_t>(m->head)]->activeSelf());
  m->changehead(1);
  // One face in all means the previous head's face was hidden when the new one appeared.
  EXPECT_EQ(Shown(m->Gface), 1);
  EXPECT_TRUE(m->Gface[static_cast<size_t>(m->head)]->activeSelf());
  m->faceonoff();
  EXPECT_EQ(Shown(m->Gface), 0);
}

TEST_F(Configurator, ButtonsOnScreenReachTheConfigurator) {
  Press("Set heavy");
  EXPECT_EQ(m->head, 2);
  EXPECT_EQ(m->legs, 2);
  Press("HEAD Forward");
  EXPECT_EQ(m->head, 3);
  // Set heavy left the base colour at 2, so one press gives 3.
  Press("Base Colour");
  EXPECT_EQ(m->basematindx, 3);
}

// A path that finds nothing is reported once, when the configurator starts, and that
// slot is skipped from then on.
class ConfiguratorMissingPart : public test::ShowcaseTest {};

TEST_F(ConfiguratorMissingPart, IsReportedOnceAtStartAndItsSlotSkipped) {
  Open(SceneIndex::Robot);
  // Removed between opening the scene and its first frame, before the configurator starts and
  // looks the path up. The Configurator fixture would be too late, as its SetUp already runs that
  // frame.
  DestroyImmediate(At("ToonRobot/HEAD_H"));
  frame();
  menubody* m = Find<menubody>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(app.log().count("menubody: no object at ToonRobot/HEAD_H; that slot is skipped"), 1);
  EXPECT_FALSE(m->Ghead[2]);
  // Thirteen steps are two full rounds of six and one more, so the empty slot 2 is passed at least
  // twice from any start.
  for (int i = 0; i < 13; ++i) m->changehead(1);
  m->heavy();
  m->headmaterial();
  m->basetexture();
  m->neonrobot();
  app.seconds(0.5);
  // The selection may rest on the empty slot: heavy() still sets the head to 2 although there is
  // no object to show.
  EXPECT_EQ(m->head, 2);
  EXPECT_EQ(app.log().count("no object at"), 1) << "not reported again on use";
}

}  // namespace
}  // namespace gs
