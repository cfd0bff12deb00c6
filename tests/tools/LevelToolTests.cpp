// orvik-levels check and solve, run as designers and CI run them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/support/TempFolder.h"
#include "support/ToolRunner.h"

namespace fs = std::filesystem;
using TestSupport::RunLevelTool;
using TestSupport::ToolRun;

namespace {

class LevelTool : public ::testing::Test {
protected:
    ToolRun Tool(const std::vector<std::string>& args) { return RunLevelTool(args, folder.Path()); }

    static fs::path Fixtures() { return TestSupport::SourceRoot() / "tests" / "game" / "fixtures" / "check"; }
    static std::string Level(const std::string& name) { return (Fixtures() / "Levels" / (name + ".json")).string(); }

    TestSupport::TempFolder folder;
};

}  // namespace

TEST_F(LevelTool, CheckPrintsEveryProblemAndASummary) {
    const std::string root = Fixtures().string();
    const ToolRun run = Tool({"check", "--assets", root});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    const std::string catalogue = root + "/Configs/LevelsStorage.json";
    EXPECT_EQ(run.out,
              catalogue + ": location 2 \"loc_empty\" has no levels\n" +
              catalogue + ": level \"Levels/nowhere\": its file " + root + "/Levels/nowhere.json does not exist\n" +
              catalogue + ": level \"Levels/good\": tutorial panel \"Tutorials/Absent\": " + root +
              "/Tutorials/Absent.json does not exist\n" +
              root + "/Levels/thresholds.json: highTurnCount 3 is above normalTurnCount 2\n" +
              root + "/Levels/unsolvable.json: cannot be won: no arrangement of its tiles sails the ship to a castle "
                     "with enough power\n"
                     "checked 5 levels in 3 locations: 5 problems\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(LevelTool, CheckPassesTheShippedCatalogue) {
    const ToolRun run = Tool({"check", "--assets", (TestSupport::SourceRoot() / "assets").string()});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find(" in 1 location: no problems\n"), std::string::npos) << run.out;
}

TEST_F(LevelTool, CheckWithoutItsCatalogue) {
    const ToolRun run = Tool({"check", "--assets", folder.Path().string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, (folder.Path() / "Configs" / "LevelsStorage.json").string() +
                           ": does not exist\nchecked 0 levels in 0 locations: 1 problem\n");
}

TEST_F(LevelTool, SolvePrintsTheFewestTurnsTheirArrangementAndRoute) {
    const ToolRun run = Tool({"solve", Level("good"), "--assets", Fixtures().string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              R"({"solvable":true,"turns":1,"rotations":[{"position":[1,0],"rotation":0}],"route":[)"
              R"({"position":[0,0],"originFrom":"Left","originTo":"Right"},)"
              R"({"position":[1,0],"originFrom":"Left","originTo":"Right"},)"
              R"({"position":[2,0],"originFrom":"Left","originTo":"Left"}]})"
              "\n");

    const ToolRun lost = Tool({"solve", Level("unsolvable"), "--assets", Fixtures().string()});
    EXPECT_EQ(lost.exitCode, 0) << lost.err;
    EXPECT_EQ(lost.out, "{\"solvable\":false}\n");
}

TEST_F(LevelTool, SolveRefusesBrokenLevelsAndBadUsage) {
    const std::string assets = Fixtures().string();
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string err;  // a part of what stderr says
    };
    const Case cases[] = {
        {{"solve", Level("two-drakkars"), "--assets", assets}, 1,
         Level("two-drakkars") + ": 2 tiles carry the Drakkar (at 0,0, 0,1); exactly one must\n"},
        {{"solve", Level("broken"), "--assets", assets}, 1, Level("broken") + ": is not valid JSON"},
        {{"solve", Level("nowhere"), "--assets", assets}, 2, "nowhere.json: no such level file"},
        {{"solve"}, 2, "LEVEL is missing"},
        {{"solve", Level("good"), Level("good")}, 2, "one LEVEL only"},
        {{"solve", Level("good"), "--fast"}, 2, "unknown option --fast"},
        {{"solve", Level("good"), "--assets"}, 2, "--assets needs a value"},
        {{"check", "extra"}, 2, "unexpected argument extra"},
        {{"check", "--assets", (folder.Path() / "nowhere").string()}, 2, "no such folder"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.err);
        const ToolRun run = Tool(k.args);
        EXPECT_EQ(run.exitCode, k.exitCode) << run.err;
        EXPECT_NE(run.err.find(k.err), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}
