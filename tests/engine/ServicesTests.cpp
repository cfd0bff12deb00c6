/*
 * These tests exercise the engine's stored preferences, file helpers, asset loading and
 * application facts against real files in a TempFolder. The static calls such as Prefs::GetInt and
 * Assets::LoadJson are made while a Runtime is alive, and that Runtime is built first with the
 * folders or locale the test needs. The file helpers and the Preferences class are used directly,
 * without a Runtime. Failures are checked through empty results, fallback values and captured log
 * lines.
 */
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "support/TempFolder.h"

using namespace Engine;
using TestSupport::TempFolder;

TEST(Prefs, SurviveARestartOverOneFolder) {
    TempFolder folder;
    {
        // The braces destroy this Runtime before the second one opens the same folder, so the
        // values must outlast the instance that set them.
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
    // Block the temporary file's place so the next write fails half-way.
    std::filesystem::create_directory(folder.Path() / (std::string(Preferences::FILE_NAME) + ".tmp"));
    {
        LogCapture log;
        first.SetInt("level", 4);
        EXPECT_TRUE(log.Contains("[Prefs]"));
    }
    // A fresh object shows what the folder holds; first may already have 4 in memory, so asking it
    // would prove nothing about the file.
    Preferences reread(folder.Path());
    EXPECT_EQ(reread.GetInt("level"), 3);
}

TEST(Files, WriteAtomicallyCreatesFoldersAndReplaces) {
    TempFolder folder;
    auto file = folder.Path() / "a" / "b" / "x.save";
    ASSERT_TRUE(Files::WriteAtomically(file, "one"));
    ASSERT_TRUE(Files::WriteAtomically(file, "two"));
    // An empty optional becomes "" here, which fails the comparison instead of throwing.
    EXPECT_EQ(Files::ReadAll(file).value_or(""), "two");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
    EXPECT_FALSE(Files::ReadAll(folder.Path() / "none").has_value());
}

TEST(Assets, LoadsJsonByResourcePathAndNothingWhenMissing) {
    TempFolder root;
    ASSERT_TRUE(Files::WriteAtomically(root.Path() / "Configs" / "Thing.json", R"({"b": 1, "a": 2})"));
    ASSERT_TRUE(Files::WriteAtomically(root.Path() / "Broken.json", "{"));
    Runtime runtime({.assetRoot = root.Path(), .dataFolder = root.Path() / "data"});
    auto json = Assets::LoadJson("Configs/Thing");
    ASSERT_TRUE(json.has_value());
    // A JSON object that sorted its keys would give "a" first.
    EXPECT_EQ(json->begin().key(), "b");  // authored order is kept
    EXPECT_FALSE(Assets::LoadJson("Configs/Missing").has_value());
    LogCapture log;
    EXPECT_FALSE(Assets::LoadJson("Broken").has_value());
    EXPECT_TRUE(log.Contains("[Assets] Broken"));
    // The reverse mapping drops both the root and the .json extension; a file outside the root has
    // no resource path.
    EXPECT_EQ(runtime.Assets().ResourcePathOf(root.Path() / "Configs" / "Thing.json").value_or(""), "Configs/Thing");
    EXPECT_FALSE(runtime.Assets().ResourcePathOf(root.Path() / ".." / "elsewhere.json").has_value());
}

TEST(App, FactsFromOptionsAndLocale) {
    TempFolder folder;
    Runtime runtime({.dataFolder = folder.Path(), .systemLocale = "ru_RU.UTF-8"});
    EXPECT_EQ(App::DataFolder(), folder.Path());
    EXPECT_EQ(App::SystemLanguage(), "ru");
    EXPECT_FALSE(App::Version().empty());
    // Locales that name no language fall back to English, while a bare "de" needs no region or
    // encoding.
    const struct { const char* locale; const char* code; } cases[] = {
        {"en_GB.UTF-8", "en"}, {"C", "en"}, {"", "en"}, {"POSIX", "en"}, {"de", "de"}};
    for (auto c : cases) EXPECT_EQ(AppInfo::LanguageFromLocale(c.locale), c.code) << c.locale;
}
