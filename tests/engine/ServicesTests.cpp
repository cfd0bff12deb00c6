/*
 * Runs the engine's services against real files, real processes and the headless platform, and
 * checks what they promise callers. The storage tests work in a temporary folder and read results
 * back from disk, so what they accept is what a later run would find. Tests that need a running
 * engine build a Runtime over such a folder. It has to be gone before a second one reads the same
 * data, or before its teardown can be judged. Failures are checked by return value, by error text
 * and by log line, with a capture to read the log and a watch to fail on lines nobody expected.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/App.h"
#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"
#include "support/WritesFailPast.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Engine;
using TestSupport::TempFolder;

// The inner block ends the first Runtime before the second one starts, so the values asserted
// below can only come from what reached the folder. A key that was never stored yields the
// caller's default, here -3, and asking for it does not create it.
TEST(Prefs, SurviveARestartOverOneFolder) {
    TempFolder folder;
    {
        Runtime runtime({.dataFolder = folder.Path()});
        Prefs::SetInt("TestIdentity", 7);
        Prefs::SetFloat("volume", 0.25f);
        Prefs::SetString("name", "Ragna");
    }
    Runtime runtime({.dataFolder = folder.Path()});
    EXPECT_EQ(Prefs::GetInt("TestIdentity"), 7);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Prefs::GetString("name"), "Ragna");
    EXPECT_EQ(Prefs::GetInt("missing", -3), -3);
    EXPECT_FALSE(Prefs::HasKey("missing"));
    Prefs::DeleteKey("name");
    EXPECT_FALSE(Prefs::HasKey("name"));
}

TEST(Prefs, InterruptedWriteLeavesThePreviousFileIntact) {
    TempFolder folder;
    Preferences first(folder.Path());
    first.SetInt("level", 3);
    {
        // The disk fills up: the next write stops half-way.
        TestSupport::WritesFailPast full(8);
        // The failed save may not pass silently: SetInt reports no result, so the log line is the
        // only sign the test can look for.
        LogCapture log;
        first.SetInt("level", 4);
        EXPECT_TRUE(log.Contains("[Prefs]"));
    }
    // A second Preferences over the same folder knows nothing of what first holds in memory. It is
    // made once the write limit has gone out of scope, so the 3 it returns is the content of the
    // file as the interrupted save left it.
    Preferences reread(folder.Path());
    EXPECT_EQ(reread.GetInt("level"), 3);
}

TEST(Files, WriteAtomicallyCreatesFoldersAndReplaces) {
    TempFolder folder;
    auto file = folder.Path() / "a" / "b" / "x.save";
    ASSERT_TRUE(Files::WriteAtomically(file, "one"));
    ASSERT_TRUE(Files::WriteAtomically(file, "two"));
    EXPECT_EQ(Files::ReadAll(file).value_or(""), "two");
    // The default-constructed iterator is the end marker, so the distance is the number of entries
    // in the folder: 1 means x.save alone after two saves.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1)
        << "no temporary file is left beside it";
    EXPECT_FALSE(Files::ReadAll(folder.Path() / "none").has_value());
}

TEST(Files, WriteAtomicallyFollowsLinksAndKeepsTheMode) {
    TempFolder folder;
    namespace fs = std::filesystem;
    const fs::path target = folder.Path() / "real" / "level.json";
    ASSERT_TRUE(Files::WriteAtomically(target, "old"));
    // Mode 0640 differs from what a newly made file usually gets, so a save that swaps in a new
    // file without carrying the mode over is caught below.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("real/level.json", folder.Path() / "relative");
    // A relative link target is resolved from the folder holding the link, not from the working
    // directory. The second link adds a step: chain leads to relative, which leads to
    // real/level.json.
    fs::create_symlink(folder.Path() / "relative", folder.Path() / "chain");

    for (const char* link : {"relative", "chain"}) {
        // The bytes written are the link's own name, so the second pass cannot succeed on content
        // left by the first.
        ASSERT_TRUE(Files::WriteAtomically(folder.Path() / link, link)) << link;
        EXPECT_TRUE(fs::is_symlink(folder.Path() / link)) << link << " must stay a link";
        EXPECT_EQ(Files::ReadAll(target).value_or(""), link) << "the link's target gets the bytes";
        EXPECT_EQ(fs::status(target).permissions() & fs::perms::mask,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
    // The two links point at each other and never reach a file. Following them has to end with an
    // error that mentions the loop instead of going round for ever.
    fs::create_symlink("loop-b", folder.Path() / "loop-a");
    fs::create_symlink("loop-a", folder.Path() / "loop-b");
    std::string error;
    EXPECT_FALSE(Files::WriteAtomically(folder.Path() / "loop-a", "x", &error));
    EXPECT_NE(error.find("loop"), std::string::npos) << error;
}

TEST(Files, OnlyRegularFilesAreWrittenOrRead) {
    TempFolder folder;
    namespace fs = std::filesystem;
    const fs::path pipe = folder.Path() / "pipe";
    // Opening a FIFO that has no peer normally blocks. Code that opened this path in the plain way
    // before checking its type would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    fs::create_directory(folder.Path() / "folder");
    fs::create_symlink(pipe, folder.Path() / "to-pipe");
    const struct {
        fs::path path;
        const char* says;
    } cases[] = {
        {"/dev/full", "not a regular file"},
        {"/dev/null", "not a regular file"},
        {pipe, "not a regular file"},
        {folder.Path() / "to-pipe", "not a regular file"},
        {folder.Path() / "folder", "a folder"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Files::ReadAll(c.path, &error).has_value()) << c.path;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.path << ": " << error;
        // For the folder only reading is tested; the write checks below apply to the devices, the
        // pipe and the link to the pipe.
        if (std::string(c.says) == "a folder") continue;
        // Cleared so that the message left by the failed read cannot satisfy the check on the
        // write.
        error.clear();
        EXPECT_FALSE(Files::WriteAtomically(c.path, "x", &error)) << c.path;
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << c.path << ": " << error;
    }
    // A save that renames a new file over its target could replace the device, the pipe or the
    // link. These checks show that the refused writes left each of them the kind of thing it was.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "to-pipe"));
    // The three entries are pipe, folder and to-pipe.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 3) << "nothing is left beside them";
}

// Two processes saving one file at once: each save is whole, whoever wins.
TEST(Files, ConcurrentWritersNeverLeaveATornFile) {
    TempFolder folder;
    const auto file = folder.Path() / "DAT.save";
    // The two contents differ in letter and in length, so a mixture of them, or a cut-off one,
    // equals neither and is counted as torn.
    const std::string first(4000, 'a');
    const std::string second(3000, 'b');
    // The file exists before the writers start. From here on a reader that finds no file gets
    // "<missing>", which also counts as torn: a save may not leave a moment without a file.
    ASSERT_TRUE(Files::WriteAtomically(file, first));
    std::vector<pid_t> writers;
    for (const std::string* bytes : {&first, &second}) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child must not run on into the rest of the test. It leaves through _exit, which runs
        // neither the destructor of folder nor gtest's own exit work, and its exit code tells the
        // parent whether one of its 200 saves failed.
        if (pid == 0) {
            int failures = 0;
            for (int i = 0; i < 200; ++i) failures += Files::WriteAtomically(file, *bytes) ? 0 : 1;
            ::_exit(failures == 0 ? 0 : 1);
        }
        writers.push_back(pid);
    }
    int reads = 0;
    int torn = 0;
    // -1 marks a writer that has not been collected yet; the real exit codes are never negative.
    std::vector<int> exits(writers.size(), -1);
    // The loop has no step of its own: done grows only when a writer is collected, so the parent
    // keeps reading for as long as either one is still saving.
    for (std::size_t done = 0; done < writers.size();) {
        const std::string now = Files::ReadAll(file).value_or("<missing>");
        ++reads;
        if (now != first && now != second) ++torn;
        for (std::size_t w = 0; w < writers.size(); ++w) {
            int status = 0;
            // With WNOHANG, waitpid returns 0 while the child is running, so the reads are not
            // held up. The test on exits[w] keeps a collected child from being waited for again.
            if (exits[w] < 0 && ::waitpid(writers[w], &status, WNOHANG) == writers[w]) {
                // A child killed by a signal has no exit status; 128 stands in for it so that it
                // cannot pass as the 0 expected below.
                exits[w] = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
                ++done;
            }
        }
    }
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_EQ(exits, (std::vector<int>{0, 0})) << "every save of both writers succeeds";
    const std::string last = Files::ReadAll(file).value_or("");
    EXPECT_TRUE(last == first || last == second);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Assets, LoadsJsonByResourcePathAndNothingWhenMissing) {
    TempFolder root;
    // The keys stand in reverse alphabetical order on purpose: a JSON object that sorts its keys
    // would begin with "a".
    ASSERT_TRUE(Files::WriteAtomically(root.Path() / "Configs" / "Thing.json", R"({"b": 1, "a": 2})"));
    ASSERT_TRUE(Files::WriteAtomically(root.Path() / "Broken.json", "{"));
    Runtime runtime({.assetRoot = root.Path(), .dataFolder = root.Path() / "data"});
    auto json = Assets::LoadJson("Configs/Thing");
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(json->begin().key(), "b");  // authored order is kept
    EXPECT_FALSE(Assets::LoadJson("Configs/Missing").has_value());
    LogCapture log;
    EXPECT_FALSE(Assets::LoadJson("Broken").has_value());
    EXPECT_TRUE(log.Contains("[Assets] Broken"));
    EXPECT_EQ(runtime.Assets().ResourcePathOf(root.Path() / "Configs" / "Thing.json").value_or(""), "Configs/Thing");
    // As plain text this path starts with the asset root, yet its ".." leads outside. Comparing
    // prefixes alone would wrongly give it a resource path.
    EXPECT_FALSE(runtime.Assets().ResourcePathOf(root.Path() / ".." / "elsewhere.json").has_value());
}

TEST(App, TheDesktopDataFolderFollowsXdgAndHasNoSharedFallback) {
    const struct {
        const char* xdg;
        const char* home;
        const char* folder;
    } cases[] = {
        {"/x/data", "/home/p", "/x/data/orvik"},
        {"", "/home/p", "/home/p/.local/share/orvik"},
        {"relative/data", "/home/p", "/home/p/.local/share/orvik"},  // a relative XDG_DATA_HOME is ignored
        {"", "", ""},                                               // no home: no folder, not /tmp
        {"", "not/absolute", ""},
    };
    // Both variables are passed as arguments, so the rule is tested without touching the
    // environment of the test process. An empty path is the answer for "no folder".
    for (const auto& c : cases)
        EXPECT_EQ(AppInfo::DesktopDataFolder(c.xdg, c.home), std::filesystem::path(c.folder)) << c.xdg << " " << c.home;
}

TEST(Files, FoldersMadeForSavesAreTheOwnersOnly) {
    TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "there");
    // The folder that already exists gets mode 0750. Its group bits are what the last check looks
    // for, and what a save that tightened every folder on the way would remove.
    std::filesystem::permissions(folder.Path() / "there", std::filesystem::perms::owner_all |
                                                           std::filesystem::perms::group_read |
                                                           std::filesystem::perms::group_exec);
    // Two levels are missing here, new and deeper, and both must come out as 0700, not just the
    // innermost.
    ASSERT_TRUE(Files::WriteAtomically(folder.Path() / "there" / "new" / "deeper" / "SET.save", "{}"));
    for (const char* made : {"there/new", "there/new/deeper"})
        EXPECT_EQ(std::filesystem::status(folder.Path() / made).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_all)
            << made;
    EXPECT_NE(std::filesystem::status(folder.Path() / "there").permissions() & std::filesystem::perms::group_read,
              std::filesystem::perms::none)
        << "a folder that was there keeps its mode";
}

TEST(App, FactsFromOptionsAndLocale) {
    TempFolder folder;
    Runtime runtime({.dataFolder = folder.Path(), .systemLocale = "ru_RU.UTF-8"});
    EXPECT_EQ(App::DataFolder(), folder.Path());
    EXPECT_EQ(App::SystemLanguage(), "ru");
    EXPECT_FALSE(App::Version().empty());
    // The language is the part before the underscore, as in en_GB.UTF-8, or the whole name, as in
    // de. The locales C and POSIX and an empty one name no language and fall back to en.
    const struct { const char* locale; const char* code; } cases[] = {
        {"en_GB.UTF-8", "en"}, {"C", "en"}, {"", "en"}, {"POSIX", "en"}, {"de", "de"}};
    for (auto c : cases) EXPECT_EQ(AppInfo::LanguageFromLocale(c.locale), c.code) << c.locale;
}

// The life-cycle events are the backend's to raise: the game only listens.
template <class E>
concept RaisableFromOutside = requires(E& event) { event.Raise(); };
// The check goes through a concept because an inaccessible or absent Raise simply makes it false
// there; the same call written out directly would not compile. The build breaks as soon as Raise
// can be called from here.
static_assert(!RaisableFromOutside<AppEvent>);

TEST(App, TheBackendAnnouncesTheLifeCycleAndAFailingHandlerIsLogged) {
    TempFolder folder;
    TestSupport::LogWatch watch;
    // The watch is declared before the runtime and so outlives it. Without this expectation the
    // line logged for the throwing handler would fail the test.
    watch.Expect("[App] a handler of App::ToBackground threw: the disk is full");
    Runtime runtime({.dataFolder = folder.Path()});
    Headless::HeadlessPlatform headless(runtime);
    std::vector<std::string> heard;
    auto background = App::ToBackground().SubscribeScoped([&] { heard.push_back("background"); });
    // It subscribes second, after the handler that records "background". The exception has to stay
    // within the event, or SendToBackground would throw and the later steps would never run. The
    // subscriptions are held in locals declared after the runtime, so they end before it does.
    auto failing = App::ToBackground().SubscribeScoped([] { throw std::runtime_error("the disk is full"); });
    auto foreground = App::ToForeground().SubscribeScoped([&] { heard.push_back("foreground"); });
    auto quitting = App::Quitting().SubscribeScoped([&] { heard.push_back("quitting"); });
    headless.SendToBackground();
    headless.BringToForeground();
    EXPECT_FALSE(headless.QuitRequested());
    headless.CloseApplication();
    headless.CloseApplication();  // a second close ends nothing further
    EXPECT_EQ(heard, (std::vector<std::string>{"background", "foreground", "quitting"}));
    EXPECT_TRUE(headless.QuitRequested());
}

// The watch over a scene test's log: what it lets pass and what fails the test.
TEST(LogWatch, FailsOnWarningsAndErrorsThatNoTestExpected) {
    // The watch lives only as long as this call. A line that never came can be reported only when
    // the watch goes, and ending it here puts that failure inside the macro that waits for it.
    const auto watched = [](const std::function<void(TestSupport::LogWatch&)>& run) {
        TestSupport::LogWatch watch;
        run(watch);
    };
    // Infos, and lines the test expects, pass; an expectation may match often.
    watched([](TestSupport::LogWatch& watch) {
        // One expectation covers both lines below: it is matched as part of the text, and it
        // covers a warning as well as an error.
        watch.Expect("[Tutor] no panels");
        Log::Info("[Storage] Loaded");
        Log::Warning("[Tutor] no panels, twice");
        Log::Error("[Tutor] no panels again");
    });
    // A capture nested inside reads its lines and hides none of them: the
    // test that expects one says so to the watch.
    watched([](TestSupport::LogWatch& watch) {
        watch.Expect("read by the test");
        LogCapture capture;
        Log::Error("read by the test");
        EXPECT_TRUE(capture.Contains("read by the test"));
    });
    // EXPECT_NONFATAL_FAILURE wants exactly one failure with the given text. If either capture had
    // missed the line, its EXPECT_TRUE would add a second failure and this check would fail too.
    EXPECT_NONFATAL_FAILURE(watched([](TestSupport::LogWatch&) {
                                LogCapture outer;
                                LogCapture inner;
                                Log::Warning("[Tutor] no panels");
                                EXPECT_TRUE(inner.Contains("no panels"));
                                EXPECT_TRUE(outer.Contains("no panels"));
                            }),
                            "unexpected log line: Warning: [Tutor] no panels");
    EXPECT_NONFATAL_FAILURE(watched([](TestSupport::LogWatch&) { Log::Warning("[Analytics] keys are not set"); }),
                            "unexpected log line: Warning: [Analytics] keys are not set");
    EXPECT_NONFATAL_FAILURE(watched([](TestSupport::LogWatch&) { Log::Error("Can't find 'loc' key"); }),
                            "unexpected log line: Error: Can't find 'loc' key");
    EXPECT_NONFATAL_FAILURE(watched([](TestSupport::LogWatch& watch) { watch.Expect("a line that never comes"); }),
                            "an expected log line never came: \"a line that never comes\"");
}

namespace {
// A service that notes, as it goes, which other services it can still find.
struct Noted {
    std::vector<std::string>* journal;
    std::string name;
    ServiceContext* context;
    // Its body comes after First and Second, because it names both and both derive from this type.
    // Declaring a destructor also means there is no implicit move: a temporary handed to Emplace
    // is copied from, keeps its journal pointer, and writes a line when it dies.
    ~Noted();
};
// The two add nothing to Noted; they exist to be different types, since the context tells services
// apart by type.
struct First : Noted {};
struct Second : Noted {};
Noted::~Noted() {
    journal->push_back(name + " goes; first " + (context->Find<First>() ? "there" : "gone") + ", second " +
                       (context->Find<Second>() ? "there" : "gone"));
}
struct Fake {};
}  // namespace

TEST(ServiceContext, OneOfEachTypeGoingNewestFirst) {
    std::vector<std::string> journal;
    {
        ServiceContext context;
        // For a service that is not there, Find answers with null and Get throws.
        EXPECT_EQ(context.Find<First>(), nullptr);
        EXPECT_THROW(context.Get<First>(), std::logic_error);
        First& first = context.Emplace<First>(First{{&journal, "first", &context}});
        context.Emplace<Second>(Second{{&journal, "second", &context}});
        // The reference from Emplace still names the stored service after another one has been
        // added.
        EXPECT_EQ(&context.Get<First>(), &first);
        EXPECT_THROW(context.Emplace<First>(First{{&journal, "another", &context}}), std::logic_error);
        journal.clear();  // the temporaries moved in went
    }
    // Second went in last and goes first, while First can still be found. Each is already missing
    // from the context when its own destructor runs, so a service cannot find itself on the way
    // out.
    EXPECT_EQ(journal, (std::vector<std::string>{"second goes; first there, second gone",
                                                 "first goes; first gone, second gone"}));
}

TEST(ServiceContext, ALentServiceIsWithdrawnOnlyByItsOwnLender) {
    ServiceContext context;
    Fake mine, theirs;
    context.Lend(mine);
    EXPECT_THROW(context.Lend(theirs), std::logic_error);
    context.Withdraw(&theirs);  // not the one lent: nothing changes
    EXPECT_EQ(context.Find<Fake>(), &mine);
    context.Withdraw(&mine);
    EXPECT_EQ(context.Find<Fake>(), nullptr);
    context.Lend(theirs);
    // Without an argument Withdraw removes whichever Fake is lent. Both objects are declared after
    // the context and die before it, so neither may still be lent when the test ends.
    context.Withdraw<Fake>();
    EXPECT_EQ(context.Find<Fake>(), nullptr);
}

namespace {
struct ReadsAService : Component {
    bool* found = nullptr;
    void OnDestroy() override { *found = Services().Find<Fake>() != nullptr; }
};
}  // namespace

TEST(ServiceContext, TheRuntimesServicesOutliveItsScenes) {
    TempFolder folder;
    // It lives outside the block because OnDestroy writes to it while the runtime goes. Starting
    // as false, it also fails the test if OnDestroy is never called.
    bool foundAtTheEnd = false;
    {
        Runtime runtime({.dataFolder = folder.Path()});
        runtime.Services().Emplace<Fake>();
        Scenes::Active().CreateEntity("Reader").Add<ReadsAService>().found = &foundAtTheEnd;
    }
    EXPECT_TRUE(foundAtTheEnd);
}
