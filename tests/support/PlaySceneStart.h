#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestApp.h"
#include "scenes/SceneRegistry.h"
#include "shell/CommandLine.h"
#include "shell/GameSetup.h"
#include "engine/io/IoSystems.h"

namespace gs::test {

// Sets the game up from a command line as main does (content from `content`, or the
// shipped folder) and builds the play scene at once, through its first frame.
inline void StartPlayScene(TestApp& app, const std::vector<std::string>& args, const std::string& content = "") {
  InstallIoSystems(app);
  ParseResult r = ParseCommandLine(args);
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(SetUpGame(app, r.options, content), 0);
  SceneManager::LoadSceneNow(SceneIndex::Play);
  app.frames(1);
}

}  // namespace gs::test
