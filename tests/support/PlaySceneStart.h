#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/TestApp.h"
#include "scenes/SceneRegistry.h"
#include "shell/CommandLine.h"
#include "shell/GameSetup.h"
#include "engine/io/IoSystems.h"

namespace gs::test {

// Sets the game up from a command line as main does (content from `content`, or the
// shipped folder) and builds the play scene at once, through its first frame. The ads
// consent is answered ("yes") unless `args` give `--consent`.
inline void StartPlayScene(TestApp& app, std::vector<std::string> args, const std::string& content = "") {
  InstallIoSystems(app);
  // The player has answered the ads question unless the test says how.
  if (std::find(args.begin(), args.end(), "--consent") == args.end()) args.insert(args.end(), {"--consent", "yes"});
  ParseResult r = ParseCommandLine(args);
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(SetUpGame(app, r.options, content), 0);
  SceneManager::LoadSceneNow(SceneIndex::Play);
  app.frames(1);
}

}  // namespace gs::test
