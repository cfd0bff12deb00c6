// What the player sees of a level in the real scene on the headless backend:
// the countdown's figures on their disc, and every shipped board framed
// between the heads-up bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/RotatedBanner.h"
#include "Levels/TileTemplateData.h"
#include "Scenes/Art/SpriteNames.h"
#include "Scenes/Art/TileArt.h"
#include "Scenes/BoardTemplates.h"
#include "Scenes/LevelMenus.h"
#include "engine/Camera.h"
#include "engine/Ui.h"
#include "support/LevelFixture.h"

using TestSupport::LevelLayout;
using TestSupport::StraightRoute;

namespace {

namespace Sprites = Orvik::Scenes::Sprites;

// A portrait phone, a tall phone, a landscape window and a tablet.
constexpr Engine::Vec2i SCREENS[] = {{1080, 1920}, {1080, 2400}, {1280, 720}, {2048, 1536}};
// Long enough for the heads-up bars to slide into place.
constexpr int SETTLE_FRAMES = 30;

// A bounding box that starts inside out, so the first point added sets all four sides: after
// Add({3, 5}) left and right are 3, bottom and top are 5. Later points only widen it. The y axis
// grows upwards, so bottom is the smallest y.
struct Area {
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    void Add(Engine::Vec2 p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
};

class LevelView : public TestSupport::LevelFixture {
protected:
    static std::filesystem::path RepoRoot() {
        // Three steps up from this source: tests/game, then tests, then the repository's root.
        return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    }

    // Reads the level's JSON directly into a layout the fixture can play. Lookups through at()
    // throw on a missing key, so an incomplete file fails the test instead of being played with
    // default values.
    static LevelLayout FromFile(const std::filesystem::path& file) {
        std::ifstream in(file);
        const nlohmann::json json = nlohmann::json::parse(in);
        const auto& data = json.at("data");
        LevelLayout layout;
        layout.drakkarPower = data.at("general").at("drakkarPower");
        layout.highTurnCount = data.at("general").at("highTurnCount");
        layout.normalTurnCount = data.at("general").at("normalTurnCount");
        for (const auto& t : data.at("map").at("tiles"))
            layout.tiles.push_back({{t.at("position")[0], t.at("position")[1]},
                                    t.at("tileId"),
                                    t.at("startRotation"),
                                    t.at("contentType"),
                                    t.at("contentPower")});
        return layout;
    }

    // The path must name an entity of the active scene, because the result of Find is dereferenced
    // unchecked. All the frame's corners are added, so the box encloses it whatever order they
    // come in.
    static Area ScreenArea(const char* path, Engine::Vec2i screen) {
        Area area;
        const auto frame = Engine::UiLayout::FrameOf(*Engine::Scenes::Active().Find(path), screen);
        for (Engine::Vec2 corner : frame->OutputCorners()) area.Add(corner);
        return area;
    }

    // The screen between the top bar's lower edge and the bottom bar's upper
    // one, or the notice line's where it stands over the bar.
    static Area FreeArea(Engine::Vec2i screen) {
        const Area top = ScreenArea("Menus/Main/Safe/Top", screen);
        const Area bottom = ScreenArea("Menus/Main/Safe/Bottom", screen);
        const Area notice = ScreenArea("Menus/Main/Safe/Bottom/Notice", screen);
        Area free;
        free.Add({0, std::max(bottom.top, notice.top)});
        free.Add({static_cast<float>(screen.x), top.bottom});
        return free;
    }

    // The board, banners included, between the heads-up bars on this screen.
    static void ExpectBoardInTheFreeArea(Engine::Vec2i screen) {
        const Area free = FreeArea(screen);
        const Area used = BoardOnScreen();
        EXPECT_GE(used.left, free.left) << "the board's left edge";
        EXPECT_LE(used.right, free.right) << "the board's right edge";
        EXPECT_GE(used.bottom, free.bottom) << "the board's lower edge";
        EXPECT_LE(used.top, free.top) << "the board's upper edge";
    }

