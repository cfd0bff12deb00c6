/*
 * Drives analytics from the game's calls down to the files on disk: a test builds an
 * AnalyticManager, reports events, properties or level progress, then reads the JSON records back
 * from the outbox files and compares them. The manager's list has a fixed order that tests rely
 * on, with the statistics back-end at index 0 and the app back-end at index 1. LogCapture has to
 * be created before the manager when its start-up messages matter, and after it when they would
 * get in the way. Some tests skip the manager and exercise Outbox, the key checks or the level
 * helpers directly.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <thread>
#include <variant>

#include "Global/Analytics/AnalyticEvents.h"
#include "Global/Analytics/AnalyticManager.h"
#include "Global/Analytics/AppAnalytic.h"
#include "Global/Analytics/EventIds.h"
#include "Global/Analytics/StatsAnalytic.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "support/AnalyticsFixture.h"

using namespace Orvik::Global::Analytics;
using Engine::LogCapture;
using Engine::LogLevel;
using nlohmann::json;
using TestSupport::ScopedEnv;
using Type = AnalyticParam::ParamType;

namespace {

// Both constants pass the format checks in StatsKeys below. Raw JSON literals further down repeat
// their text by hand, so a change here has to be made there as well.
constexpr const char* APP_ID = "3f2b8c1e-9a4d-4e7b-8c21-0d5e6f7a8b9c";
constexpr const char* SECRET = "Zq7Lm2Np9Rs4Tv6Wx8Yb1Cd3Ef5Gh0Jk";

// Adds key set-up and record filtering to the shared fixture. Filtering by call lets a test ignore
// the start record that the statistics service writes ahead of the first event.
class Analytics : public TestSupport::AnalyticsFixture {
protected:
    // The keys a deployment supplies, in its environment while this lives.
    struct Deployment {
        // The overrides last as long as this object, so a caller has to keep the result of Deploy
        // in a named variable; a discarded result would end them before the manager is built.
        ScopedEnv id;
        ScopedEnv secret;
    };
    // A deployment with these variables and settings file (none: nullptr), on
    // a data folder with nothing sent yet.
    Deployment Deploy(const std::optional<std::string>& id, const std::optional<std::string>& secret,
                      const char* settings) {
        // Lets a loop over deployments reuse one data folder: without it the start record and
        // settings of the previous case would show up in the next. Neither call fails when there
        // is nothing to remove.
        std::filesystem::remove_all(folder.Path() / Outbox::FOLDER);
        std::filesystem::remove(folder.Path() / StatsAnalytic::SETTINGS_FILE);
        if (settings) WriteSettings(settings);
        // Both guards are built straight into the returned struct, so neither is copied or moved
        // on the way out and the variables are not restored early.
        return {ScopedEnv(StatsAnalytic::ENV_APP_ID, id), ScopedEnv(StatsAnalytic::ENV_SECRET_KEY, secret)};
    }

    // The records of one call kind in the statistics outbox, in order.
    std::vector<json> Stats(const std::string& call) const { return OfCall(StatsRecords(), call); }
    std::vector<json> App(const std::string& call) const { return OfCall(AppRecords(), call); }

    // Every byte the game wrote under the data folder, except the deployment's own settings file.
    std::string EverythingWritten() const {
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
            // The settings file is skipped by name because it holds the keys by design; searching
            // it would make the leak checks fail for a deployment that supplies them there.
            if (!entry.is_regular_file() || entry.path().filename() == StatsAnalytic::SETTINGS_FILE) continue;
            // A file that cannot be read counts as empty text, so callers also check that the
            // joined result is not empty.
            all += Engine::Files::ReadAll(entry.path()).value_or("");
        }
        return all;
    }
};

// Adds one for a line at Warning level and zero otherwise, so errors and informational lines do
// not affect the count.
int Warnings(const LogCapture& log) {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.level == LogLevel::Warning;
    return n;
}

}  // namespace

// Each row lists the type and all three values, so a constructor that fills its own value but
// leaves another one non-default is caught. The last row shows that an empty string is still typed
// as String, not None.
TEST(AnalyticParam, EachConstructorSetsItsTypeAndClearsTheOtherValues) {
    const struct {
        AnalyticParam param;
        Type type;
        int intData;
        double doubleData;
        const char* stringData;
    } cases[] = {
        {AnalyticParam("k"), Type::None, 0, 0.0, ""},
        {AnalyticParam("k", -7), Type::Int, -7, 0.0, ""},
        {AnalyticParam("k", 2.5), Type::Double, 0, 2.5, ""},
        {AnalyticParam("k", "fjord"), Type::String, 0, 0.0, "fjord"},
        {AnalyticParam("k", std::string("")), Type::String, 0, 0.0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(c.param.Key(), "k");
        EXPECT_EQ(c.param.Type(), c.type);
        EXPECT_EQ(c.param.IntData(), c.intData);
        EXPECT_EQ(c.param.DoubleData(), c.doubleData);
        EXPECT_EQ(c.param.StringData(), c.stringData);
    }
}

// Feeds one list to both converters. INT_MIN is the lowest value an int parameter can carry, so it
// checks the edge of the range as well as the sign.
TEST_F(Analytics, EachBackEndConvertsParametersInOrderToItsOwnTypes) {
    const std::vector<AnalyticParam> params = {AnalyticParam("a", -1), AnalyticParam("b", 0.25),
                                               AnalyticParam("c", "text"), AnalyticParam("d", INT_MIN)};

    using StatsEntry = StatsClient::EventParams::Entry;
    const std::vector<StatsEntry> stats = {{"a", std::int32_t{-1}}, {"b", 0.25}, {"c", std::string("text")},
                                           {"d", std::int32_t{INT_MIN}}};
    EXPECT_EQ(StatsAnalytic::ConvertParams(params).Entries(), stats);

    // The app service takes 64-bit integers: the sign must survive the widening.
    using AppParam = AppClient::Parameter;
    // Had -1 passed through an unsigned 32-bit type on its way to 64 bits, it would arrive as
    // 4294967295 and the comparison would fail. The elements are optional because an untyped
    // parameter leaves an empty slot; here no slot is empty.
    const std::vector<std::optional<AppParam>> app = {AppParam{"a", std::int64_t{-1}}, AppParam{"b", 0.25},
                                                      AppParam{"c", std::string("text")},
                                                      AppParam{"d", std::int64_t{INT_MIN}}};
    EXPECT_EQ(AppAnalytic::ConvertParams(params), app);
}

// The two back-ends treat an untyped parameter differently: statistics throws, while the app
// service keeps an empty slot and skips it when sending. Each is tested on its own, then both
// together through the manager.
TEST_F(Analytics, AParameterWithoutTypeFailsTheStatisticsBackEndAndIsDroppedByTheAppBackEnd) {
    const std::vector<AnalyticParam> params = {AnalyticParam("level", 2), AnalyticParam("odd")};

    StatsClient::EventParams custom;
    // A plain try block is used instead of EXPECT_THROW so that the message can be compared too.
    // ADD_FAILURE reports the case where the call returns normally.
    try {
        StatsAnalytic::AddParameter(custom, AnalyticParam("odd"));
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        // Matched letter for letter, so this literal and the thrown message have to change
        // together.
        EXPECT_STREQ(e.what(), "Event parameter type underfined");
    }
    // The type has to be rejected before the list is touched, so a caught error leaves no
    // half-made entry behind.
    EXPECT_TRUE(custom.Entries().empty());

    const auto app = AppAnalytic::ConvertParams(params);
    // The size stays 2 because the untyped parameter keeps its position as an empty optional.
    // Being fatal, the check also protects the indexing below.
    ASSERT_EQ(app.size(), 2u);
    EXPECT_TRUE(app[0].has_value());
    EXPECT_FALSE(app[1].has_value());

    // Through the manager the failure stops the dispatch before anything is recorded.
    AnalyticManager manager(false);
    // The statistics back-end comes first in the list, so its exception keeps the event from
    // reaching the app back-end. The valid "level" parameter ahead of the untyped one does not get
    // recorded either.
    EXPECT_THROW(manager.LogEvent("odd_event", params), std::invalid_argument);
    EXPECT_TRUE(Stats("event").empty());
    EXPECT_TRUE(App("event").empty());

    // The app back-end on its own sends the event without the empty slot.
    static_cast<AppAnalytic&>(*manager.Analytics()[1]).LogEvent("odd_event", params);
    ASSERT_EQ(App("event").size(), 1u);
    EXPECT_EQ(App("event")[0]["params"], json::parse(R"([{"name":"level","type":"int64","value":2}])"));
}

TEST_F(Analytics, EveryCatalogueEventReachesBothBackEndsWithIntegerParametersInOrder) {
    using E = AnalyticEvents;
    // Row order is the order of dispatch, and the records are later matched to rows by index.
    // Within a row the parameters are listed in the order they must have in the JSON array.
    const struct {
        E::Event event;
        const char* name;
        std::vector<std::pair<const char*, int>> params;
    } catalogue[] = {
        {E::LevelEnter(1), "level_enter", {{"level", 1}}},
        {E::LevelWin(3, 2, 7, 5), "level_win", {{"level", 3}, {"stars", 2}, {"turns", 7}, {"best", 5}}},
        {E::LevelDefeat(4, 12), "level_defeat", {{"level", 4}, {"turns", 12}}},
        {E::LevelRestartGame(2), "level_restart_game", {{"level", 2}}},
        {E::LevelRestartEndgame(2), "level_restart_endgame", {{"level", 2}}},
        {E::LevelExit(5), "level_exit", {{"level", 5}}},
        {E::LevelRewind(6), "level_rewind", {{"level", 6}}},
        {E::LevelTutor(1), "level_tutor", {{"level", 1}}},
        {E::LevelUndo(3), "level_undo", {{"level", 3}}},
        {E::LevelHint(4), "level_hint", {{"level", 4}}},
        {E::LevelUnlock(10), "level_unlock", {{"level", 10}}},
        {E::TestTimer(2), "test_timer", {{"group", 2}}},
    };

    // The argument is the ignore flag: false builds the back-ends and records, true leaves the
    // list empty.
    AnalyticManager manager(false);
    ASSERT_EQ(manager.Analytics().size(), 2u);
    EXPECT_NE(dynamic_cast<StatsAnalytic*>(manager.Analytics()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<AppAnalytic*>(manager.Analytics()[1].get()), nullptr);
    // One manager sends the whole catalogue, so record i in either outbox must belong to row i.
    // The size checks below stop the test before a short list is indexed.
    for (const auto& c : catalogue) manager.LogEvent(c.event);

    const auto stats = Stats("event");
    const auto app = App("event");
    ASSERT_EQ(stats.size(), std::size(catalogue));
    ASSERT_EQ(app.size(), std::size(catalogue));
    for (std::size_t i = 0; i < std::size(catalogue); ++i) {
        const auto& c = catalogue[i];
        SCOPED_TRACE(c.name);
        // The expected arrays are built from the same row but differ in shape: statistics uses
        // "key" with type "int", the app service "name" with type "int64". For LevelWin(3, 2, 7,
        // 5) both hold level 3, stars 2, turns 7 and best 5, in that order.
        json statsParams = json::array(), appParams = json::array();
        for (const auto& [key, value] : c.params) {
            statsParams.push_back({{"key", key}, {"type", "int"}, {"value", value}});
            appParams.push_back({{"name", key}, {"type", "int64"}, {"value", value}});
        }
        // Whole objects are compared, so an additional or misnamed field fails the test just as a
        // wrong value does.
        EXPECT_EQ(stats[i], json({{"call", "event"}, {"name", c.name}, {"params", statsParams}}));
        EXPECT_EQ(app[i], json({{"call", "event"}, {"name", c.name}, {"params", appParams}}));
    }
}

// An empty list and an omitted one must give identical records, with "params" present as an empty
// array rather than left out. The user property has the same key and value in both outboxes, under
// a different call name.
TEST_F(Analytics, EventsWithoutParametersAndUserPropertiesReachBothBackEnds) {
    AnalyticManager manager(false);
    manager.LogEvent("bare", {});
    manager.LogEvent("bare");
    manager.SetUserProperty("test_timer_group", "1");

    const json bare = {{"call", "event"}, {"name", "bare"}, {"params", json::array()}};
    EXPECT_EQ(Stats("event"), std::vector<json>({bare, bare}));
    EXPECT_EQ(App("event"), std::vector<json>({bare, bare}));
    // The outer braces make the vector, the next pair the JSON object, and the inner ones its
    // fields.
    EXPECT_EQ(Stats("user_data"), std::vector<json>({{{"call", "user_data"}, {"key", "test_timer_group"}, {"value", "1"}}}));
    EXPECT_EQ(App("user_property"),
              std::vector<json>({{{"call", "user_property"}, {"key", "test_timer_group"}, {"value", "1"}}}));
}

TEST_F(Analytics, IgnoredEventsCreateNoBackEndAndSendNothing) {
    // Created before the manager so that a message logged by its constructor would be caught.
    LogCapture log;
    AnalyticManager manager(true);
    EXPECT_TRUE(manager.IgnoreEvents());
    EXPECT_TRUE(manager.Analytics().empty());
    EXPECT_TRUE(manager.LevelProgress().Ignore());

    manager.LogEvent(AnalyticEvents::LevelEnter(1));
    manager.LogEvent("bare");
    manager.SetUserProperty("k", "v");
    manager.LevelProgress().StartLevel(1);
    // With events recorded, this win would close the level just started and write an end record,
    // so it is a real attempt to make the ignoring manager send something.
    manager.LevelProgress().StopLevel({.playerExit = false, .isComplete = true, .route = 3, .stars = 3});

    EXPECT_FALSE(manager.LevelProgress().IsLevelStarted());
    EXPECT_FALSE(manager.LevelProgress().LastLevelName().has_value());
    // The folder itself must be absent, which is stricter than finding no records: an ignoring
    // manager may not even prepare an outbox.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / Outbox::FOLDER));
    // Not even the warning about missing keys: no service was started.
    EXPECT_TRUE(log.Lines().empty());
}

// Covers texts that could break a line-based file. A raw newline would split one record into two
// lines, and the byte 0xff cannot occur in valid UTF-8, on which nlohmann's dump throws by
// default.
TEST_F(Analytics, TheOutboxHoldsOneJsonObjectPerLineWhateverTheText) {
    AnalyticManager manager(false);
    manager.LogEvent("text", {AnalyticParam("multi", "line one\nline two"), AnalyticParam("raw", "bad \xff byte"),
                              AnalyticParam("ratio", 1.0)});

    const auto lines = TestSupport::ReadLines(OutboxFile(StatsClient::OUTBOX_FILE));
    ASSERT_EQ(lines.size(), 2u);  // the service's start, then the event
    const auto event = json::parse(lines[1]);
    EXPECT_EQ(event["params"][0]["value"], "line one\nline two");
    // Only the type is checked for the undecodable text; what the bad byte turns into is left
    // open.
    EXPECT_EQ(event["params"][1]["type"], "string");
    // A whole-number double is still written and typed as a double.
    EXPECT_EQ(event["params"][2]["type"], "double");
    // Written as 1 instead of 1.0, the value would be read back as an integer and this check would
    // fail, although the "type" field still said double.
    EXPECT_TRUE(event["params"][2]["value"].is_number_float());
    // The app service writes no start record, so its file holds just the event.
    EXPECT_EQ(TestSupport::ReadLines(OutboxFile(AppClient::OUTBOX_FILE)).size(), 1u);
}

TEST_F(Analytics, ARecordTornByAKilledProcessDoesNotSwallowTheNextOne) {
    const auto file = OutboxFile(AppClient::OUTBOX_FILE);
    std::filesystem::create_directories(file.parent_path());
    // Leaves half a record with no newline at its end, as an interrupted write would. The
    // temporary stream closes at the end of the statement, so the bytes are on disk before the
    // manager opens the file.
    std::ofstream(file, std::ios::binary) << R"({"time":"2024-01-01T00:00:00.000Z","call":"event","na)";

    AnalyticManager manager(false);
    manager.LogEvent(AnalyticEvents::LevelEnter(2));

    const auto lines = TestSupport::ReadLines(file);
    // The fragment has to stay on a line of its own. Appended directly behind it, the new record
    // would share its line, giving one line that does not parse. Only the second line is parsed,
    // since the first is not valid JSON.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(json::parse(lines[1])["name"], "level_enter");
}

TEST_F(Analytics, AnOutboxThatCannotBeWrittenLogsOneErrorAndNeverThrows) {
    // A file where the outbox folder should be makes every append fail.
    std::ofstream(folder.Path() / Outbox::FOLDER) << "in the way";
    LogCapture log;
    AnalyticManager manager(false);
    for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(manager.LogEvent(AnalyticEvents::LevelEnter(i)));
    // A progression start goes to the statistics outbox as well, so this is one more failing
    // append that must not add to the errors counted below.
    manager.LevelProgress().StartLevel(1);

    int errors = 0;
    for (const auto& line : log.Lines()) {
        if (line.level != LogLevel::Error) continue;
        ++errors;
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix test.
        EXPECT_EQ(line.text.rfind("[Outbox] ", 0), 0u) << line.text;
    }
    EXPECT_EQ(errors, 2);  // one per back-end's outbox, not one per event
    // The game's own reporting goes on regardless.
    EXPECT_TRUE(manager.LevelProgress().IsLevelStarted());
}

TEST_F(Analytics, DeployedKeysAreUsedButNeverWrittenOrLogged) {
    // The three rows cover the routes by which keys can arrive: both from the environment, both
    // from the file, and one from each.
    const struct {
        const char* name;
        std::optional<std::string> envId, envSecret;
        const char* settings;
    } deployments[] = {
        {"environment", APP_ID, SECRET, nullptr},
        {"settings file", std::nullopt, std::nullopt,
         R"({"statsApplicationId": "3f2b8c1e-9a4d-4e7b-8c21-0d5e6f7a8b9c", "statsSecretKey": "Zq7Lm2Np9Rs4Tv6Wx8Yb1Cd3Ef5Gh0Jk"})"},
        {"one of each", APP_ID, std::nullopt, R"({"statsSecretKey": "Zq7Lm2Np9Rs4Tv6Wx8Yb1Cd3Ef5Gh0Jk"})"},
    };
    for (const auto& d : deployments) {
        SCOPED_TRACE(d.name);
        const Deployment keys = Deploy(d.envId, d.envSecret, d.settings);

        LogCapture log;
        {
            // The inner scope ends the manager before anything is examined, so whatever it writes
            // or logs while shutting down is searched too.
            AnalyticManager manager(false);
            auto& stats = static_cast<StatsAnalytic&>(*manager.Analytics()[0]);
            EXPECT_TRUE(stats.Service().HasKeys());
            manager.LogEvent(AnalyticEvents::LevelEnter(1));
            manager.SetUserProperty("test_timer_group", "0");
            manager.LevelProgress().StartLevel(1);
            manager.LevelProgress().StopLevel({.playerExit = true});
        }
        EXPECT_EQ(Warnings(log), 0);
        // The start record tells only whether usable keys were found, as a flag, and carries no
        // part of them.
        EXPECT_EQ(Stats("start"), std::vector<json>({{{"call", "start"}, {"keys", true}}}));
        const std::string written = EverythingWritten();
        // Without this check the searches below would also pass if nothing had been written at
        // all.
        EXPECT_FALSE(written.empty());
        for (const char* value : {APP_ID, SECRET}) {
            EXPECT_EQ(written.find(value), std::string::npos);
            EXPECT_FALSE(log.Contains(value));
        }
    }
}

TEST_F(Analytics, AnEnvironmentVariableWinsOverTheSettingsFileKeyByKey) {
    const std::string otherId = "00000000-1111-2222-3333-444444444444";
    WriteSettings(R"({"statsApplicationId": ")" + otherId + R"(", "statsSecretKey": ")" + SECRET + R"("})");
    // Only the id is overridden. Taking both keys from one source would give either the file's
    // other id or no secret; choosing per key gives the environment's id together with the file's
    // secret.
    ScopedEnv id(StatsAnalytic::ENV_APP_ID, APP_ID);
    const auto keys = StatsAnalytic::InitPlatformKeys();
    EXPECT_EQ(keys.applicationId, APP_ID);
    EXPECT_EQ(keys.secretKey, SECRET);
}

TEST_F(Analytics, MissingOrBrokenKeysGiveOneWarningWithoutValuesAndEventsAreStillRecorded) {
    // "not set" stands for a key that could not be obtained, "malformed" for one that was found
    // but fails its format check. The id that is not a UUID still has 36 characters and the secret
    // with a symbol still has 32, so a check of length alone would let both through.
    const struct {
        const char* name;
        std::optional<std::string> envId, envSecret;
        const char* settings;
        const char* warning;
    } deployments[] = {
        {"nothing", std::nullopt, std::nullopt, nullptr, "not set"},
        {"no secret", APP_ID, std::nullopt, nullptr, "not set"},
        // A parser's message would quote the text around the error: the secret.
        {"broken settings file", std::nullopt, std::nullopt,
         R"({"statsApplicationId": "3f2b8c1e-9a4d-4e7b-8c21-0d5e6f7a8b9c", "statsSecretKey": "Zq7Lm2Np9Rs4Tv6Wx8Yb1Cd3Ef5Gh0Jk")",
         "not set"},
        {"settings of the wrong type", std::nullopt, std::nullopt, R"({"statsApplicationId": 3, "statsSecretKey": []})",
         "not set"},
        {"id not a uuid", "3fdde89a6c3d1591ab313b5c4c6fc370ad42", SECRET, nullptr, "malformed"},
        {"secret too short", APP_ID, std::string(SECRET).substr(1), nullptr, "malformed"},
        {"secret with a symbol", APP_ID, "Zq7Lm2Np9Rs4Tv6Wx8Yb1Cd3Ef5Gh0J!", nullptr, "malformed"},
    };
    for (const auto& d : deployments) {
        SCOPED_TRACE(d.name);
        const Deployment keys = Deploy(d.envId, d.envSecret, d.settings);

        LogCapture log;
        AnalyticManager manager(false);
        manager.LogEvent(AnalyticEvents::LevelEnter(1));

        // Exactly one warning is expected even when both keys are absent, and it names the id's
        // variable even where only the secret is at fault.
        ASSERT_EQ(Warnings(log), 1);
        EXPECT_TRUE(log.Contains(d.warning));
        EXPECT_TRUE(log.Contains(StatsAnalytic::ENV_APP_ID));
        for (const std::string& value : {std::string(APP_ID), std::string(SECRET), std::string(SECRET).substr(1)})
            EXPECT_FALSE(log.Contains(value)) << value;
        // Unusable keys are reported as keys: false, but they do not stop recording: the event
        // still lands in both outboxes.
        EXPECT_EQ(Stats("start"), std::vector<json>({{{"call", "start"}, {"keys", false}}}));
        EXPECT_EQ(Stats("event").size(), 1u);
        EXPECT_EQ(App("event").size(), 1u);
        const std::string written = EverythingWritten();
        // The short secret is the full one without its first letter: one search covers both.
        EXPECT_EQ(written.find(std::string(SECRET).substr(1)), std::string::npos);
        EXPECT_EQ(written.find(APP_ID), std::string::npos);
    }
}

TEST(StatsKeys, FormatsOfTheApplicationIdAndTheSecretKey) {
    // Rejected rows, apart from the empty one, differ from a valid value in one respect: a digit
    // too few, an underscore for a hyphen, a letter beyond f, a character too few, or a symbol.
    // Capital hex digits are accepted in an id, and neither kind of key passes as the other.
    const struct {
        const char* text;
        bool id, secret;
    } cases[] = {
        {APP_ID, true, false},
        {"3F2B8C1E-9A4D-4E7B-8C21-0D5E6F7A8B9C", true, false},
        {"3f2b8c1e-9a4d-4e7b-8c21-0d5e6f7a8b9", false, false},
        {"3f2b8c1e-9a4d-4e7b-8c21_0d5e6f7a8b9c", false, false},
        {"gf2b8c1e-9a4d-4e7b-8c21-0d5e6f7a8b9c", false, false},
        {SECRET, false, true},
        {"Zq7Lm2Np9Rs4Tv6Wx8Yb1Cd3Ef5Gh0J", false, false},
        {"Zq7Lm2Np9Rs4Tv6Wx8Yb1Cd3Ef5Gh0J-", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StatsAnalytic::IsApplicationId(c.text), c.id) << c.text;
        EXPECT_EQ(StatsAnalytic::IsSecretKey(c.text), c.secret) << c.text;
    }
}

namespace {
// One step of a player's session: start the level with this number, or end the attempt.
using Step = std::variant<int, ProgressionParams>;
}  // namespace

// Plays short sessions against LevelProgress and compares the progression records with the log. In
// {2, 2, defeat12} the first 2 opens an attempt, the second finds it still open and sends nothing,
// and the defeat closes it, which leaves two records and two log lines.
TEST_F(Analytics, LevelProgressionsPairEachStartWithAtMostOneEnd) {
    // In the records route becomes "spent" and stars becomes "earned". A defeat still reports
    // both, with 0 stars, whereas an exit reports neither.
    const ProgressionParams win3{.playerExit = false, .isComplete = true, .route = 4, .stars = 3};
    const ProgressionParams defeat12{.playerExit = false, .isComplete = false, .route = 12, .stars = 0};
    const ProgressionParams exit{.playerExit = true, .isComplete = false, .route = 0, .stars = 0};
    const struct {
        const char* name;
        std::vector<Step> steps;
        const char* expected;  // the progression records, as a JSON array
        std::vector<std::string> log;
    } sessions[] = {
        {"a win, then the next level comes from it",
         {1, win3, 2},
         R"([{"call":"progression_start","name":"Level 1"},
             {"call":"progression_end","name":"Level 1","success":true,"spent":{"route":4},"earned":{"stars":3}},
             {"call":"progression_start","name":"Level 2","source":"Level 1"}])",
         {"Start Level Level 1", "Stop Level Level 1", "Start Level Level 2"}},
        {"a restart during play stays one attempt, ended by a defeat",
         {2, 2, defeat12},
         R"([{"call":"progression_start","name":"Level 2"},
             {"call":"progression_end","name":"Level 2","success":false,"spent":{"route":12},"earned":{"stars":0}}])",
         {"Start Level Level 2", "Stop Level Level 2"}},
        {"the same number in the next location has no source",
         {2, win3, 2},
         R"([{"call":"progression_start","name":"Level 2"},
             {"call":"progression_end","name":"Level 2","success":true,"spent":{"route":4},"earned":{"stars":3}},
             {"call":"progression_start","name":"Level 2"}])",
         {"Start Level Level 2", "Stop Level Level 2", "Start Level Level 2"}},
        {"leaving carries neither spent nor earned, and a second leave sends nothing",
         {3, exit, exit},
         R"([{"call":"progression_start","name":"Level 3"},
             {"call":"progression_end","name":"Level 3","success":false}])",
         {"Start Level Level 3", "Stop Level Level 3"}},
        {"an end with no attempt open is ignored", {win3}, "[]", {}},
    };
    for (const auto& s : sessions) {
        SCOPED_TRACE(s.name);
        // Clears the records of the previous session. The new manager below likewise starts with
        // no last level, so a "source" can only come from a step of the same session.
        std::filesystem::remove_all(folder.Path() / Outbox::FOLDER);
        AnalyticManager manager(false);
        // Captures only from here on, after the manager is built, because the log is compared as a
        // whole and start-up messages would not match.
        LogCapture log;
        auto& progress = manager.LevelProgress();
        for (const auto& step : s.steps) {
            // An int in the variant means a start; anything else is the result that ends the
            // attempt.
            if (const int* level = std::get_if<int>(&step)) progress.StartLevel(*level);
            else progress.StopLevel(std::get<ProgressionParams>(step));
        }
        std::vector<json> progressions;
        // Keeps records whose call begins with "progression_", which drops the service's own start
        // record.
        for (const auto& r : StatsRecords())
            if (r["call"].get<std::string>().rfind("progression_", 0) == 0) progressions.push_back(r);
        EXPECT_EQ(json(progressions), json::parse(s.expected));
        EXPECT_EQ(log.Texts(), s.log);
        // Progressions belong to the statistics service only.
        EXPECT_FALSE(std::filesystem::exists(OutboxFile(AppClient::OUTBOX_FILE)));
    }
}

// Pins the level name used in the records and the split of a result into resources: 9 turns of
// route are spent and 2 stars are earned.
TEST(LevelProgression, NamesAndResources) {
    EXPECT_EQ(LevelProgression::CreateLevelName(3), "Level 3");
    const ProgressionParams p{.playerExit = false, .isComplete = true, .route = 9, .stars = 2};
    EXPECT_EQ(LevelProgression::GetSpent(p), StatsClient::Resources({{"route", 9}}));
    EXPECT_EQ(LevelProgression::GetEarned(p), StatsClient::Resources({{"stars", 2}}));
}

TEST_F(Analytics, EveryRecordHasItsOwnIdAndTheInstallationsIdUntilTheDataIsCleared) {
    std::set<std::string> ids;
    std::string install;
    {
        AnalyticManager manager(false);
        for (int i = 0; i < 20; ++i) manager.LogEvent(AnalyticEvents::LevelEnter(i));
    }
    // The argument true keeps the id and install fields in the records that are read back. Both
    // outboxes are walked with one id set and one install value, so ids may not repeat across
    // files and the installation must be the same in both.
    for (const auto& records : {StatsRecords(true), AppRecords(true)})
        for (const auto& record : records) {
            ASSERT_TRUE(record.contains("id") && record.contains("install")) << record;
            EXPECT_TRUE(EventIds::IsId(record["id"])) << record;
            // Inserting into a set reports false for a value already there, which exposes a
            // repeated id.
            EXPECT_TRUE(ids.insert(record["id"].get<std::string>()).second) << "repeated id " << record;
            if (install.empty()) install = record["install"];
            EXPECT_EQ(record["install"], install) << "one installation";
        }
    // The 20 events give 20 app records and, with the start record, 21 statistics records, so 41
    // different ids are expected.
    EXPECT_EQ(ids.size(), StatsRecords().size() + AppRecords().size());
    // In the 8-4-4-4-12 layout index 14 is the first digit of the third group (8 + 1 + 4 + 1),
    // where a UUID holds its version.
    EXPECT_EQ(install[14], '4') << "a random (version 4) UUID";

    // A later run keeps the installation; without its file it is a new one.
    { AnalyticManager(false).LogEvent("again"); }
    EXPECT_EQ(StatsRecords(true).back()["install"], install);
    // The earlier records stay in the outbox with their old value; only the newest one, read with
    // back(), must carry a new id.
    std::filesystem::remove(EventIds::InstallFile());
    { AnalyticManager(false).LogEvent("again"); }
    EXPECT_NE(StatsRecords(true).back()["install"], install);
}

TEST_F(Analytics, AFullOutboxDropsItsOldestRecordsAndCountsThem) {
    Outbox outbox(OutboxFile("capped.jsonl"), true, 3);
    // With room for 3, appending 0 to 4 pushes out 0 and then 1, leaving 2, 3 and 4 and a drop
    // count of 2.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(outbox.Append({{"call", "event"}, {"n", i}}));
    const auto records = TestSupport::ReadRecords(outbox.FilePath(), true);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records.front()["n"], 2) << "the oldest go first";
    EXPECT_EQ(records.back()["n"], 4);
    EXPECT_EQ(outbox.Dropped(), 2u);
    // The count outlives the run, and only what was reported comes off it.
    Outbox again(OutboxFile("capped.jsonl"), true, 3);
    // The second object picks up the stored count of 2. This sixth record pushes out 2, so the
    // count becomes 3 and records 3, 4 and 5 remain.
    again.Append({{"call", "event"}, {"n", 5}});
    EXPECT_EQ(again.Dropped(), 3u);
    const auto oldest = again.Oldest(2);
    ASSERT_EQ(oldest.size(), 2u);
    // Removes records 3 and 4 by id and takes 3 reported drops off the count, bringing it to 0.
    // Records removed this way are not counted as dropped, and 5 is left.
    again.Remove({oldest[0]["id"], oldest[1]["id"]}, 3);
    EXPECT_EQ(again.Dropped(), 0u);
    ASSERT_EQ(TestSupport::ReadRecords(again.FilePath(), true).size(), 1u);
    EXPECT_EQ(TestSupport::ReadRecords(again.FilePath(), true)[0]["n"], 5);
}

// The uploader's thread takes the oldest records and removes them while the
// game goes on appending: nothing is lost, repeated or put out of order.
TEST_F(Analytics, RecordsAppendedWhileAnotherThreadRemovesBatchesAreAllKeptInOrder) {
    Outbox outbox(OutboxFile("busy.jsonl"), true);
    constexpr int COUNT = 400;
    std::atomic<bool> appending{true};
    std::vector<int> taken;
    std::thread remover([&] {
        for (;;) {
            // The flag is read before the batch. Once it is false all appends are done, so an
            // empty batch then means the outbox is drained. Read afterwards, it could turn false
            // just after an empty batch was fetched and a late record would be left behind.
            const bool last = !appending;
            // Batches of 7 spread the 400 records over at least 58 rounds, so removals and appends
            // have many chances to overlap.
            const auto batch = outbox.Oldest(7);
            std::vector<std::string> ids;
            for (const auto& record : batch) {
                ids.push_back(record["id"]);
                taken.push_back(record["n"]);
            }
            // Removal goes by id, not by position or count, so records appended since the batch
            // was fetched must survive.
            outbox.Remove(ids);
            if (last && batch.empty()) return;
        }
    });
    for (int n = 0; n < COUNT; ++n) ASSERT_TRUE(outbox.Append({{"call", "event"}, {"n", n}}));
    appending = false;
    // The join has to come before taken is read: the vector has no lock and belongs to the other
    // thread until that thread ends.
    remover.join();

    std::vector<int> expected(COUNT);
    for (int n = 0; n < COUNT; ++n) expected[static_cast<std::size_t>(n)] = n;
    EXPECT_EQ(taken, expected);
    EXPECT_TRUE(TestSupport::ReadLines(outbox.FilePath()).empty());
}

TEST_F(Analytics, TheRunsSwitchKeepsAnalyticsOffWhateverTheConsent) {
    { AnalyticManager(false).LogEvent("kept"); }
    // Makes sure there is a recorded event to clear; otherwise the later check that the file is
    // gone would prove nothing.
    ASSERT_FALSE(StatsRecords().empty());
    for (const char* off : {"0", "off", "false", "no"}) {
        SCOPED_TRACE(off);
        ScopedEnv env(AnalyticManager::ENV_SWITCH, std::string(off));
        EXPECT_FALSE(AnalyticManager::AllowedThisRun());
        AnalyticManager manager(true);
        // Consent is given after construction to show that it cannot switch recording back on
        // while the variable forbids it.
        manager.SetConsent(true);
        EXPECT_TRUE(manager.IgnoreEvents());
        EXPECT_TRUE(manager.Analytics().empty());
        manager.LogEvent("not kept");
        // The first round proves that the earlier event was deleted; the later rounds prove that
        // no new file appears.
        EXPECT_FALSE(std::filesystem::exists(OutboxFile(StatsClient::OUTBOX_FILE))) << "emptied, then nothing written";
        EXPECT_FALSE(std::filesystem::exists(EventIds::InstallFile()));
    }
    ScopedEnv on(AnalyticManager::ENV_SWITCH, std::string("1"));
    EXPECT_TRUE(AnalyticManager::AllowedThisRun());
}
