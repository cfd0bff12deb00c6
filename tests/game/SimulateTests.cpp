// The script runner's reading of a script: what each command takes, and the
// message naming a command that cannot be read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/ScriptRunner.h"

namespace {

using Orvik::Scenes::ScriptError;
using Orvik::Scenes::ScriptRunner;

// The script has stray spaces, an empty command between two semicolons and a space at the end;
// none of these may produce a step. Arguments stay as text, and a command without one gets an
// empty string.
TEST(ScriptParse, CommandsAndArgumentsInOrder) {
    const auto steps = ScriptRunner::Parse(" tap -1,2 ;wait 0.5;; play; press EndNext; touch 540,960.5; restart; run ");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"tap", "-1,2"}, {"wait", "0.5"}, {"play", ""}, {"press", "EndNext"},
        {"touch", "540,960.5"}, {"restart", ""}, {"run", ""}};
    // Fatal on purpose, as the loop below indexes both lists by the same number.
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].command, expected[i].first);
        EXPECT_EQ(steps[i].argument, expected[i].second);
    }
    EXPECT_TRUE(ScriptRunner::Parse("").empty());
}

// The message quotes the failing command alone, not the whole script: "tap 1,0; jump" names only
// "jump", although a good tap precedes it.
TEST(ScriptParse, ACommandThatCannotBeReadIsNamed) {
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"tap 1", "\"tap 1\": not a tile X,Y"},
        {"tap 1.5,0", "\"tap 1.5,0\": not a tile X,Y"},
        {"touch x,2", "\"touch x,2\": not a point PX,PY"},
        {"wait -1", "\"wait -1\": not a number of seconds"},
        {"wait", "\"wait\": needs an argument"},
        {"run fast", "\"run fast\": takes no argument"},
        {"tap 1,0; jump", "\"jump\": unknown command"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        try {
            ScriptRunner::Parse(c.script);
            // Reached only if Parse did not throw. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const ScriptError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
