#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/UI/BaseTutorPanel.h"
#include "Game/UI/IndicatorTutorPanel.h"
#include "Game/UI/SwipeTutorPanel.h"
#include "Game/UI/TutorPanelConfig.h"
#include "Game/UI/WayChangeTutorPanel.h"
#include "Levels/JsonReader.h"
#include "Levels/LevelStorageConfig.h"
#include "Localization/Languages.h"
#include "Localization/LocaleText.h"
#include "Localization/Localizator.h"
#include "Scenes/Art/SpriteArt.h"
#include "Scenes/Art/SpriteNames.h"
#include "Scenes/TutorPanelTemplates.h"
#include "engine/Assets.h"
#include "engine/Entity.h"
#include "engine/Sprite.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Ui.h"
#include "engine/support/EngineFixture.h"

namespace UI = Orvik::Game::UI;
namespace Sprites = Orvik::Scenes::Sprites;
using Orvik::Localization::Languages;
using Orvik::Localization::Localizator;
using Orvik::Scenes::TutorPanelTemplates;

namespace {

constexpr int FPS = 60;

// The panel's turn on the screen, in degrees within [0, 360).
float Roll(const Engine::Transform& transform) {
    const float z = transform.LocalRotation().ToEuler().z;
    return std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f);
}

// The shortest distance between two angles, in degrees.
float AngleBetween(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

float Uniform(const Engine::Transform& transform) { return transform.LocalScale().x; }

// Every panel asset the game ships, as resource paths.
std::vector<std::string> ShippedPanels() {
    std::vector<std::string> panels;
    for (const auto& entry : std::filesystem::directory_iterator(Engine::Assets::Root() / "Tutorials"))
        panels.push_back("Tutorials/" + entry.path().stem().string());
    std::sort(panels.begin(), panels.end());
    return panels;
}

class TutorPanelTest : public TestSupport::EngineFixture {
protected:
    TutorPanelTest() {
        Orvik::Scenes::Art::RegisterSprites();
        TutorPanelTemplates::Register();
        // The window is up, so the game is frozen: the pages must animate on
        // unscaled time.
        Engine::Time::SetScale(0.0f);
        headless.RunFrames(1);
    }

    template <class Panel>
    Panel& SpawnPanel(const std::string& path) {
        Engine::Entity& root = Engine::Spawn(path);
        Panel* panel = root.Get<Panel>();
        EXPECT_NE(panel, nullptr) << path;
        panel->Init();
        return *panel;
    }

    void RunSeconds(float seconds) { headless.RunFrames(static_cast<int>(std::lround(seconds * FPS))); }
};

}  // namespace

