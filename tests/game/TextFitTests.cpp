// Every text of the locale table, in every language, drawn in the game's own
// font into the element that shows it: it must be there (a text for every
// language), it must fit its element's rectangle at normal and at large text
// size, and it must not have to shrink so far that it no longer reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Game/UI/GameEndBanner.h"
#include "Game/UI/GameEndMenu.h"
#include "Game/UI/MainGameMenu.h"
#include "Game/UI/TurnsCounterUI.h"
#include "Game/UI/TutorGameMenu.h"
#include "Global/DisplaySettings.h"
#include "Localization/LanguageNames.h"
#include "Localization/LocaleConfig.h"
#include "Localization/LocaleText.h"
#include "Localization/Localizator.h"
#include "Menus/LevelsMap.h"
#include "Menus/MapLevel.h"
#include "Menus/SettingsMenu.h"
#include "Scenes/MainMenuScene.h"
#include "engine/Assets.h"
#include "engine/Entity.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "platform/gles/FrameRenderer.h"
#include "platform/sdl/FontLookup.h"
#include "platform/sdl/TextRasterizer.h"
#include "support/CataloguePlay.h"

namespace {

using Orvik::Localization::Languages;
using Orvik::Localization::LocaleConfig;

// A portrait phone and a landscape window: rectangles that stretch with the
// screen are measured on both.
constexpr Engine::Vec2i SCREENS[] = {{1080, 1920}, {1280, 720}};
// A text may shrink to fit, but not below this share of its own size: a
// translation that needs more is too long for its place.
constexpr float LEAST_SHARE = 0.6f;
// Nor below this size in reference pixels: 12 screen pixels on a 540 x 960 phone.
constexpr float LEAST_SIZE = 24.0f;

// One text drawn into one element.
struct Placement {
    std::string key;
    Engine::Text* element = nullptr;
    // How the element composes the key's text ("{}" stands for the text).
    std::string pattern = "{}";
};

class TextFit : public ::testing::Test, protected TestSupport::CataloguePlay {
protected:
    TextFit() : rasterizer(Engine::Sdl::DefaultFontFiles(Engine::Assets::Root())) {
        headless.SetTextMeasure([this](std::string_view font, float size, std::string_view text) {
            auto measured = Engine::Gles::MeasureText(rasterizer, font, size, text);
            return measured ? *measured : Engine::ApproximateTextSize(size, text);
        });
    }

    static const LocaleConfig& Table() { return Orvik::Localization::Localizator::Instance().Config(); }

    // Every element that shows a key through its LocaleText, in the active
    // scene and the persistent one, shown or hidden.
    static void AddLocaleTexts(std::vector<Placement>& out) {
        for (Engine::Scene* scene : {&Engine::Scenes::Active(), &Engine::Scenes::Persistent()})
            for (std::size_t i = 0; i < scene->RootCount(); ++i)
                for (auto* text : scene->Root(i).FindAllBelow<Orvik::Localization::LocaleText>())
                    // Without a key yet it waits for the code to give it one (listed by the test).
                    if (!text->TextLocale().LocaleId().empty())
                        out.push_back({text->TextLocale().LocaleId(), text->GetEntity().Get<Engine::Text>()});
    }

    template <typename T>
    static T& Only() {
        std::vector<T*> found;
        Engine::Scene& scene = Engine::Scenes::Active();
        for (std::size_t i = 0; i < scene.RootCount(); ++i) {
            auto below = scene.Root(i).FindAllBelow<T>();
            found.insert(found.end(), below.begin(), below.end());
        }
        EXPECT_FALSE(found.empty());
        return *found.front();
    }

