#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "Scenes/Art/AppIcon.h"
#include "Scenes/Art/Canvas2D.h"
#include "Scenes/Art/Shape2D.h"
#include "Scenes/Art/SpriteArt.h"
#include "Scenes/Art/SpriteNames.h"
#include "Scenes/UiKit.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "engine/support/EngineFixture.h"

namespace Art = Orvik::Scenes::Art;
namespace Kit = Orvik::Scenes::UiKit;
namespace Sprites = Orvik::Scenes::Sprites;
using Art::Canvas2D;
using Art::Shape2D;
using Engine::Color;
using Engine::Vec2;

namespace {

// A distance is negative inside the shape, and combined or transformed shapes must keep to that.
// Cutting a circle of radius 4 out of a larger one puts its centre outside, so the result there is
// +4. Scaling a circle of radius 2 by 2 about its own centre gives radius 4, and a point 6 away is
// then 2 outside.
TEST(Shape2DTest, DistancesAreNegativeInsideAndMeasuredToTheEdge) {
    // Expected values come from plain geometry. The rounded corner's arc is centred on (16,6), so
    // (23,13) lies sqrt(49 + 49) from it, less the radius 4. A segment of width 4 reaches 2 to
    // each side, so a point 5 away is 3 outside. In the arc's gap the nearest part is its end at
    // (10,0), sqrt(200) away, less half the width.
    const struct {
        const char* what;
        Shape2D shape;
        Vec2 point;
        float distance;
    } cases[] = {
        {"circle, centre", Shape2D::Circle({10, 10}, 5), {10, 10}, -5},
        {"circle, outside", Shape2D::Circle({10, 10}, 5), {18, 10}, 3},
        {"rounded rect, side", Shape2D::RoundedRect({0, 0}, {20, 10}, 4), {25, 5}, 5},
        {"rounded rect, round corner", Shape2D::RoundedRect({0, 0}, {20, 10}, 4), {23, 13}, std::sqrt(98.0f) - 4},
        {"polygon, clockwise", Shape2D::Polygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}}), {5, 5}, -5},
        {"polygon, counter-clockwise", Shape2D::Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), {5, 5}, -5},
        {"polygon, beyond a corner", Shape2D::Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), {13, 14}, 5},
        {"segment, beside", Shape2D::Segment({0, 0}, {10, 0}, 4), {5, 5}, 3},
        {"segment, past its end", Shape2D::Segment({0, 0}, {10, 0}, 4), {13, 4}, 3},
        {"arc, on its ring", Shape2D::Arc({0, 0}, 10, 0, 90, 2), {0, 10}, -1},
        {"arc, in its gap", Shape2D::Arc({0, 0}, 10, 0, 90, 2), {0, -10}, std::sqrt(200.0f) - 1},
        {"arc across 0 degrees", Shape2D::Arc({0, 0}, 10, 300, 60, 2), {10, 0}, -1},
        {"union", Shape2D::Circle({0, 0}, 2) | Shape2D::Circle({10, 0}, 2), {10, 0}, -2},
        {"cut out", Shape2D::Circle({0, 0}, 10) - Shape2D::Circle({0, 0}, 4), {0, 0}, 4},
        {"grown", Shape2D::Circle({0, 0}, 3).Grown(2), {6, 0}, 1},
        {"outline", Shape2D::Circle({0, 0}, 10).Outline(2), {0, 10}, -1},
        {"moved", Shape2D::Circle({0, 0}, 3).Moved({5, 0}), {5, 0}, -3},
        {"turned a quarter", Shape2D::Rect({0, -1}, {10, 1}).Turned(90, {0, 0}), {0, 8}, -1},
        {"scaled", Shape2D::Circle({1, 1}, 2).Scaled(2, {1, 1}), {7, 1}, 2},
        {"mirrored", Shape2D::Circle({2, 0}, 1).MirroredX(0), {-2, 0}, -1},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.shape.DistanceAt(c.point), c.distance, 1e-3f) << c.what;
}

TEST(Shape2DTest, BoundsHoldTheTurnedAndMirroredShape) {
    // The quarter turn takes the bar to x -2..0 and y 0..10; mirroring about x = 5 replaces x with
    // 10 - x, giving x 10..12.
    const Shape2D bar = Shape2D::Rect({0, 0}, {10, 2}).Turned(90, {0, 0}).MirroredX(5);
    const Engine::Box2 box = bar.Bounds();
    // The box may be larger than the shape but never smaller, hence one-sided checks with a little
    // slack for rounding.
    EXPECT_LE(box.min.x, 10.0f + 1e-3f);
    EXPECT_GE(box.max.x, 12.0f - 1e-3f);
    EXPECT_GE(box.max.y, 10.0f - 1e-3f);
}