    // Where the tiles' islands with their bases, and the banners that show,
    // come on the screen.
    static Area BoardOnScreen() {
        const Engine::Camera& camera = *Engine::Camera::Main();
        const Engine::CameraView view = camera.View();
        const Engine::Transform& eye = camera.GetTransform();
        Area area;
        const float r = Orvik::Scenes::Art::TileShape::ISLAND_RADIUS;
        for (const auto& entry : Board().Tiles()) {
            const Engine::Vec3 centre = entry.tile->GetTransform().WorldPosition();
            for (int k = 0; k < 6; ++k) {
                // The corners lie at 30, 90, 150, 210, 270 and 330 degrees, so two of them point
                // straight along the z axis: k = 1 gives an offset of (0, r).
                const float a = (30.0f + 60.0f * static_cast<float>(k)) * Engine::DegToRad;
                const Engine::Vec3 rim{centre.x + r * std::cos(a), 0, centre.z + r * std::sin(a)};
                // Each corner is taken at the land's height and at the foot of the base, twelve
                // points a tile. They are the corners of a solid prism, so their bounds on the
                // screen enclose all of it.
                for (float y : {Orvik::Levels::TileTemplateData::LAND_HEIGHT, -Orvik::Scenes::Art::TileShape::BASE_DEPTH}) {
                    const Engine::Vec3 p = view.WorldToScreen({rim.x, y, rim.z});
                    area.Add({p.x, p.y});
                }
            }
            const Engine::Entity* banner = entry.tile->GetEntity().FindChild("Banner");
            // A tile may have no banner or a hidden one; neither takes up room on the screen.
            if (!banner || !banner->ActiveInHierarchy()) continue;
            const Engine::Vec2 half = Orvik::Scenes::BoardTemplates::BANNER_SIZE * 0.5f *
                                      Orvik::Scenes::BoardTemplates::BANNER_UNITS_PER_PIXEL;
            const Engine::Vec3 at = banner->GetTransform().WorldPosition();
            for (float sx : {-1.0f, 1.0f})
                for (float sy : {-1.0f, 1.0f}) {
                    // The corners are offset along the camera's own right and up axes, so the
                    // banner is measured as a rectangle facing the camera; sx = -1 with sy = 1 is
                    // its upper left corner.
                    const Engine::Vec3 p = view.WorldToScreen(at + eye.Right() * (sx * half.x) + eye.Up() * (sy * half.y));
                    area.Add({p.x, p.y});
                }
        }
        return area;
    }

    // Where the countdown's disc and its figures come in this frame's drawing
    // order; -1 for what is not drawn.
    struct Countdown {
        int disc = -1;
        int figures = -1;
    };
    // The position in the draw list serves as the drawing order: a higher index is drawn later and
    // so lies on top. Disc and figures both belong to entities named "Countdown", so they are told
    // apart by the sprite; whatever is not the backing image counts as figures.
    static Countdown Drawn() {
        Countdown found;
        const Engine::UiDrawList items = Engine::Ui::DrawList();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].entity->Name() != "Countdown") continue;
            const bool disc = items[i].kind == Engine::UiDrawItem::Kind::Image && items[i].sprite &&
                              items[i].sprite->name == Sprites::COUNTDOWN_BACKING;
            (disc ? found.disc : found.figures) = static_cast<int>(i);
        }
        return found;
    }
};

TEST_F(LevelView, TheCountdownsDiscShowsUnderItsFiguresExactlyWhileTheyShow) {
    LevelLayout level = StraightRoute(1);
    // An extra tile that the test can turn to set the countdown going.
    level.tiles.push_back({{0, 1}, "straight", 0});
    Play({level}, Group::A);
    EXPECT_EQ(Drawn().disc, -1) << "no disc before the first turn";

    StartTurn({0, 1});
    headless.RunFrames(1);
    const Countdown counting = Drawn();
    ASSERT_NE(counting.figures, -1);
    // Checked apart from the order below, because a missing disc has index -1 and would pass as
    // lying under the figures.
    EXPECT_NE(counting.disc, -1);
    EXPECT_LT(counting.disc, counting.figures) << "the disc is drawn first, under the figures";

    ASSERT_TRUE(headless.RunUntil([] { return Voyage().IsMove(); }, 240));
    // One more frame after the ship starts moving, so the interface can react before its drawing
    // is read.
    headless.RunFrames(1);
    EXPECT_EQ(Drawn().disc, -1) << "the disc goes with the figures when the ship sets off";
    EXPECT_EQ(Drawn().figures, -1);
}

// Every shipped board, framed by the level camera on a portrait phone, a tall
// phone and a landscape window: its tiles and banners all lie between the
// heads-up bars and inside the screen's sides.
TEST_F(LevelView, EveryShippedBoardFitsBetweenTheHeadsUpBars) {
    const std::filesystem::path levels = RepoRoot() / "assets" / "Levels";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(levels)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());
    std::vector<LevelLayout> layouts;
    for (const auto& file : files) layouts.push_back(FromFile(file));
    Play(layouts);
    Orvik::Global::LevelsManager& levelsManager = Orvik::Global::Main::Instance().LevelsManager();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::filesystem::path& file = files[i];
        SCOPED_TRACE(file.filename().string());
        if (i > 0) {
            levelsManager.SetSelectedLevel(levelsManager.GetLevel({0, static_cast<int>(i)}));
            LoadLevelScene();
        }
        headless.RunFrames(SETTLE_FRAMES);
        for (const Engine::Vec2i screen : SCREENS) {
            SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
            headless.SetScreenSize(screen);
            headless.RunFrames(1);  // the camera frames the board for the new shape
            ExpectBoardInTheFreeArea(screen);
        }
    }
}