    // The key's text as the element shows it, its figures at their widest.
    static std::string Composed(const Placement& placement, const std::string& words) {
        std::string text = words;
        for (const char* mark : {"{0}", "{1}"})
            for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark)) text.replace(at, 3, "88");
        std::string shown = placement.pattern;
        return shown.replace(shown.find("{}"), 2, text);
    }

    // Draws each placement's key in every language at both text sizes and
    // notes the key as covered.
    void Check(const std::vector<Placement>& placements) {
        const LocaleConfig& table = Table();
        for (const Placement& placement : placements) {
            ASSERT_NE(placement.element, nullptr) << placement.key;
            // Drawn in the element itself, as it stands; put back as it was after.
            Engine::Text& probe = *placement.element;
            const std::string shownText = probe.text;
            const std::string shownFont = probe.font;
            const Engine::Entity& entity = probe.GetEntity();
            covered.insert(placement.key);
            for (const Languages language : Orvik::Localization::AllLanguages()) {
                const std::string* words = table.FindText(placement.key, language);
                const std::string name = placement.key + " (" + std::string(*Orvik::Localization::LanguageName(language)) +
                                         ") in " + entity.Name();
                if (!words || words->empty()) {
                    ADD_FAILURE() << name << ": no text";
                    continue;
                }
                probe.text = Composed(placement, *words);
                probe.font = table.GetFont(language);
                for (const Engine::Vec2i screen : SCREENS) {
                    const auto frame = Engine::UiLayout::FrameOf(entity, screen);
                    ASSERT_TRUE(frame.has_value()) << name;
                    const Engine::Vec2 box = frame->rect.Size();
                    for (const float scale : {1.0f, Orvik::Global::DisplaySettings::LARGE_TEXT_SCALE}) {
                        const float drawn = probe.FittedSize(box, scale);
                        const Engine::Vec2 size = headless.MeasureText(probe.font, drawn, probe.text);
                        const std::string where = name + " at " + std::to_string(screen.x) + "x" +
                                                  std::to_string(screen.y) + ", scale " + std::to_string(scale) +
                                                  ": \"" + probe.text + "\"";
                        EXPECT_LE(size.x, box.x + 0.5f) << where;
                        EXPECT_LE(size.y, box.y + 0.5f) << where;
                        EXPECT_GE(drawn, probe.size * LEAST_SHARE) << where << " shrinks from " << probe.size;
                        EXPECT_GE(drawn, LEAST_SIZE) << where;
                    }
                }
            }
            probe.text = shownText;
            probe.font = shownFont;
        }
    }

    Engine::Sdl::TextRasterizer rasterizer;
    std::set<std::string> covered;
};

}  // namespace

TEST_F(TextFit, EveryKeyInEveryLanguageFitsTheElementThatShowsIt) {
    ASSERT_TRUE(rasterizer.Ready());
    std::vector<Placement> placements;

    Engine::Scenes::Load(Orvik::Scenes::MainMenuScene::NAME);
    headless.RunFrames(2);
    ASSERT_EQ(Engine::Scenes::ActiveName(), Orvik::Scenes::MainMenuScene::NAME);
    AddLocaleTexts(placements);
    // Texts the main menu's code puts in place.
    const auto& map = Only<Orvik::Menus::LevelsMap>();
    placements.push_back({"map_locked_stars", map.lockedMessage});
    placements.push_back({"map_locked_order", map.lockedMessage});
    placements.push_back({"game_best", Only<Orvik::Menus::MapLevel>().bestText, "{}: 88"});
    placements.push_back(
        {"settings_text_large", Only<Orvik::Menus::SettingsMenu>().textSizeLabel->GetEntity().Get<Engine::Text>()});
    Check(placements);

    // The level scene, with every tutorial panel the game ships in its tutorial window.
    ASSERT_TRUE(Open(At(0, 0)));
    headless.RunFrames(1);
    std::vector<std::string> panels;
    for (const auto& entry : std::filesystem::directory_iterator(Engine::Assets::Root() / "Tutorials"))
        panels.push_back("Tutorials/" + entry.path().stem().string());
    std::sort(panels.begin(), panels.end());
    auto& tutor = Only<Orvik::Game::UI::TutorGameMenu>();
    tutor.SetTutorPanels(panels);
    placements.clear();
    AddLocaleTexts(placements);
    const auto& heads = Only<Orvik::Game::UI::MainGameMenu>();
    for (const char* key : {"game_undo_nothing", "game_undo_reached", "game_hint_turn", "game_hint_no_three_stars",
                            "game_hint_ready", "game_hint_ready_no_three_stars", "game_hint_lost"})
        placements.push_back({key, heads.noticeText});
    const auto& end = Only<Orvik::Game::UI::GameEndMenu>();
    for (const char* key : {"game_defeat_stranded", "game_defeat_power", "game_defeat_castle"})
        placements.push_back({key, end.reasonText});
    placements.push_back({"game_last_level", end.lastLevelText});
    placements.push_back({"game_turns", end.turnsCountText, "{}: 88"});
    placements.push_back({"game_best", end.bestCountText, "{}: 88"});
    placements.push_back({"game_defeat", end.banner->titleTextLocale->GetEntity().Get<Engine::Text>()});
    placements.push_back({"tutor_done", tutor.continueButtonText->GetEntity().Get<Engine::Text>()});
    Engine::Text* location = Only<Orvik::Game::TurnsCounterUI>().locationText->GetEntity().Get<Engine::Text>();
    for (const auto& place : Levels().Config().Locations()) placements.push_back({place.Name(), location});
    Check(placements);

    // Every key of the table is shown somewhere, so every one was drawn above.
    for (const auto& [key, texts] : Table().localeDictionary) EXPECT_TRUE(covered.count(key)) << key << " is shown nowhere";
}