TEST(Canvas2DTest, EdgesAreSmoothAndTheSpriteComesOutTopRowFirst) {
    Canvas2D canvas(30, 8);
    // The right edge at 20.5 covers half of pixel 20 and none of pixel 21, and the top edge at 4
    // leaves row 6 empty.
    canvas.Fill(Shape2D::Rect({0, 0}, {20.5f, 4}), Color::Hex(0xFF0000));
    EXPECT_FLOAT_EQ(canvas.At(10, 1).a, 1.0f);
    EXPECT_NEAR(canvas.At(20, 1).a, 0.5f, 0.01f);  // the edge crosses the pixel's middle
    EXPECT_FLOAT_EQ(canvas.At(21, 1).a, 0.0f);
    EXPECT_FLOAT_EQ(canvas.At(10, 6).a, 0.0f);

    // Paint over paint blends by alpha; the colour keeps its own value.
    canvas.Fill(Shape2D::Rect({0, 0}, {5, 4}), Color(0, 0, 1, 0.5f));
    // Half-transparent blue over solid red: red 1 * (1 - 0.5) = 0.5, blue 1 * 0.5 = 0.5, and alpha
    // 0.5 + 1 * 0.5 = 1.
    const Color mixed = canvas.At(2, 1);
    EXPECT_NEAR(mixed.r, 0.5f, 0.01f);
    EXPECT_NEAR(mixed.b, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(mixed.a, 1.0f);

    // The canvas counts rows upwards and the sprite downwards, so in this 8-row picture canvas row
    // y becomes sprite row 7 - y.
    const Engine::Sprite sprite = canvas.ToSprite("Test", {2, 2, 2, 2});
    EXPECT_EQ(sprite.Problem(), "");
    EXPECT_FLOAT_EQ(sprite.PixelAt(10, 7).a, 1.0f);  // the bottom row of paint is the sprite's last row
    EXPECT_FLOAT_EQ(sprite.PixelAt(10, 0).a, 0.0f);
    EXPECT_EQ(sprite.borders, (Engine::SpriteBorders{2, 2, 2, 2}));
}

TEST(Canvas2DTest, AScaledCanvasPaintsTheDrawingAtItsOwnSize) {
    // Two pixels to a unit: the drawing of the test above, twice as large.
    Canvas2D canvas(60, 16, 2.0f);
    EXPECT_EQ(canvas.Size(), (Vec2{30, 8}));
    canvas.Fill(Shape2D::Rect({0, 0}, {20.25f, 4}), Color::Hex(0xFF0000));
    EXPECT_FLOAT_EQ(canvas.At(39, 7).a, 1.0f);
    EXPECT_NEAR(canvas.At(40, 7).a, 0.5f, 0.01f);  // the edge, 40.5 pixels in
    EXPECT_FLOAT_EQ(canvas.At(41, 7).a, 0.0f);
    EXPECT_FLOAT_EQ(canvas.At(20, 8).a, 0.0f);  // 4 units up is 8 pixels
    // A shadow's softness is in units too: spread over two pixels each way.
    Canvas2D soft(60, 16, 2.0f);
    soft.Shadow(Shape2D::Rect({10, 0}, {20, 8}), Color(0, 0, 0, 1), {0, 0}, 1);
    EXPECT_NEAR(soft.At(19, 8).a, 0.5f, 0.2f);
    EXPECT_FLOAT_EQ(soft.At(16, 8).a, 0.0f);
    EXPECT_THROW(Canvas2D(4, 4, 0.0f), std::invalid_argument);
}

// Every size is the same drawing: as much of the square covered, a clear
// ground (or the sea's) at the corners, the emblem solid in the middle. A
// small icon painted with one sample per pixel covers visibly more, its thin
// lines thickened; a wrong scale crops or shrinks the disc.
TEST(AppIconTest, EverySizeIsTheSameEmblem) {
    auto coverage = [](const Engine::Sprite& icon) {
        float sum = 0;
        for (int y = 0; y < icon.height; ++y)
            for (int x = 0; x < icon.width; ++x) sum += icon.PixelAt(x, y).a;
        return sum / static_cast<float>(icon.width * icon.height);
    };
    const Engine::Sprite large = Art::AppIcon(256, Art::IconGround::Clear);
    const float disc = coverage(large);
    EXPECT_NEAR(disc, 0.71f, 0.02f);  // the ringed disc, 0.95 of the square across: pi/4 * 0.95^2
    for (int size : {16, 22, 32, 48, 64, 127, 128}) {
        SCOPED_TRACE(size);
        const Engine::Sprite icon = Art::AppIcon(size, Art::IconGround::Clear);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        EXPECT_EQ(icon.Problem(), "");
        EXPECT_NEAR(coverage(icon), disc, 0.02f);
        EXPECT_EQ(icon.PixelAt(0, 0).a, 0.0f);
        EXPECT_EQ(icon.PixelAt(size - 1, size - 1).a, 0.0f);
        EXPECT_GT(icon.PixelAt(size / 2, size / 2).a, 0.99f);
    }
    for (int size : {16, 192}) {
        SCOPED_TRACE(size);
        const Engine::Sprite icon = Art::AppIcon(size, Art::IconGround::Sea);
        EXPECT_EQ(coverage(icon), 1.0f);
        const Color corner = icon.PixelAt(0, size - 1), sea = Color::Hex(0x12263A);
        EXPECT_NEAR(corner.r, sea.r, 0.01f);
        EXPECT_NEAR(corner.b, sea.b, 0.01f);
    }
    EXPECT_THROW(Art::AppIcon(0, Art::IconGround::Clear), std::invalid_argument);
}

// Adds nothing to the fixture; it only gives the tests below a suite name of their own.
class SpriteArtTest : public TestSupport::EngineFixture {};

TEST_F(SpriteArtTest, EverySpritePaintsAWellFormedPictureUnderItsOwnName) {
    Art::RegisterSprites();
    Art::RegisterSprites();  // every scene builder may ask again
    std::set<std::string> names;
    for (const Art::SpriteRecipe& recipe : Art::SpriteRecipes()) {
        SCOPED_TRACE(recipe.name);
        EXPECT_TRUE(names.insert(recipe.name).second) << "named twice";
        auto sprite = Engine::Sprites::Find(recipe.name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->name, recipe.name);
        // A good part of it painted, nothing at the corners (the soft shadow
        // and the outline stay inside the picture).
        float cover = 0;
        for (int y = 0; y < sprite->height; ++y)
            for (int x = 0; x < sprite->width; ++x) cover += sprite->PixelAt(x, y).a;
        EXPECT_GT(cover / static_cast<float>(sprite->width * sprite->height), 0.1f);
        EXPECT_LT(sprite->PixelAt(0, 0).a, 0.05f);
        // The map's fade is whole up to its right edge, where a plain colour goes on.
        if (recipe.name != std::string(Sprites::SCENERY_FADE)) {
            EXPECT_LT(sprite->PixelAt(sprite->width - 1, sprite->height - 1).a, 0.05f);
        }
        // A 9-slice picture keeps a middle to stretch.
        if (sprite->borders.Any()) {
            EXPECT_LT(sprite->borders.left + sprite->borders.right, sprite->width);
            EXPECT_LT(sprite->borders.top + sprite->borders.bottom, sprite->height);
        }
    }
}

// A mountain range is a whole silhouette: it reaches the foot inside the
// picture and rises from it by slopes, with no straight side where the
// picture's edge would cut a peak (ranges overlap each other on the map and
// end on open sea).
TEST_F(SpriteArtTest, MountainRangesRiseFromTheirFootBySlopesAlone) {
    Art::RegisterSprites();
    for (const char* name : {Sprites::SCENERY_FJORD_MOUNTAINS, Sprites::SCENERY_NORTH_MOUNTAINS}) {
        SCOPED_TRACE(name);
        auto sprite = Engine::Sprites::Find(name);
        ASSERT_NE(sprite, nullptr);
        // How high the range stands over each column (rows from the bottom).
        auto heightAt = [&](int x) {
            int y = 0;
            while (y < sprite->height && sprite->PixelAt(x, y).a < 0.5f) ++y;
            return sprite->height - y;
        };
        EXPECT_EQ(heightAt(0), 0);
        EXPECT_EQ(heightAt(sprite->width - 1), 0);
        int highest = 0;
        for (int x = 1; x < sprite->width; ++x) {
            highest = std::max(highest, heightAt(x));
            ASSERT_LE(std::abs(heightAt(x) - heightAt(x - 1)), 3) << "a straight side at x = " << x;
        }
        EXPECT_GT(highest, sprite->height / 2);
    }
}

// Builds one of each kind of widget, in both button colours, so that the draw list holds an image
// for each sprite the kit asks for.
TEST_F(SpriteArtTest, TheKitDrawsNothingButTheGamesSprites) {
    Engine::Entity& canvas = Kit::MakeScreenCanvas(Engine::Scenes::Active(), "Canvas");
    Kit::MakeBackdrop(canvas);
    Kit::Window window = Kit::MakeWindow(canvas, "Window", {900, 1200}, "Title");
    Kit::MakeIconButton(*window.content, "A", Sprites::ICON_PLAY, Kit::ButtonColor::Primary);
    Kit::MakeIconButton(*window.content, "B", Sprites::ICON_SETTINGS, Kit::ButtonColor::Secondary);
    Kit::MakeTextButton(*window.content, "C", "Play", Kit::ButtonColor::Primary);
    Kit::MakeTextButton(*window.content, "D", "Back", Kit::ButtonColor::Secondary);
    Kit::MakeBar(*window.content, "E", {300, 56}, Color::White());
    Kit::MakeStarRow(*window.content, "F", 3, 100, 120);
    Kit::MakeToggle(*window.content, "G");
    int images = 0;
    for (const Engine::UiDrawItem& item : Engine::Ui::DrawList()) {
        // Text items carry no picture to check, and the backdrop is exempt by name.
        if (item.kind != Engine::UiDrawItem::Kind::Image || item.entity->Name() == "Backdrop") continue;
        ++images;
        EXPECT_NE(item.sprite, nullptr) << item.entity->Name();
    }
    // Makes sure that the loop really saw the widgets; an empty draw list would otherwise pass.
    EXPECT_GT(images, 10);
}

}  // namespace
