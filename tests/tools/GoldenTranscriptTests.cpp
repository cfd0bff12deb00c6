// Golden transcripts: every level of the shipped catalogue, played by
// `orvik-levels simulate` in both timer groups with the solver's taps, must
// do exactly what it did when its transcript was stored in golden/. A change
// to the board, the voyage or the menus that alters any route, rotation,
// countdown, ship step, power or level end shows here, naming the first event
// that differs.
//
// Each stored file keeps the script it was made with, so the comparison
// replays those very taps even if the solver later prefers another
// arrangement of the same turns. After a level changes on purpose,
// `scripts/golden-transcripts` solves the levels afresh and rewrites the files
// (it runs these tests with ORVIK_WRITE_GOLDEN=1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/support/TempFolder.h"
#include "support/ToolRunner.h"

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

const char* const REGENERATE = "scripts/golden-transcripts";

struct GoldenCase {
    std::string level;  // the catalogue's resource name, "Levels/1-01"
    int tutorPanels = 0;
    char group = 'A';
};

void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.level << " in group " << c.group; }

fs::path Assets() { return TestSupport::SourceRoot() / "assets"; }
fs::path GoldenFolder() { return TestSupport::SourceRoot() / "tests" / "tools" / "golden"; }

ordered_json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    return ordered_json::parse(in);
}

// Every catalogue entry, in play order, once per group.
std::vector<GoldenCase> CatalogueCases() {
    std::vector<GoldenCase> cases;
    const ordered_json catalogue = ReadJson(Assets() / "Configs" / "LevelsStorage.json");
    for (const auto& location : catalogue.at("locations"))
        for (const auto& entry : location.at("levels"))
            for (char group : {'A', 'B'}) {
                const int panels = entry.contains("tutorPanels") ? static_cast<int>(entry["tutorPanels"].size()) : 0;
                cases.push_back({entry.at("level").get<std::string>(), panels, group});
            }
    return cases;
}

std::string LevelName(const GoldenCase& c) { return fs::path(c.level).filename().string(); }

fs::path GoldenFile(const GoldenCase& c) { return GoldenFolder() / (LevelName(c) + "." + c.group + ".json"); }

fs::path LevelFile(const GoldenCase& c) { return Assets() / (c.level + ".json"); }

// The player's part: close the tutorial, tap the solver's turns (clockwise
// only, as a player turns), then sail. Group A's first turn starts the
// countdown; group B presses play, then fast-forward.
std::string SolverScript(const GoldenCase& c, const TestSupport::ToolRun& solved) {
    const ordered_json solution = ordered_json::parse(solved.out);
    if (!solution.value("solvable", false)) throw std::runtime_error(c.level + ": the solver finds no win");
    std::map<std::pair<int, int>, int> start;
    const ordered_json level = ReadJson(LevelFile(c));
    for (const auto& tile : level.at("data").at("map").at("tiles"))
        start[{tile.at("position")[0].get<int>(), tile.at("position")[1].get<int>()}] =
            tile.value("startRotation", 0);
    std::string script;
    for (int i = 0; i < c.tutorPanels; ++i) script += "press TutorContinue; ";
    script += "wait 0.5; ";
    for (const auto& turn : solution.at("rotations")) {
        const int x = turn.at("position")[0].get<int>();
        const int y = turn.at("position")[1].get<int>();
        const int taps = ((turn.at("rotation").get<int>() - start[{x, y}]) % 6 + 6) % 6;
        for (int i = 0; i < taps; ++i) script += "tap " + std::to_string(x) + "," + std::to_string(y) + "; ";
    }
    script += c.group == 'A' ? "run" : "wait 0.5; play; wait 0.2; play; run";
    return script;
}

