// The analytics uploader against a real HTTP server on this machine (the
// Python script beside these tests): what arrives, in which order, signed how,
// and what happens when the server fails.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <set>

#include "Global/Analytics/AnalyticEvents.h"
#include "Global/Analytics/AnalyticManager.h"
#include "Global/Analytics/EventIds.h"
#include "Global/Analytics/Upload/CaptureBatch.h"
#include "Global/Analytics/Upload/Endpoint.h"
#include "Global/Analytics/Upload/SignedBatch.h"
#include "Global/Analytics/Upload/UploadSettings.h"
#include "Global/Analytics/Upload/Uploader.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "game/support/AnalyticsFixture.h"
#include "upload/support/LocalServer.h"

using namespace Orvik::Global::Analytics;
using namespace Orvik::Global::Analytics::Upload;
using Engine::LogCapture;
using nlohmann::json;
using TestSupport::Eventually;
using TestSupport::LocalServer;
using TestSupport::ScopedEnv;
using TestSupport::TempFolder;
using std::chrono::milliseconds;

namespace {

constexpr const char* APP_ID = "3f2b8c1e-9a4d-4e7b-8c21-0d5e6f7a8b9c";
constexpr const char* SECRET = "Zq7Lm2Np9Rs4Tv6Wx8Yb1Cd3Ef5Gh0Jk";
constexpr const char* PROJECT_KEY = "project-key-for-tests";

// Waits short enough for a test to see several retries.
Timing Fast() {
    Timing timing;
    timing.firstRetry = milliseconds(40);
    timing.maxRetry = milliseconds(10000);
    timing.idle = milliseconds(20);
    timing.connectTimeout = milliseconds(5000);
    timing.requestTimeout = milliseconds(10000);
    timing.batchSize = 100;
    return timing;
}

class Uploads : public TestSupport::AnalyticsFixture {
protected:
    std::unique_ptr<Uploader> Start(Outbox& outbox, const std::string& url, Timing timing,
                                    Uploader::BackoffObserver observer = {}) {
        std::vector<Uploader::Channel> channels;
        channels.push_back({"statistics", outbox, *Endpoint::Parse(url), std::make_unique<SignedBatch>(APP_ID, SECRET)});
        return std::make_unique<Uploader>(std::move(channels), timing, std::move(observer));
    }

    // The ids of an outbox's records, oldest first.
    static std::vector<std::string> Ids(const Outbox& outbox) {
        std::vector<std::string> ids;
        for (const auto& line : TestSupport::ReadLines(outbox.FilePath())) {
            const auto record = json::parse(line, nullptr, false);
            if (record.is_object()) ids.push_back(record["id"]);
        }
        return ids;
    }
    static bool Empty(const Outbox& outbox) { return TestSupport::ReadLines(outbox.FilePath()).empty(); }

    // The event ids a signed batch request carried, in order.
    static std::vector<std::string> SentIds(const json& request) {
        std::vector<std::string> ids;
        for (const auto& event : request["json"]["events"]) ids.push_back(event["id"]);
        return ids;
    }

    // An event record numbered n.
    static nlohmann::ordered_json Event(int n) {
        return {{"call", "event"}, {"name", "e"}, {"params", {{{"key", "n"}, {"type", "int"}, {"value", n}}}}};
    }
};

}  // namespace

