#pragma once
// orvik-levels on level files of a test's own: a scratch folder to write
// them into, the small level most tool tests play, the stored fixtures
// beside the tool tests, and the tool run with the scratch folder for its
// stderr.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/support/TempFolder.h"
#include "ToolRunner.h"

namespace TestSupport {

class LevelFileFixture : public ::testing::Test {
protected:
    std::filesystem::path WriteLevel(const std::string& name, const std::string& text) {
        const std::filesystem::path path = folder.Path() / name;
        std::ofstream(path) << text;
        return path;
    }
    // A small level: the start, a straight that needs one turn, the castle;
    // `moreTiles` (tile objects, each led by a comma) adds to its map.
    std::filesystem::path SmallLevel(const std::string& moreTiles = "") {
        return WriteLevel("small.json", R"({"data": {
            "general": {"drakkarPower": 1, "highTurnCount": 1, "normalTurnCount": 2},
            "map": {"tiles": [
              {"position": [0, 0], "tileId": "start", "startRotation": 0, "contentType": "Drakkar", "contentPower": 0},
              {"position": [1, 0], "tileId": "straight", "startRotation": 2, "contentType": "None", "contentPower": 0},
              {"position": [2, 0], "tileId": "castle", "startRotation": 0, "contentType": "Castle", "contentPower": 1})" +
                                              moreTiles + R"(
            ]}}})");
    }

    ToolRun Tool(const std::vector<std::string>& args) { return RunLevelTool(args, folder.Path()); }

    // A level file stored in tests/tools/fixtures.
    static std::string Fixture(const std::string& name) {
        return (std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" / name).string();
    }

    TempFolder folder;
};

}  // namespace TestSupport