TEST(TutorPanelConfigTest, ReadsEachKindAndNamesTheAssetWhenBroken) {
    struct Case {
        const char* json;
        UI::TutorPanelKind kind;
        std::optional<UI::TutorIcon> icon;
        const char* hint;
    };
    const Case good[] = {
        {R"({"kind": "Indicator", "icon": "tower", "hint": "tutor_tower"})", UI::TutorPanelKind::Indicator,
         UI::TutorIcon::Tower, "tutor_tower"},
        {R"({"kind": "Indicator", "icon": "play", "hint": "tutor_play"})", UI::TutorPanelKind::Indicator,
         UI::TutorIcon::Play, "tutor_play"},
        {R"({"kind": "Swipe"})", UI::TutorPanelKind::Swipe, std::nullopt, ""},
        {R"({"kind": "WayChange", "hint": "tutor_way_change"})", UI::TutorPanelKind::WayChange, std::nullopt,
         "tutor_way_change"},
    };
    for (const Case& k : good) {
        SCOPED_TRACE(k.json);
        const auto json = Orvik::Levels::Json::parse(k.json);
        const UI::TutorPanelConfig config = UI::TutorPanelConfig::Read(Orvik::Levels::JsonReader(json, "Tutorials/T"));
        EXPECT_EQ(config.kind, k.kind);
        EXPECT_EQ(config.icon, k.icon);
        EXPECT_EQ(config.hint, k.hint);
    }

    struct Broken {
        const char* json;
        bool missing;  // a missing key, else a wrong value
        const char* message;
    };
    const Broken broken[] = {
        {R"({"icon": "tower", "hint": "tutor_tower"})", true, "Tutorials/T: missing key \"kind\""},
        {R"({"kind": "Arrow"})", false, "unknown tutorial panel kind name \"Arrow\""},
        {R"({"kind": "indicator", "icon": "tower", "hint": "x"})", false, "\"indicator\""},
        {R"({"kind": "Indicator", "hint": "tutor_tower"})", true, "missing key \"icon\""},
        {R"({"kind": "Indicator", "icon": "dragon", "hint": "x"})", false, "unknown tutorial icon name \"dragon\""},
        {R"({"kind": "Indicator", "icon": "tower"})", true, "missing key \"hint\""},
    };
    for (const Broken& k : broken) {
        SCOPED_TRACE(k.json);
        const auto json = Orvik::Levels::Json::parse(k.json);
        const Orvik::Levels::JsonReader reader(json, "Tutorials/T");
        try {
            UI::TutorPanelConfig::Read(reader);
            ADD_FAILURE() << "read a broken panel";
        } catch (const std::out_of_range& e) {
            EXPECT_TRUE(k.missing);
            EXPECT_NE(std::string(e.what()).find(k.message), std::string::npos) << e.what();
        } catch (const std::invalid_argument& e) {
            EXPECT_FALSE(k.missing);
            EXPECT_NE(std::string(e.what()).find(k.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(TutorPanelTest, EveryShippedPanelBuildsInactiveAndShowsItsPictureAndHint) {
    const std::vector<std::string> panels = ShippedPanels();
    ASSERT_FALSE(panels.empty());
    for (const std::string& path : panels) {
        SCOPED_TRACE(path);
        const UI::TutorPanelConfig config = UI::TutorPanelConfig::Load(path);
        ASSERT_TRUE(Engine::Templates::Has(path));
        Engine::Entity& root = Engine::Spawn(path);
        EXPECT_FALSE(root.ActiveSelf()) << "stored inactive, so only the page shown is seen";
        auto* panel = root.Get<UI::BaseTutorPanel>();
        ASSERT_NE(panel, nullptr);
        panel->Init();
        panel->Show();
        headless.RunFrames(1);
        EXPECT_TRUE(root.ActiveSelf());

        // Every picture is one of the game's sprites.
        for (const Engine::Image* image : root.FindAllBelow<Engine::Image>())
            EXPECT_TRUE(Engine::Sprites::Has(image->sprite)) << image->GetEntity().Name() << ": " << image->sprite;
        // The hint reads in both languages.
        Orvik::Localization::LocaleText* hint = root.FindBelow<Orvik::Localization::LocaleText>();
        ASSERT_EQ(hint != nullptr, !config.hint.empty());
        if (hint) {
            EXPECT_EQ(hint->TextLocale().LocaleId(), config.hint);
            for (Languages language : {Languages::Rus, Languages::En}) {
                Localizator::Instance().SetLanguage(language);
                EXPECT_FALSE(hint->Get<Engine::Text>()->text.empty());
            }
        }
        panel->Hide();
        EXPECT_FALSE(root.ActiveSelf());
    }
}

TEST_F(TutorPanelTest, EveryPanelTheCatalogueNamesIsShipped) {
    const auto catalogue = Orvik::Levels::LevelStorageConfig::LoadConfig();
    const std::vector<std::string> shipped = ShippedPanels();
    int named = 0;
    for (const auto& location : catalogue.Locations())
        for (const auto& level : location.Levels())
            for (const std::string& panel : level.TutorPanels()) {
                ++named;
                EXPECT_NE(std::find(shipped.begin(), shipped.end(), panel), shipped.end())
                    << level.LevelPath() << " names " << panel;
            }
    EXPECT_GT(named, 0) << "the starter levels teach with tutorials";
}

TEST_F(TutorPanelTest, IndicatorShowsItsIconAndHint) {
    auto& panel = SpawnPanel<UI::IndicatorTutorPanel>("Tutorials/Towers");
    EXPECT_EQ(panel.iconImage->sprite, Sprites::BANNER_TOWER);
    EXPECT_EQ(panel.hintText->TextLocale().LocaleId(), "tutor_tower");
    Localizator::Instance().SetLanguage(Languages::En);
    panel.Show();
    EXPECT_EQ(panel.hintText->Get<Engine::Text>()->text, "A tower takes one\npoint of power");
}

TEST_F(TutorPanelTest, SwipePressesAndTurnsOneStepFurtherEachCycleOnUnscaledTime) {
    auto& panel = SpawnPanel<UI::SwipeTutorPanel>("Tutorials/TapToTurn");
    const float start = Roll(*panel.hex);

    // Made paused: nothing moves before the page is shown.
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(Uniform(*panel.hand), 1.0f);
    EXPECT_FLOAT_EQ(Roll(*panel.hex), start);

    panel.Show();
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(Uniform(*panel.hand), 1.0f);
    EXPECT_FLOAT_EQ(Roll(*panel.hex), start);
    RunSeconds(0.25f);  // 0.65 s: the hand has pressed in, the tile is bulging
    EXPECT_NEAR(Uniform(*panel.hand), UI::SwipeTutorPanel::HAND_PRESSED_SCALE, 1e-4f);
    EXPECT_GT(Uniform(*panel.hex), 1.0f);
    EXPECT_LT(AngleBetween(Roll(*panel.hex), start), 60.0f);
    RunSeconds(0.4f);  // 1.05 s: the turn is done, the hand lets go
    EXPECT_NEAR(AngleBetween(Roll(*panel.hex), start - 60.0f), 0.0f, 0.01f);
    EXPECT_NEAR(Uniform(*panel.hex), UI::SwipeTutorPanel::HEX_PRESSED_SCALE, 1e-4f);
    RunSeconds(0.15f);  // 1.2 s: the cycle ends at rest
    EXPECT_NEAR(Uniform(*panel.hand), 1.0f, 1e-4f);
    EXPECT_NEAR(Uniform(*panel.hex), 1.0f, 1e-4f);

    // Each further cycle turns on from where the last one ended.
    for (int cycle = 2; cycle <= 7; ++cycle) {
        RunSeconds(1.2f);
        EXPECT_NEAR(AngleBetween(Roll(*panel.hex), start - 60.0f * static_cast<float>(cycle)), 0.0f, 0.01f)
            << "cycle " << cycle;
    }
}

TEST_F(TutorPanelTest, SwipeHiddenMidCycleStandsStillAndShowsAgainFromTheBeginning) {
    auto& panel = SpawnPanel<UI::SwipeTutorPanel>("Tutorials/TapToTurn");
    const float start = Roll(*panel.hex);
    panel.Show();
    RunSeconds(1.2f * 2 + 0.75f);  // third cycle, mid-turn and mid-press
    const float angle = Roll(*panel.hex);
    const float hand = Uniform(*panel.hand);
    ASSERT_GT(AngleBetween(angle, start), 1.0f);

    panel.Hide();
    EXPECT_FALSE(panel.AnimationSequance().IsPlaying());
    EXPECT_FALSE(panel.RotateSequance().IsPlaying());
    RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(Roll(*panel.hex), angle);
    EXPECT_FLOAT_EQ(Uniform(*panel.hand), hand);

    panel.Show();
    EXPECT_FLOAT_EQ(Roll(*panel.hex), start);
    EXPECT_FLOAT_EQ(Uniform(*panel.hand), 1.0f);
    EXPECT_FLOAT_EQ(Uniform(*panel.hex), 1.0f);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(Roll(*panel.hex), start);
    RunSeconds(0.9f);  // one whole cycle after the new start
    EXPECT_NEAR(AngleBetween(Roll(*panel.hex), start - 60.0f), 0.0f, 0.01f);
}

TEST_F(TutorPanelTest, WayChangeSwitchesTheRouteToTheOtherNeighbourAndBack) {
    auto& panel = SpawnPanel<UI::WayChangeTutorPanel>("Tutorials/WayChange");
    const float right = Roll(panel.hexRight->GetTransform());
    const float left = Roll(panel.hexLeft->GetTransform());
    const std::string plain = Sprites::TUTOR_HEX_STRAIGHT, routed = Sprites::TUTOR_HEX_STRAIGHT_ROUTED;
    const std::string towardsRight = Sprites::TUTOR_HEX_TRIPLE_UP, towardsLeft = Sprites::TUTOR_HEX_TRIPLE_DOWN;

    struct Moment {
        float at;  // seconds into the cycle
        std::string center, left, right;
        float leftTurn, rightTurn;  // degrees from the Init angles, where they stand still
    };
    const std::vector<Moment> cycle = {
        {0.25f, towardsRight, plain, routed, 0, 0},    // the route runs through hexRight
        {0.75f, towardsRight, plain, plain, 0, NAN},   // hexRight turning away
        {1.25f, towardsRight, plain, plain, NAN, -60}, // hexLeft turning in
        {1.75f, towardsLeft, routed, plain, -60, -60}, // the route runs through hexLeft
        {2.25f, towardsLeft, plain, plain, NAN, -60},  // hexLeft turning back
        {2.75f, towardsLeft, plain, plain, 0, NAN},    // hexRight turning back
    };
    auto expectAt = [&](const Moment& m) {
        SCOPED_TRACE(m.at);
        EXPECT_EQ(panel.hexCenter->sprite, m.center);
        EXPECT_EQ(panel.hexLeft->sprite, m.left);
        EXPECT_EQ(panel.hexRight->sprite, m.right);
        if (!std::isnan(m.leftTurn)) {
            EXPECT_NEAR(AngleBetween(Roll(panel.hexLeft->GetTransform()), left + m.leftTurn), 0.0f, 0.01f);
        }
        if (!std::isnan(m.rightTurn)) {
            EXPECT_NEAR(AngleBetween(Roll(panel.hexRight->GetTransform()), right + m.rightTurn), 0.0f, 0.01f);
        }
    };

    // The template starts in the picture Show puts up; scramble it to see
    // that Show does.
    panel.UnrouteRightTile();
    panel.UnrouteLeftAndCenter();
    panel.Show();
    for (int loop = 0; loop < 2; ++loop) {
        SCOPED_TRACE(loop);
        float now = 0;
        for (const Moment& m : cycle) {
            RunSeconds(m.at - now);
            now = m.at;
            expectAt(m);
        }
        RunSeconds(3.0f - now);
    }
    expectAt(cycle.front());  // the cycle ended by routing through hexRight again

    // Hidden mid-cycle it stands still; shown again it starts over.
    RunSeconds(1.25f);
    panel.Hide();
    const float frozen = Roll(panel.hexLeft->GetTransform());
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(Roll(panel.hexLeft->GetTransform()), frozen);
    panel.Show();
    RunSeconds(0.25f);
    expectAt(cycle.front());
}