TEST(UploadEndpoint, OnlyHttpsLeavesThisMachine) {
    const struct {
        const char* url;
        bool accepted;
        bool secure;
    } cases[] = {
        {"https://analytics.example.com/batch", true, true},
        {"HTTPS://analytics.example.com:8443/v1/batch?x=1", true, true},
        {"https://[2001:db8::1]:443/batch", true, true},
        {"http://127.0.0.1:8080/batch", true, false},
        {"http://127.255.0.9/batch", true, false},
        {"http://localhost:9/batch", true, false},
        {"http://LocalHost/batch", true, false},
        {"http://[::1]:8080/batch", true, false},
        // Plain http anywhere else, or anything that only looks like this machine.
        {"http://analytics.example.com/batch", false, false},
        {"http://127.0.0.1.example.com/batch", false, false},
        {"http://localhost.example.com/batch", false, false},
        {"http://0x7f000001/batch", false, false},
        {"http://127.1/batch", false, false},
        {"http://128.0.0.1/batch", false, false},
        {"http://[::2]/batch", false, false},
        {"http://localhost@analytics.example.com/batch", false, false},
        // Not a usable URL at all.
        {"https://user:password@analytics.example.com/batch", false, false},
        {"ftp://analytics.example.com/batch", false, false},
        {"analytics.example.com/batch", false, false},
        {"https:///batch", false, false},
        {"https://analytics.example.com:port/batch", false, false},
        {"https://analytics.example.com/ba tch", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        std::string problem;
        const auto endpoint = Endpoint::Parse(c.url, &problem);
        EXPECT_EQ(endpoint.has_value(), c.accepted) << problem;
        if (!endpoint) {
            EXPECT_FALSE(problem.empty());
            // The reason never quotes the URL, which may hold a token.
            EXPECT_EQ(problem.find("example"), std::string::npos) << problem;
            continue;
        }
        EXPECT_EQ(endpoint->secure, c.secure);
        EXPECT_EQ(endpoint->url, c.url);
    }
}

TEST(UploadRetries, EachWaitIsLongerThanTheOneBeforeUntilTheLimitWithJitter) {
    Timing timing;
    timing.firstRetry = milliseconds(100);
    timing.maxRetry = milliseconds(3000);
    std::mt19937_64 random(7);
    std::set<long long> firstWaits;
    for (int run = 0; run < 50; ++run) {
        milliseconds previous(0);
        for (int failures = 1; failures <= 10; ++failures) {
            const milliseconds delay = Uploader::RetryDelay(timing, failures, random);
            const long long base = std::min<long long>(100LL << (failures - 1), 3000);
            EXPECT_GE(delay.count(), base / 2) << failures;
            EXPECT_LT(delay.count(), base) << failures;
            if (base < 3000) {
                EXPECT_GT(delay, previous) << failures;
            }
            previous = delay;
            if (failures == 1) firstWaits.insert(delay.count());
        }
    }
    // Jitter: players who failed together do not all come back at the same moment.
    EXPECT_GT(firstWaits.size(), 10u);
}

TEST_F(Uploads, BatchesArriveInOrderSignedAndLeaveTheOutboxOnlyOnceAcknowledged) {
    LocalServer server(folder.Path(), {.signingKey = SECRET});
    // A cap of 5: the first two of seven records are dropped and counted.
    Outbox outbox(OutboxFile("stats.jsonl"), true, 5);
    for (int n = 0; n < 7; ++n) ASSERT_TRUE(outbox.Append(Event(n)));
    ASSERT_EQ(outbox.Dropped(), 2u);
    const std::vector<std::string> expected = Ids(outbox);

    Timing timing = Fast();
    timing.batchSize = 2;
    auto uploader = Start(outbox, server.Url("/stats"), timing);
    ASSERT_TRUE(Eventually([&] { return Empty(outbox) && outbox.Dropped() == 0; }));
    // Records written while the uploader runs go in a later batch; a line
    // torn by a killed process before them is never sent, and goes with them.
    std::ofstream(outbox.FilePath(), std::ios::app) << R"({"time":"2024-01-01T00:00:00.000Z","call":"ev)";
    for (int n = 7; n < 9; ++n) ASSERT_TRUE(outbox.Append(Event(n)));
    ASSERT_TRUE(Eventually([&] { return Empty(outbox); }));
    uploader->Stop();

    const auto requests = server.Requests();
    std::vector<std::string> sent;
    std::vector<int> numbers;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const json& r = requests[i];
        SCOPED_TRACE(r.dump());
        EXPECT_EQ(r["path"], "/stats");
        EXPECT_EQ(r["answer"], "200");
        EXPECT_EQ(r["signature_ok"], true);
        EXPECT_EQ(r["headers"]["x-orvik-application"], APP_ID);
        EXPECT_EQ(r["headers"]["content-type"], "application/json");
        ASSERT_TRUE(r["json"].is_object());
        EXPECT_TRUE(r["json"]["sent"].is_string());
        EXPECT_EQ(r["json"]["dropped"], i == 0 ? 2 : 0) << "the count goes once, with the first batch";
        EXPECT_LE(r["json"]["events"].size(), 2u);
        for (const auto& event : r["json"]["events"]) {
            EXPECT_TRUE(event["time"].is_string() && event["install"].is_string());
            EXPECT_EQ(event["call"], "event");
            sent.push_back(event["id"]);
            numbers.push_back(event["params"][0]["value"]);
        }
    }
    // Every record once, oldest first (the later ones were gone too soon to read their ids).
    EXPECT_EQ(numbers, std::vector<int>({2, 3, 4, 5, 6, 7, 8}));
    ASSERT_EQ(sent.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 5), expected);
    EXPECT_EQ(std::set<std::string>(sent.begin(), sent.end()).size(), 7u);
}

