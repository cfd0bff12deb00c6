// The game executable sends its analytics in a player's run, and only records
// them in a scripted one: both runs with a deployment pointing at a real HTTP
// server on this machine. Run by CTest under scripts/with-display.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/support/TempFolder.h"
#include "upload/support/LocalServer.h"

namespace {

constexpr const char* APP_ID = "3f2b8c1e-9a4d-4e7b-8c21-0d5e6f7a8b9c";
constexpr const char* SECRET = "Zq7Lm2Np9Rs4Tv6Wx8Yb1Cd3Ef5Gh0Jk";

// orvik with these arguments on its own data folder, as a child of this test.
pid_t StartOrvik(const std::filesystem::path& folder, const std::vector<std::string>& args) {
    std::vector<std::string> all = {ORVIK_EXE, "--data-dir", (folder / "data").string(), "--window", "200x360"};
    all.insert(all.end(), args.begin(), args.end());
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::freopen((folder / "out.txt").c_str(), "w", stdout);
        std::freopen((folder / "err.txt").c_str(), "w", stderr);
        execv(ORVIK_EXE, argv.data());
        _exit(127);
    }
    return pid;
}

int Wait(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Output(const std::filesystem::path& folder) {
    std::string all;
    for (const char* name : {"out.txt", "err.txt"}) {
        std::ifstream in(folder / name);
        all += std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return all;
}

}  // namespace

TEST(OrvikUploads, APlayersRunSendsItsAnalyticsAndAScriptedRunOnlyRecordsThem) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display";
    TestSupport::TempFolder folder;
    TestSupport::LocalServer server(folder.Path(), {.signingKey = SECRET});
    setenv("ORVIK_STATS_APP_ID", APP_ID, 1);
    setenv("ORVIK_STATS_SECRET_KEY", SECRET, 1);
    setenv("ORVIK_STATS_ENDPOINT", server.Url("/stats").c_str(), 1);
    setenv("ORVIK_APP_ENDPOINT", server.Url("/app").c_str(), 1);
    setenv("ORVIK_APP_PROJECT_KEY", "project-key-for-tests", 1);
    unsetenv("ORVIK_ANALYTICS");

    // A script is a test's run: it records, and sends nothing.
    const auto scripted = folder.Path() / "scripted";
    std::filesystem::create_directories(scripted);
    ASSERT_EQ(Wait(StartOrvik(scripted, {"--script", "wait 0.5"})), 0) << Output(scripted);
    EXPECT_TRUE(std::filesystem::exists(scripted / "data" / "Outbox" / "stats.jsonl"));
    EXPECT_TRUE(server.Requests().empty());

    // A player's run: the start of the statistics service arrives, signed, and
    // the game still ends cleanly when told to.
    const auto played = folder.Path() / "played";
    std::filesystem::create_directories(played);
    const pid_t pid = StartOrvik(played, {});
    ASSERT_GT(pid, 0);
    const bool arrived = TestSupport::Eventually([&] {
        for (const auto& r : server.Requests())
            if (r["path"] == "/stats" && r["json"]["events"][0]["call"] == "start") return true;
        return false;
    });
    kill(pid, SIGTERM);
    EXPECT_EQ(Wait(pid), 0) << Output(played);
    ASSERT_TRUE(arrived) << Output(played);
    for (const auto& r : server.Requests()) {
        if (r["path"] != "/stats") continue;
        EXPECT_EQ(r["signature_ok"], true);
        EXPECT_EQ(r["headers"]["x-orvik-application"], APP_ID);
        EXPECT_EQ(r["body"].get<std::string>().find(SECRET), std::string::npos);
    }
    EXPECT_EQ(Output(played).find(SECRET), std::string::npos);
}
