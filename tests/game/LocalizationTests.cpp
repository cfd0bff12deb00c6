/*
 * Checks how texts and fonts follow the chosen language, from the locale table through the
 * Localizator service to the labels on the screen. The service is created by the first Instance()
 * call and reads the table from the current runtime's asset root, so a runtime must stand before
 * it. Setting a language raises OnLanguageChanged. A LocaleString looks its key up when asked,
 * while a LocaleText writes text and font into its entity's Text when it is shown and at each
 * switch it hears. The service ends with its runtime, so tests share no language; most use a small
 * table in a temporary folder, the ShippedLocaleTable ones the real table.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "Localization/LanguageNames.h"
#include "Localization/Languages.h"
#include "Localization/LocaleConfig.h"
#include "Localization/LocaleString.h"
#include "Localization/LocaleText.h"
#include "Localization/Localizator.h"
#include "engine/Assets.h"
#include "engine/Entity.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "engine/UiText.h"
#include "engine/support/TempFolder.h"

using Orvik::Localization::AllLanguages;
using Orvik::Localization::LanguageName;
using Orvik::Localization::Languages;
using Orvik::Localization::LocaleConfig;
using Orvik::Localization::LocaleString;
using Orvik::Localization::LocaleText;
using Orvik::Localization::Localizator;

namespace {

// A small table: "play" in both languages, "only_en" without Russian, and a
// font dictionary that gives English a font of its own while Russian falls
// back to the default.
constexpr const char* SMALL_TABLE = R"({
  "localeDictionary": {
    "play": {"En": "Play", "Rus": "Играть"},
    "only_en": {"En": "English only"}
  },
  "fonts": {"fontDictionary": {"En": "Fonts/Latin"}, "defaultFont": "Fonts/Main"}
})";

// A runtime whose asset root is a temporary folder holding (or not) a locale
// table, with a chosen system locale.
class LocaleAssets {
public:
    // Without an argument the small table is written; std::nullopt leaves the asset root without
    // any table, for the test of a missing one.
    explicit LocaleAssets(std::optional<std::string> table = SMALL_TABLE) {
        if (table) Write(*table);
    }
    void Write(const std::string& text) const {
        // A fatal check needs a function returning void and leaves only this function, so a caller
        // goes on after a failed write. Nothing here makes the Configs folder beforehand; the
        // write is relied on to do it.
        ASSERT_TRUE(Engine::Files::WriteAtomically(Root() / "Configs" / "LocaleConfig.json", text));
    }
    // Assets and data are kept in separate subfolders, so what a runtime saves does not land among
    // the assets.
    std::filesystem::path Root() const { return folder.Path() / "assets"; }
    Engine::RuntimeOptions Options(std::string systemLocale = "en_US.UTF-8") const {
        return {.assetRoot = Root(), .dataFolder = folder.Path() / "data", .systemLocale = systemLocale};
    }

private:
    // Removed with this object, so a LocaleAssets has to be declared before the runtimes that use
    // it and outlive them.
    TestSupport::TempFolder folder;
};

class LocalizatorTest : public ::testing::Test {
protected:
    // Declared before the runtime, whose options point into its folder: the table is on disk
    // before the runtime starts, and the folder goes only after the runtime has ended.
    LocaleAssets assets;
    Engine::Runtime runtime{assets.Options()};
};

// The exact error line for a key that isn't found. The view is copied into a std::string to be
// joined, and an empty or null view gives '' between the quotes.
std::string MissingKeyLine(std::string_view id) {
    return "[Localizator] Can't find '" + std::string(id) + "' key in localization dictionary";
}

}  // namespace

TEST_F(LocalizatorTest, EverySetRaisesTheNewLanguageEvenWhenUnchanged) {
    Localizator& localizator = Localizator::Instance();
    // Set before subscribing, so this call is not among those heard. The next call sets En again,
    // and its place in the list shows that an unchanged language is still raised.
    localizator.SetLanguage(Languages::En);
    std::vector<Languages> heard;
    localizator.OnLanguageChanged.Subscribe([&](Languages language) {
        // The event reports a change that has already happened.
        EXPECT_EQ(Localizator::Instance().Language(), language);
        heard.push_back(language);
    });

    localizator.SetLanguage(Languages::En);
    localizator.SetLanguage(Languages::Rus);
    localizator.SetLanguage(Languages::Rus);

    EXPECT_EQ(heard, (std::vector<Languages>{Languages::En, Languages::Rus, Languages::Rus}));
}

TEST_F(LocalizatorTest, GetTextGivesTheTextOrLogsTheKeyAndGivesNothing) {
    struct Case {
        const char* name;
        std::string_view id;
        Languages language;
        const char* text;  // null: not found, the error line names `id`
    };
    const Case cases[] = {
        {"English text", "play", Languages::En, "Play"},
        {"Russian text", "play", Languages::Rus, "Играть"},
        {"key missing from the table", "settings", Languages::En, nullptr},
        {"key without this language", "only_en", Languages::Rus, nullptr},
        {"empty key", "", Languages::En, nullptr},
        {"null key", std::string_view{}, Languages::En, nullptr},
        {"keys are case-sensitive", "Play", Languages::En, nullptr},
    };
    Localizator& localizator = Localizator::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the line counts below hold only what this lookup logged.
        Engine::LogCapture log;
        // A missing text must come back as an empty string, not as the key or another language's
        // text: "only_en" in Russian gives "" although English has it.
        EXPECT_EQ(localizator.GetText(c.id, c.language), c.text ? c.text : "");
        if (c.text) {
            EXPECT_TRUE(log.Lines().empty());
        } else {
            // Fatal, because the next lines read the first line of the log.
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
            EXPECT_EQ(log.Lines()[0].text, MissingKeyLine(c.id));
        }
    }
}

TEST_F(LocalizatorTest, TextsAndFontFollowTheCurrentLanguage) {
    Localizator& localizator = Localizator::Instance();
    localizator.SetLanguage(Languages::En);
    EXPECT_EQ(localizator.GetText("play"), "Play");
    EXPECT_EQ(localizator.Font(), "Fonts/Latin");

    // Russian has no font of its own: the default one.
    localizator.SetLanguage(Languages::Rus);
    EXPECT_EQ(localizator.GetText("play"), "Играть");
    EXPECT_EQ(localizator.Font(), "Fonts/Main");
    // The table answers for the language it is asked about, whatever the current one is: Russian
    // is set here and English still gets its own font.
    EXPECT_EQ(localizator.Config().GetFont(Languages::En), "Fonts/Latin");
}

TEST(Localizator, MissingTableStopsTheCreationAndIsTriedAgain) {
    LocaleAssets assets(std::nullopt);
    // A runtime starts without a locale table; the lack shows only when the service is first asked
    // for.
    Engine::Runtime runtime(assets.Options());
    // Caught by hand and not with EXPECT_THROW, so that the message can be compared as well as the
    // type.
    try {
        Localizator::Instance();
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "[Localizator] Can't find locale config");
    }
    // The failed creation must leave nothing registered, or the next Instance() would hand out a
    // service without a table.
    EXPECT_FALSE(Localizator::Exists());

    // The runtime is the same one, so this also shows that the earlier miss is not remembered: the
    // table is looked for anew.
    assets.Write(SMALL_TABLE);
    EXPECT_EQ(Localizator::Instance().GetText("play", Languages::En), "Play");
}

TEST(Localizator, FirstLanguageComesFromTheSystemWithoutASource) {
    struct Case {
        const char* locale;
        Languages language;
    };
    // Of these locales only the Russian one gives Rus; German and the bare "C" fall back to
    // English.
    const Case cases[] = {
        {"ru_RU.UTF-8", Languages::Rus},
        {"en_GB.UTF-8", Languages::En},
        {"de_DE.UTF-8", Languages::En},
        {"C", Languages::En},
    };
    LocaleAssets assets;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // The language is picked when the service is created, so each locale needs a runtime of
        // its own. It ends with the loop's body, before the next one starts.
        Engine::Runtime runtime(assets.Options(c.locale));
        EXPECT_EQ(Localizator::GetSystemLanguage(), c.language);
        EXPECT_EQ(Localizator::Instance().Language(), c.language);
    }
}

// What the application root does: it installs a source that reads the player's
// settings, and its start-up takes Instance() and subscribes to language
// changes. When the source is what first creates the root, that subscription
// happens inside the source, while the service is being created: the service
// must already be registered then, and the root must hear the first language.
TEST(Localizator, SourceMayReachTheServiceWhileItIsBeingCreated) {
    LocaleAssets assets;
    Engine::Runtime runtime(assets.Options("en_US.UTF-8"));
    std::vector<Languages> rootHeard;
    Localizator* seenBySource = nullptr;
    // Installed before the first Instance() call, because the source is asked while the service is
    // being created.
    Localizator::SetLanguageSource(runtime.Services(), [&] {
        // This call comes from inside the creation started below. It must return the service under
        // construction and not begin a second one, which would ask the source again without end.
        seenBySource = &Localizator::Instance();
        seenBySource->OnLanguageChanged.Subscribe([&](Languages language) { rootHeard.push_back(language); });
        // Differs from the en_US system locale on purpose, so a Russian result can only have come
        // from the source.
        return Languages::Rus;
    });

    Localizator& localizator = Localizator::Instance();

    EXPECT_EQ(seenBySource, &localizator);
    EXPECT_EQ(localizator.Language(), Languages::Rus);
    // Exactly one event: the subscription is made before the source returns, and the language it
    // returns is then raised once.
    EXPECT_EQ(rootHeard, std::vector<Languages>{Languages::Rus});
    EXPECT_EQ(&Localizator::Instance(), &localizator);
}

TEST(Localizator, ServiceAndSourceEndWithTheRuntime) {
    // Stands outside the inner block so that both runtimes read the same table folder.
    LocaleAssets assets;
    {
        Engine::Runtime runtime(assets.Options("en_US.UTF-8"));
        Localizator::SetLanguageSource(runtime.Services(), [] { return Languages::Rus; });
        Localizator::Instance().SetLanguage(Languages::Rus);
    }
    // Asked between two runtimes, when none is alive; it has to answer false without needing one.
    EXPECT_FALSE(Localizator::Exists());

    Engine::Runtime runtime(assets.Options("en_US.UTF-8"));
    // The second runtime has no source and an English system locale. Russian here would mean that
    // the source or the language had outlived the first runtime.
    EXPECT_EQ(Localizator::Instance().Language(), Languages::En);
}

TEST(LocaleConfigReading, BrokenTablesFailNamingThePlace) {
    struct Case {
        const char* name;
        const char* json;
        const char* message;
    };
    // Each text is valid JSON with one fault in its contents. The message joins the name given to
    // the reader with the path to the fault, as in localeDictionary.play.De; a key missing at the
    // top level has no path, so the name stands alone.
    const Case cases[] = {
        {"unknown language", R"({"localeDictionary": {"play": {"En": "Play", "De": "Spielen"}},
                                  "fonts": {"fontDictionary": {}, "defaultFont": "Fonts/Main"}})",
         "Configs/LocaleConfig (localeDictionary.play.De): unknown language name \"De\""},
        {"text not a string", R"({"localeDictionary": {"play": {"En": 1}},
                                   "fonts": {"fontDictionary": {}, "defaultFont": "Fonts/Main"}})",
         "Configs/LocaleConfig (localeDictionary.play.En): expected a string"},
        {"languages by number", R"({"localeDictionary": {"play": ["Play"]},
                                     "fonts": {"fontDictionary": {}, "defaultFont": "Fonts/Main"}})",
         "Configs/LocaleConfig (localeDictionary.play): expected an object of languages"},
        {"missing default font", R"({"localeDictionary": {}, "fonts": {"fontDictionary": {}}})",
         "Configs/LocaleConfig (fonts): missing key \"defaultFont\""},
        {"missing fonts", R"({"localeDictionary": {}})", "Configs/LocaleConfig: missing key \"fonts\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The second argument only names the table in the messages; the contents come from the
            // parsed text.
            LocaleConfig::FromJson(nlohmann::ordered_json::parse(c.json), "Configs/LocaleConfig");
            // A non-fatal failure, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST_F(LocalizatorTest, LocaleStringResolvesItsKeyInTheCurrentLanguage) {
    Localizator::Instance().SetLanguage(Languages::En);
    LocaleString play("play");
    // Copied before any language switch. Its text is looked up at each call and not stored, which
    // is why this same copy gives "Play" now and the Russian text after the switch.
    const LocaleString copy(play);
    EXPECT_EQ(copy.LocaleId(), "play");
    EXPECT_EQ(copy.Text(), "Play");
    EXPECT_EQ(copy.Font(), "Fonts/Latin");
    // Naming a language leaves the current one aside: English is still set here.
    EXPECT_EQ(copy.GetText(Languages::Rus), "Играть");

    Localizator::Instance().SetLanguage(Languages::Rus);
    EXPECT_EQ(copy.Text(), "Играть");
    EXPECT_EQ(copy.Font(), "Fonts/Main");

    // The copy keeps its own key.
    play.SetLocaleId("only_en");
    EXPECT_EQ(copy.LocaleId(), "play");

    Engine::LogCapture log;
    // A LocaleString without a key is still looked up, so it gives no text and logs the error with
    // an empty key.
    EXPECT_EQ(LocaleString().Text(), "");
    EXPECT_EQ(log.Texts(), std::vector<std::string>{MissingKeyLine("")});
}

TEST(LocaleStringValue, EqualByKeyAndHashedByKey) {
    EXPECT_EQ(LocaleString("play"), LocaleString("play"));
    EXPECT_NE(LocaleString("play"), LocaleString("Play"));
    EXPECT_NE(LocaleString("play"), LocaleString());
    EXPECT_EQ(LocaleString(), LocaleString(""));
    // An empty key hashes to 0, whatever std::hash gives for an empty string. LocaleString() and
    // LocaleString("") are equal, so they have to share that value to work as one key in a hashed
    // container.
    EXPECT_EQ(LocaleString().Hash(), 0u);
    EXPECT_EQ(LocaleString("play").Hash(), std::hash<std::string>{}("play"));

    // Of the three keys two are equal, so the set keeps two; this needs equality and hash to
    // agree.
    std::unordered_set<LocaleString> keys{LocaleString("play"), LocaleString("play"), LocaleString("home")};
    EXPECT_EQ(keys.size(), 2u);
}

// The shipped table: every key is lower_snake_case under one of the known
// prefixes and has a non-empty text in every language, and every language has
// a font the platform knows.
TEST(ShippedLocaleTable, EveryKeyHasEveryLanguage) {
    // Default options, so the shipped assets are read and not a temporary table.
    Engine::Runtime runtime;
    const auto config = LocaleConfig::LoadConfig();
    ASSERT_TRUE(config) << "no " << LocaleConfig::FILE_PATH << " under " << Engine::Assets::Root();
    ASSERT_FALSE(config->localeDictionary.empty());

    // A key of a new family fails this test until its prefix is added here.
    const std::vector<std::string> prefixes = {"menu_", "game_", "tutor_", "map_",
                                               "settings_", "credits_", "cheat_", "loc_", "notice_"};
    for (const auto& [key, entry] : config->localeDictionary) {
        SCOPED_TRACE(key);
        // Starts false for an empty key, which the loop below would otherwise let through.
        bool snake = !key.empty();
        // The character is taken as unsigned because std::islower and std::isdigit are undefined
        // for negative values, which bytes of non-ASCII text can be as plain char. A key like
        // "map_2" passes, "Map_2" fails at its M.
        for (unsigned char c : key) snake = snake && (std::islower(c) || std::isdigit(c) || c == '_');
        EXPECT_TRUE(snake) << "not lower_snake_case";
        bool prefixed = false;
        for (const auto& prefix : prefixes) prefixed = prefixed || key.rfind(prefix, 0) == 0;
        EXPECT_TRUE(prefixed) << "no known prefix";

        for (Languages language : AllLanguages()) {
            const std::string* text = entry.Find(language);
            // Fatal, because the text is read through the pointer on the next line; the trace
            // names the key that lacks it.
            ASSERT_NE(text, nullptr) << "no " << *LanguageName(language);
            EXPECT_FALSE(text->empty()) << "empty " << *LanguageName(language);
        }
        // Every known language was found above, so equal counts mean that the entry holds no
        // further ones.
        EXPECT_EQ(entry.Texts().size(), AllLanguages().size());
    }
    // In the shipped table all languages come to the same font, either by an entry of their own or
    // by the default. Giving one language another font means changing this line.
    for (Languages language : AllLanguages()) EXPECT_EQ(config->GetFont(language), "Fonts/Main");
}

// Every location of the shipped level catalogue names its title in the table.
TEST(ShippedLocaleTable, EveryLocationOfTheCatalogueHasATitle) {
    Engine::Runtime runtime;
    const auto catalogue = Engine::Assets::LoadJson("Configs/LevelsStorage");
    // A missing catalogue skips the test, while a missing locale table fails it below.
    if (!catalogue) GTEST_SKIP() << "no level catalogue shipped yet";
    const auto config = LocaleConfig::LoadConfig();
    ASSERT_TRUE(config);
    for (const auto& location : catalogue->at("locations")) {
        // A location's name is itself the key of its title, so it is looked up as it stands.
        const std::string name = location.at("name").get<std::string>();
        EXPECT_TRUE(config->localeDictionary.count(name)) << name;
    }
}

namespace {

// A label: a UI text with a LocaleText showing `key`.
class LocaleTextTest : public LocalizatorTest {
protected:
    // Runs after the base fixture's members are built, so the runtime that Register and Instance()
    // need is already there.
    LocaleTextTest() {
        Engine::Templates::Register("Label", [](Engine::Entity& root) {
            // The Text goes on first: LocaleText looks for one on its entity when it is enabled,
            // and a label without it fails as the last test shows.
            root.Add<Engine::Text>();
            root.Add<LocaleText>(LocaleString("play"));
        });
        Localizator::Instance().SetLanguage(Languages::En);
    }
    static Engine::Text& TextOf(Engine::Entity& label) { return *label.Get<Engine::Text>(); }
    static LocaleText& LocaleOf(Engine::Entity& label) { return *label.Get<LocaleText>(); }
};

}  // namespace

TEST_F(LocaleTextTest, SwitchReachesShownTextsAtOnceAndHiddenOnesWhenShown) {
    Engine::Entity& shown = Engine::Spawn("Label");
    Engine::Entity& hidden = Engine::Spawn("Label");
    EXPECT_EQ(TextOf(shown).text, "Play");
    EXPECT_EQ(TextOf(shown).font, "Fonts/Latin");

    // Deactivating the entity counts as hiding the LocaleText, although the component itself was
    // not disabled.
    hidden.SetActive(false);
    EXPECT_FALSE(LocaleOf(hidden).IsShow());
    Localizator::Instance().SetLanguage(Languages::Rus);

    EXPECT_EQ(TextOf(shown).text, "Играть");
    EXPECT_EQ(TextOf(shown).font, "Fonts/Main");
    EXPECT_EQ(TextOf(hidden).text, "Play") << "a hidden text is not updated";

    hidden.SetActive(true);
    EXPECT_TRUE(LocaleOf(hidden).IsShow());
    EXPECT_EQ(TextOf(hidden).text, "Играть");
    EXPECT_EQ(TextOf(hidden).font, "Fonts/Main");

    // Once disabled it hears no more switches, also after re-enabling twice.
    LocaleOf(shown).SetEnabled(false);
    LocaleOf(shown).SetEnabled(true);
    // With two disables around one enable, a subscription that was added twice or not taken back
    // would let the next switch reach this label.
    LocaleOf(shown).SetEnabled(false);
    Localizator::Instance().SetLanguage(Languages::En);
    EXPECT_EQ(TextOf(shown).text, "Играть");
    EXPECT_EQ(TextOf(hidden).text, "Play");
    // Only the second label's subscription is left; a count of 2 would mean that the disabled one
    // still listens.
    EXPECT_EQ(Localizator::Instance().OnLanguageChanged.SubscriberCount(), 1u);
}

TEST_F(LocaleTextTest, NewKeyShowsAtOnceOnlyWhileShown) {
    Engine::Entity& label = Engine::Spawn("Label");
    LocaleText& locale = LocaleOf(label);

    locale.SetTextLocale(LocaleString("only_en"));
    EXPECT_EQ(TextOf(label).text, "English only");

    locale.SetEnabled(false);
    // While disabled the component takes the new key but leaves the Text alone, so key and shown
    // text differ until the next update.
    locale.SetTextLocale(LocaleString("play"));
    EXPECT_EQ(TextOf(label).text, "English only");
    EXPECT_EQ(locale.TextLocale(), LocaleString("play"));

    // The builders' refresh works on a disabled component.
    Localizator::Instance().SetLanguage(Languages::Rus);
    // Writes at once, using both changes made while disabled: the key "play" and the Russian
    // language, with its default font.
    locale.UpdateTextEditor();
    EXPECT_EQ(TextOf(label).text, "Играть");
    EXPECT_EQ(TextOf(label).font, "Fonts/Main");
}

TEST_F(LocaleTextTest, WithoutATextElementEnablingFailsLoudly) {
    Engine::LogCapture log;
    // The same as "Label" but without the Text, which is the only difference the test needs.
    Engine::Templates::Register("Bare", [](Engine::Entity& root) { root.Add<LocaleText>(LocaleString("play")); });
    // Spawning must not throw. The failure shows as an error in the log and as a component that
    // does not count as shown.
    Engine::Entity& bare = Engine::Spawn("Bare");
    EXPECT_FALSE(bare.Get<LocaleText>()->IsShow());
    EXPECT_TRUE(log.Contains("LocaleText needs a Text on the same entity"));
    Localizator::Instance().SetLanguage(Languages::Rus);  // nothing to update, nothing breaks
}