TEST_F(Uploads, AFailingServerGetsRetriesWithGrowingWaitsAndEachEventOnce) {
    const struct {
        const char* failure;
        milliseconds requestTimeout;
    } failures[] = {
        {"500", milliseconds(10000)},
        {"503", milliseconds(10000)},
        {"drop", milliseconds(10000)},
        // A server that takes the request and never answers: given up on at the timeout.
        {"hang", milliseconds(300)},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.failure);
        TempFolder scratch;
        LocalServer server(scratch.Path(), {.answers = {f.failure, f.failure, f.failure}, .signingKey = SECRET});
        Outbox outbox(scratch.Path() / "stats.jsonl", true);
        for (int n = 0; n < 4; ++n) ASSERT_TRUE(outbox.Append(Event(n)));
        const auto expected = Ids(outbox);

        std::mutex mutex;
        std::vector<milliseconds> delays;
        Timing timing = Fast();
        timing.requestTimeout = f.requestTimeout;
        LogCapture log;
        auto uploader = Start(outbox, server.Url("/stats"), timing, [&](const std::string&, milliseconds delay) {
            std::lock_guard lock(mutex);
            delays.push_back(delay);
        });
        ASSERT_TRUE(Eventually([&] { return Empty(outbox); }));
        uploader->Stop();

        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 4u);
        std::map<std::string, int> acknowledged;
        for (std::size_t i = 0; i < requests.size(); ++i) {
            EXPECT_EQ(requests[i]["answer"], i < 3 ? f.failure : "200");
            // A retry is the same batch: the server can tell it from new events.
            EXPECT_EQ(SentIds(requests[i]), expected) << i;
            EXPECT_EQ(requests[i]["signature_ok"], true);
            if (requests[i]["answer"] == "200")
                for (const auto& id : SentIds(requests[i])) ++acknowledged[id];
        }
        EXPECT_EQ(acknowledged.size(), expected.size());
        for (const auto& [id, times] : acknowledged) EXPECT_EQ(times, 1) << id;

        ASSERT_EQ(delays.size(), 3u);
        EXPECT_LT(delays[0], delays[1]);
        EXPECT_LT(delays[1], delays[2]);
        // One warning for the run of failures, one line when it is over.
        int warnings = 0;
        for (const auto& line : log.Lines()) warnings += line.level == Engine::LogLevel::Warning;
        EXPECT_EQ(warnings, 1);
        EXPECT_TRUE(log.Contains("statistics uploads go through again"));
    }
}