// On a wide screen the notice line stands in the bottom bar, clear of its
// buttons; on a narrow one over the bar (where the board leaves it room).
TEST_F(LevelView, TheNoticeLineStandsClearOfTheBottomBarsButtons) {
    Play({StraightRoute(1)});
    for (const Engine::Vec2i screen : SCREENS) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        headless.SetScreenSize(screen);
        headless.RunFrames(1);
        const Area notice = ScreenArea("Menus/Main/Safe/Bottom/Notice", screen);
        const Area bar = ScreenArea("Menus/Main/Safe/Bottom", screen);
        const bool inBar = Orvik::Scenes::LevelMenus::NoticeInBar(screen);
        EXPECT_EQ(inBar, screen.x > screen.y) << "in the bar exactly on the landscape screens";
        EXPECT_EQ(notice.top <= bar.top, inBar);
        for (const char* button : {"Undo", "Hint", "Rewind"}) {
            const Area b = ScreenArea((std::string("Menus/Main/Safe/Bottom/") + button).c_str(), screen);
            const bool apart = b.right < notice.left || b.left > notice.right || b.top < notice.bottom ||
                               b.bottom > notice.top;
            EXPECT_TRUE(apart) << button;
        }
    }
}

// The first frame of every shipped level, as the player opens it for the
// first time on a portrait phone and a landscape window: the board is framed
// between the heads-up bars, and the bars stand in their place on the screen,
// or, where the level opens its tutorial at once, the tutorial window does
// and the bars wait off; nothing is caught half way through a slide.
TEST_F(LevelView, EveryShippedLevelsFirstFrameShowsItsMenusInPlaceAndTheBoardFramed) {
    std::ifstream in(RepoRoot() / "assets" / "Configs" / "LevelsStorage.json");
    const nlohmann::json catalogue = nlohmann::json::parse(in);
    std::vector<LevelLayout> layouts;
    std::vector<std::string> names;
    for (const auto& location : catalogue.at("locations"))
        for (const auto& entry : location.at("levels")) {
            const std::string level = entry.at("level");
            LevelLayout layout = FromFile(RepoRoot() / "assets" / (level + ".json"));
            if (entry.contains("tutorPanels")) layout.tutorPanels = entry.at("tutorPanels").get<std::vector<std::string>>();
            layouts.push_back(layout);
            names.push_back(level);
        }
    ASSERT_FALSE(layouts.empty());
    Play(layouts);
    Orvik::Global::LevelsManager& levelsManager = Orvik::Global::Main::Instance().LevelsManager();
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        for (const Engine::Vec2i screen : {Engine::Vec2i{1080, 1920}, Engine::Vec2i{1280, 720}}) {
            SCOPED_TRACE(names[i] + " at " + std::to_string(screen.x) + "x" + std::to_string(screen.y));
            headless.SetScreenSize(screen);
            levelsManager.SetSelectedLevel(levelsManager.GetLevel({0, static_cast<int>(i)}));
            LoadLevelScene();  // what it runs is the frame that shows the scene first
            const Area onScreen{0, static_cast<float>(screen.x), 0, static_cast<float>(screen.y)};
            auto inside = [&](const Area& area) {
                return area.left >= onScreen.left - 0.5f && area.right <= onScreen.right + 0.5f &&
                       area.bottom >= onScreen.bottom - 0.5f && area.top <= onScreen.top + 0.5f;
            };
            const bool tutorial = !layouts[i].tutorPanels.empty();
            const Engine::Entity& heads = *Engine::Scenes::Active().Find("Menus/Main");
            const Engine::Entity& tutor = *Engine::Scenes::Active().Find("Menus/Tutor");
            EXPECT_EQ(heads.ActiveInHierarchy(), !tutorial);
            EXPECT_EQ(tutor.ActiveInHierarchy(), tutorial);
            if (tutorial) {
                EXPECT_TRUE(inside(ScreenArea("Menus/Tutor/Window", screen))) << "the tutorial window in place";
            } else {
                for (const char* bar : {"Menus/Main/Safe/Top", "Menus/Main/Safe/Bottom"}) {
                    EXPECT_TRUE(inside(ScreenArea(bar, screen))) << bar;
                }
            }
            ExpectBoardInTheFreeArea(screen);
        }
    }
}

}  // namespace