// The stored form: the case and its script first, then the transcript's
// summary, then one event a line, so that a change reads well in a diff.
std::string GoldenText(const GoldenCase& c, const std::string& script, const ordered_json& transcript) {
    std::ostringstream out;
    out << "{\n";
    out << "  \"level\": " << ordered_json(c.level).dump() << ",\n";
    out << "  \"group\": " << ordered_json(std::string(1, c.group)).dump() << ",\n";
    out << "  \"script\": " << ordered_json(script).dump() << ",\n";
    for (const char* key : {"outcome", "stars", "turns", "best"})
        out << "  \"" << key << "\": " << transcript.at(key).dump() << ",\n";
    out << "  \"events\": [";
    const auto& events = transcript.at("events");
    for (std::size_t i = 0; i < events.size(); ++i) out << (i ? ",\n    " : "\n    ") << events[i].dump();
    out << "\n  ]\n}\n";
    return out.str();
}

class GoldenTranscripts : public ::testing::TestWithParam<GoldenCase> {
protected:
    TestSupport::ToolRun Tool(const std::vector<std::string>& args) {
        return TestSupport::RunLevelTool(args, scratch.Path());
    }
    TestSupport::ToolRun Simulate(const GoldenCase& c, const std::string& script) {
        return Tool({"simulate", LevelFile(c).string(), "--group", std::string(1, c.group), "--script", script});
    }
    TestSupport::TempFolder scratch;
};

}  // namespace

TEST_P(GoldenTranscripts, SolverTapsPlayAsStored) {
    const GoldenCase& c = GetParam();
    const fs::path golden = GoldenFile(c);

    const char* write = std::getenv("ORVIK_WRITE_GOLDEN");
    if (write && std::string(write) == "1") {
        const TestSupport::ToolRun solved = Tool({"solve", LevelFile(c).string()});
        ASSERT_EQ(solved.exitCode, 0) << solved.err;
        const std::string script = SolverScript(c, solved);
        const TestSupport::ToolRun run = Simulate(c, script);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        fs::create_directories(golden.parent_path());
        std::ofstream(golden) << GoldenText(c, script, ordered_json::parse(run.out));
        return;
    }

    ASSERT_TRUE(fs::exists(golden)) << golden << " is missing; " << REGENERATE << " writes it";
    const ordered_json stored = ReadJson(golden);
    ASSERT_EQ(stored.at("level"), c.level);
    const TestSupport::ToolRun run = Simulate(c, stored.at("script").get<std::string>());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const ordered_json played = ordered_json::parse(run.out);

    // The first event that differs says most; the rest usually follow from it.
    const auto& want = stored.at("events");
    const auto& got = played.at("events");
    for (std::size_t i = 0; i < want.size() && i < got.size(); ++i)
        ASSERT_EQ(got[i], want[i]) << "event " << i << " of " << golden.filename()
                                   << " differs; if the level changed on purpose, run " << REGENERATE;
    EXPECT_EQ(got.size(), want.size()) << "the number of events differs";
    for (const char* key : {"outcome", "stars", "turns", "best"}) EXPECT_EQ(played.at(key), stored.at(key)) << key;
    // Every shipped level is won with three stars by the solver's taps.
    EXPECT_EQ(played.at("outcome"), "victory");
    EXPECT_EQ(played.at("stars"), 3);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, GoldenTranscripts, ::testing::ValuesIn(CatalogueCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             std::string name = LevelName(info.param) + "_" + info.param.group;
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

// Every stored file belongs to a level of the catalogue: a level removed from
// it takes its transcripts along.
TEST(GoldenTranscriptFiles, NoneIsLeftOverFromALevelNoLongerShipped) {
    std::vector<std::string> expected;
    for (const GoldenCase& c : CatalogueCases()) expected.push_back(GoldenFile(c).filename().string());
    if (!fs::is_directory(GoldenFolder())) GTEST_SKIP() << "no golden transcripts stored yet";
    for (const auto& entry : fs::directory_iterator(GoldenFolder())) {
        const std::string name = entry.path().filename().string();
        EXPECT_NE(std::find(expected.begin(), expected.end(), name), expected.end())
            << name << " is not a shipped level's transcript";
    }
}