TEST_F(Uploads, AServerThatAsksForALongerWaitGetsIt) {
    LocalServer server(folder.Path(), {.answers = {"429:1"}});
    Outbox outbox(OutboxFile("stats.jsonl"), true);
    ASSERT_TRUE(outbox.Append(Event(0)));
    std::mutex mutex;
    std::vector<milliseconds> delays;
    auto uploader = Start(outbox, server.Url("/stats"), Fast(), [&](const std::string&, milliseconds delay) {
        std::lock_guard lock(mutex);
        delays.push_back(delay);
    });
    ASSERT_TRUE(Eventually([&] { return Empty(outbox); }));
    uploader->Stop();
    ASSERT_EQ(delays.size(), 1u);
    EXPECT_GE(delays[0], milliseconds(1000)) << "Retry-After: 1, well past the first wait of 40 ms";
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(Uploads, StoppingEndsARequestInFlightAndKeepsItsBatch) {
    // Answers nothing, ever; the uploader's own timeouts are far away.
    LocalServer server(folder.Path(), {.answers = {"hang", "hang", "hang"}, .hangSeconds = 300});
    Outbox outbox(OutboxFile("stats.jsonl"), true);
    for (int n = 0; n < 2; ++n) ASSERT_TRUE(outbox.Append(Event(n)));
    const auto expected = Ids(outbox);
    Timing timing = Fast();
    timing.connectTimeout = milliseconds(300000);
    timing.requestTimeout = milliseconds(300000);
    auto uploader = Start(outbox, server.Url("/stats"), timing);
    ASSERT_TRUE(Eventually([&] { return server.Requests().size() == 1; }));

    auto stopped = std::async(std::launch::async, [&] { uploader->Stop(); });
    EXPECT_EQ(stopped.wait_for(std::chrono::seconds(60)), std::future_status::ready) << "the quit waits on the server";
    stopped.get();
    EXPECT_EQ(Ids(outbox), expected) << "nothing acknowledged, nothing removed";
}

TEST_F(Uploads, AServerWhoseCertificateCannotBeVerifiedGetsNothing) {
    // A certificate of its own making, for this machine's address.
    const auto cert = folder.Path() / "cert.pem";
    const auto key = folder.Path() / "key.pem";
    const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1"
                                " -addext subjectAltName=IP:127.0.0.1 -keyout '" + key.string() + "' -out '" +
                                cert.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "openssl made no certificate";
    LocalServer server(folder.Path(), {.tlsCert = cert, .tlsKey = key});
    ASSERT_EQ(server.Url("/stats").rfind("https://", 0), 0u);
    Outbox outbox(OutboxFile("stats.jsonl"), true);
    ASSERT_TRUE(outbox.Append(Event(0)));
    const auto expected = Ids(outbox);

    std::atomic<int> failures{0};
    LogCapture log;
    auto uploader = Start(outbox, server.Url("/stats"), Fast(),
                          [&](const std::string&, milliseconds) { ++failures; });
    ASSERT_TRUE(Eventually([&] { return failures >= 2; }));
    uploader->Stop();
    EXPECT_TRUE(server.Requests().empty()) << "no request got through the handshake";
    EXPECT_EQ(Ids(outbox), expected);
    EXPECT_TRUE(log.Contains("certificate")) << ::testing::PrintToString(log.Texts());
}

TEST(UploadFormats, ACaptureBatchCarriesTheEventsAndReportsDropsUnderOneIdAcrossRetries) {
    const nlohmann::ordered_json event = {{"time", "2024-05-01T12:00:00.000Z"},
                                          {"id", "11111111-2222-4333-8444-555555555555"},
                                          {"install", "99999999-2222-4333-8444-555555555555"},
                                          {"call", "event"},
                                          {"name", "level_win"},
                                          {"params",
                                           {{{"name", "level"}, {"type", "int64"}, {"value", 3}},
                                            {{"name", "stars"}, {"type", "int64"}, {"value", 2}}}}};
    const nlohmann::ordered_json property = {{"time", "2024-05-01T12:00:01.000Z"},
                                             {"id", "21111111-2222-4333-8444-555555555555"},
                                             {"install", "99999999-2222-4333-8444-555555555555"},
                                             {"call", "user_property"},
                                             {"key", "test_timer_group"},
                                             {"value", "0"}};
    const CaptureBatch format(PROJECT_KEY);
    const Batch batch{{event, property}, 4};
    const json first = json::parse(format.Encode(batch).body);
    const json again = json::parse(format.Encode(batch).body);

    EXPECT_EQ(first["api_key"], PROJECT_KEY);
    EXPECT_TRUE(first["sent_at"].is_string());
    ASSERT_EQ(first["batch"].size(), 3u);
    EXPECT_EQ(first["batch"][0], json::parse(R"({"event":"level_win","uuid":"11111111-2222-4333-8444-555555555555",
        "distinct_id":"99999999-2222-4333-8444-555555555555","timestamp":"2024-05-01T12:00:00.000Z",
        "properties":{"level":3,"stars":2}})"));
    EXPECT_EQ(first["batch"][1]["event"], "$set");
    EXPECT_EQ(first["batch"][1]["properties"], json::parse(R"({"$set":{"test_timer_group":"0"}})"));
    const json& dropped = first["batch"][2];
    EXPECT_EQ(dropped["event"], CaptureBatch::DROPPED_EVENT);
    EXPECT_EQ(dropped["properties"]["count"], 4);
    EXPECT_TRUE(EventIds::IsId(dropped["uuid"]));
    EXPECT_EQ(dropped["uuid"], again["batch"][2]["uuid"]) << "a retry reports the same drops under the same id";
    EXPECT_NE(dropped["uuid"], first["batch"][0]["uuid"]);
    // No drops, no report.
    EXPECT_EQ(json::parse(format.Encode({{event}, 0}).body)["batch"].size(), 1u);
}

namespace {

// The game's analytics with a deployment pointing both back-ends at a test's own server.
class GameUploads : public Uploads {
protected:
    explicit GameUploads() : server(folder.Path(), {.signingKey = SECRET}) {}

    // Every byte the game wrote under the data folder.
    std::string EverythingWritten() const {
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
            if (entry.is_regular_file() && entry.path().filename() != "requests.jsonl")
                all += Engine::Files::ReadAll(entry.path()).value_or("");
        return all;
    }
    std::vector<json> RequestsTo(const std::string& path) const {
        std::vector<json> out;
        for (const auto& r : server.Requests())
            if (r["path"] == path) out.push_back(r);
        return out;
    }
    bool OutboxesEmpty() const {
        return TestSupport::ReadLines(OutboxFile(StatsClient::OUTBOX_FILE)).empty() &&
               TestSupport::ReadLines(OutboxFile(AppClient::OUTBOX_FILE)).empty();
    }

    LocalServer server;
    ScopedEnv id{StatsAnalytic::ENV_APP_ID, std::string(APP_ID)};
    ScopedEnv secret{StatsAnalytic::ENV_SECRET_KEY, std::string(SECRET)};
    ScopedEnv statsEndpoint{UploadSettings::ENV_STATS_ENDPOINT, server.Url("/stats")};
    ScopedEnv appEndpoint{UploadSettings::ENV_APP_ENDPOINT, server.Url("/app")};
    ScopedEnv projectKey{UploadSettings::ENV_APP_PROJECT_KEY, std::string(PROJECT_KEY)};
};

}  // namespace

TEST_F(GameUploads, BothBackEndsUploadWhileThePlayerConsentsAndNothingOnceConsentIsWithdrawn) {
    LogCapture log;
    AnalyticManager manager(true);
    manager.EnableUploads(Fast());
    EXPECT_FALSE(manager.Uploading()) << "no upload before the consent is known";
    manager.SetConsent(true);
    ASSERT_TRUE(manager.Uploading());

    manager.LogEvent(AnalyticEvents::LevelEnter(1));
    manager.LogEvent(AnalyticEvents::LevelWin(1, 3, 4, 4));
    manager.SetUserProperty("test_timer_group", "0");
    manager.LevelProgress().StartLevel(2);
    const std::string install = EventIds::InstallId(EventIds::InstallFile());
    ASSERT_TRUE(Eventually([&] { return OutboxesEmpty(); }));

    // Back-end 1: the records themselves, signed.
    std::vector<std::string> calls;
    std::set<std::string> sent;  // every event once: five records, then three
    for (const auto& r : RequestsTo("/stats")) {
        EXPECT_EQ(r["signature_ok"], true);
        for (const auto& e : r["json"]["events"]) {
            calls.push_back(e["call"]);
            EXPECT_EQ(e["install"], install);
            EXPECT_TRUE(sent.insert(e["id"].get<std::string>()).second) << e;
        }
    }
    EXPECT_EQ(calls, std::vector<std::string>({"start", "event", "event", "user_data", "progression_start"}));
    // Back-end 2: the open capture format.
    std::vector<std::string> names;
    for (const auto& r : RequestsTo("/app")) {
        EXPECT_EQ(r["json"]["api_key"], PROJECT_KEY);
        for (const auto& e : r["json"]["batch"]) {
            names.push_back(e["event"]);
            EXPECT_EQ(e["distinct_id"], install);
            EXPECT_TRUE(sent.insert(e["uuid"].get<std::string>()).second) << e;
        }
    }
    EXPECT_EQ(names, std::vector<std::string>({"level_enter", "level_win", "$set"}));
    EXPECT_EQ(sent.size(), 8u);

    // Withdrawn: the uploader stops, the outboxes go, nothing more is written or sent.
    const std::size_t requests = server.Requests().size();
    manager.SetConsent(false);
    EXPECT_FALSE(manager.Uploading());
    manager.LogEvent(AnalyticEvents::LevelEnter(3));
    manager.LevelProgress().StartLevel(3);
    EXPECT_FALSE(std::filesystem::exists(OutboxFile(StatsClient::OUTBOX_FILE)));
    EXPECT_FALSE(std::filesystem::exists(OutboxFile(AppClient::OUTBOX_FILE)));
    EXPECT_FALSE(std::filesystem::exists(EventIds::InstallFile()));
    EXPECT_EQ(server.Requests().size(), requests);

    // The secret key signed every batch and travelled in none, nor reached a log line or a file.
    for (const auto& r : server.Requests()) {
        EXPECT_EQ(r["request_line"].get<std::string>().find(SECRET), std::string::npos);
        EXPECT_EQ(r["raw_headers"].get<std::string>().find(SECRET), std::string::npos);
        EXPECT_EQ(r["body"].get<std::string>().find(SECRET), std::string::npos);
    }
    EXPECT_FALSE(log.Contains(SECRET));
    EXPECT_EQ(EverythingWritten().find(SECRET), std::string::npos);
}

TEST_F(GameUploads, NoUploaderRunsWithoutConsentOrWithoutUploadsEnabled) {
    {
        // The level tools and tests record, but never enable uploads.
        AnalyticManager manager(false);
        manager.LogEvent(AnalyticEvents::LevelEnter(1));
        EXPECT_FALSE(manager.Uploading());
    }
    {
        // Consent off: nothing recorded, nothing sent, whatever the deployment.
        AnalyticManager manager(true);
        manager.EnableUploads(Fast());
        manager.SetConsent(false);
        manager.LogEvent(AnalyticEvents::LevelEnter(1));
        EXPECT_FALSE(manager.Uploading());
        EXPECT_FALSE(std::filesystem::exists(OutboxFile(StatsClient::OUTBOX_FILE)));
    }
    {
        // This run forbids analytics: consent is not enough.
        ScopedEnv off(AnalyticManager::ENV_SWITCH, std::string("0"));
        AnalyticManager manager(true);
        manager.EnableUploads(Fast());
        manager.SetConsent(true);
        EXPECT_FALSE(manager.Uploading());
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(GameUploads, AnEndpointThatCannotBeUsedIsRefusedAndSaysWhichSetting) {
    const struct {
        const char* name;
        const char* statsEndpoint;
        const char* appEndpoint;
        std::optional<std::string> projectKey;
        std::optional<std::string> secretKey;
        const char* warning;
    } cases[] = {
        {"plain http to another machine", "http://analytics.example.com/stats", "", PROJECT_KEY, SECRET,
         "ORVIK_STATS_ENDPOINT or statsEndpoint in analytics.json) is refused: plain http:// is only for this machine"},
        {"credentials in the URL", "", "https://user:pw@analytics.example.com/app", PROJECT_KEY, SECRET,
         "ORVIK_APP_ENDPOINT or appEndpoint in analytics.json) is refused: credentials"},
        {"app analytics without a project key", "", "http://127.0.0.1:9/app", std::nullopt, SECRET,
         "app analytics uploads need a project key (ORVIK_APP_PROJECT_KEY"},
        {"statistics without keys", "http://127.0.0.1:9/stats", "", PROJECT_KEY, std::nullopt,
         "statistics uploads need the service's keys"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv stats(UploadSettings::ENV_STATS_ENDPOINT, std::string(c.statsEndpoint));
        ScopedEnv app(UploadSettings::ENV_APP_ENDPOINT, std::string(c.appEndpoint));
        ScopedEnv key(UploadSettings::ENV_APP_PROJECT_KEY, c.projectKey);
        ScopedEnv secretKey(StatsAnalytic::ENV_SECRET_KEY, c.secretKey);
        LogCapture log;
        AnalyticManager manager(false);
        manager.EnableUploads(Fast());
        EXPECT_FALSE(manager.Uploading());
        EXPECT_TRUE(log.Contains(c.warning)) << ::testing::PrintToString(log.Texts());
        EXPECT_FALSE(log.Contains("example.com")) << "a refusal names the setting, not its value";
    }
}
