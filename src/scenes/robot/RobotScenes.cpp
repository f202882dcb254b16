/*
 * Connects the robot showcase to the rest of the program: its two scene builders go to the
 * SceneManager, and a report provider describes whichever of the two scenes is active. The
 * provider finds its subject by searching for a live menubody or RobotMovement, so neither has to
 * register with it. Settings come from the content PlayContent already holds, and from the default
 * folder only when it holds none.
 */
#include "scenes/robot/RobotScenes.h"

#include <nlohmann/json.hpp>

#include "engine/hub/Report.h"
#include "engine/diag/Log.h"
#include "engine/scene/SceneManager.h"
#include "scenes/SceneRegistry.h"
#include "content/ContentLoader.h"
#include "scenes/play/PlayScene.h"
#include "showcase/RobotMovement.h"
#include "showcase/ScenePath.h"
#include "showcase/enemy.h"
#include "showcase/menubody.h"

namespace gs {

void RegisterRobotScenes(SceneManager& scenes) {
  scenes.Register(SceneIndex::Robot, "robot", BuildRobotConfigurator);
  scenes.Register(SceneIndex::RobotDemo, "robotdemo", BuildRobotArena);
}

void EnterRobotShowcase() { SceneManager::LoadSceneAsync(SceneIndex::Robot); }

// PlayContent is asked on every call, so its content wins as soon as it exists. The fallback is a
// function static: the folder is read at most once, and a failed read logs each problem and leaves
// a default-constructed config in place from then on.
const RobotShowcaseConfig& RobotContent() {
  if (const GameContent* c = PlayContent::Get()) return c->robot;
  static const RobotShowcaseConfig fallback = [] {
    Loaded<RobotShowcaseConfig> l = ContentLoader::LoadRobot(ContentLoader::DefaultDir());
    if (l) return l.value();
    for (const ContentProblem& p : l.error().problems()) Log::Error(p.text());
    return RobotShowcaseConfig{};
  }();
  return fallback;
}

void AddRobotReport() {
  Report::AddProvider([](nlohmann::json& j) {
    const int scene = SceneManager::GetActiveScene().buildIndex;
    if (scene != SceneIndex::Robot && scene != SceneIndex::RobotDemo) return;
    // Stays a JSON null when neither object is found, so "robot" is then present but null.
    nlohmann::json r;
    if (menubody* m = GameObject::FindObjectOfType<menubody>()) {
      RobotOutfit o = m->Outfit();
      r["screen"] = "configurator";
      r["parts"] = {{"head", o.head}, {"arms", o.arms}, {"body", o.body}, {"legs", o.legs}};
      r["face"] = o.face;
      r["wings"] = o.wings;
      // Colours are kept per part and per variant, so the worn variant picks the entry: head 3
      // reads colours[Head][3].
      r["colours"] = {{"head", o.colours[RobotOutfit::Head][static_cast<size_t>(o.head)]},
                      {"arms", o.colours[RobotOutfit::Arms][static_cast<size_t>(o.arms)]},
                      {"body", o.colours[RobotOutfit::Body][static_cast<size_t>(o.body)]},
                      {"legs", o.colours[RobotOutfit::Legs][static_cast<size_t>(o.legs)]},
                      {"base", o.base}};
    }
    if (RobotMovement* p = GameObject::FindObjectOfType<RobotMovement>()) {
      const RobotOutfit& o = RobotOutfit::current;
      r["screen"] = "combat";
      r["parts"] = {{"head", p->head}, {"arms", p->arms}, {"body", p->body}, {"legs", p->legs}};
      r["weapon"] = p->weapon;
      r["dressed"] = o.dressed;
      // Undressed, every variant wears the colour of its own index and the base is white.
      auto colour = [&](int part, int v) {
        // IsVariant must pass before v may index the row. Undressed, head variant 2 reports colour
        // 2.
        return o.dressed && IsVariant(v) ? o.colours[static_cast<size_t>(part)][static_cast<size_t>(v)] : v;
      };
      r["colours"] = {{"head", colour(RobotOutfit::Head, p->head)},
                        {"arms", colour(RobotOutfit::Arms, p->arms)},
                        {"body", colour(RobotOutfit::Body, p->body)},
                        {"legs", colour(RobotOutfit::Legs, p->legs)},
                        {"base", o.dressed ? o.base : kStartBaseColour}};
      r["targetsAlive"] = enemy::AliveCount();
    }
    j["robot"] = r;
  });
}

}  // namespace gs
