// The board: grid geometry, generation of its objects and contents, and the
// board-wide events with their sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/BaseTileContent.h"
#include "Game/MapGenerator.h"
#include "Game/PointyHexMap.h"
#include "Game/PointyMap.h"
#include "Game/RotatedBanner.h"
#include "Game/TileContent.h"
#include "Game/TowerTileContent.h"
#include "Global/ISoundPlayer.h"
#include "Levels/TileTemplateData.h"
#include "Scenes/StandInTileContent.h"
#include "Scenes/VoyageTemplates.h"
#include "engine/Physics.h"
#include "engine/Collider.h"
#include "engine/MeshView.h"
#include "engine/Services.h"
#include "engine/Templates.h"
#include "engine/Runtime.h"
#include "engine/support/LogWatch.h"
#include "engine/support/TempFolder.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/BoardFixture.h"

using Engine::Vec2;
using Engine::Vec2i;
using Engine::Vec3;
using Orvik::Game::PointyHexMap;
using Orvik::Game::PointyMap;
using Orvik::Game::TileContentType;
using Orvik::Game::Core::Transition;
using Orvik::Game::Core::Transitions;
using Orvik::Game::Visual::TilePresenter;
using Orvik::Scenes::StandInTileContent;
using TestSupport::Tile;

namespace {

// Compares component by component, so a failure names the axis that is off.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

StandInTileContent* ContentOf(TilePresenter& tile) {
    return dynamic_cast<StandInTileContent*>(tile.Content().Placed());
}

// Stands in for the game's sound player and keeps the calls in the order they came. The clips are
// held as raw pointers, good for comparing identity, so the test must keep its own references to
// them alive.
class Recorder final : public Orvik::Global::ISoundPlayer {
public:
    struct Call {
        const Engine::Clip* clip;
        float volume;
    };
    void PlaySound(const Engine::ClipRef& sound, float volume) override { calls.push_back({sound.get(), volume}); }
    std::vector<Call> calls;
};

// The clip has no samples: the tests only need an object they can recognise again by its address.
Engine::ClipRef NamedClip(const char* name) {
    return std::make_shared<Engine::Clip>(name, std::vector<std::int16_t>());
}

class BoardTest : public TestSupport::BoardFixture {};

}  // namespace

TEST(PointyMap, TileToWorldPlacesRowsHalfATileOver) {
    const PointyMap grid;
    struct Case {
        Vec2i pos;
        Vec2 sizes;
        Vec3 world;
    };
    // A row shifts x by half a width and moves z by three quarters of a height. For (-2, 3) with
    // sizes 2 by 4 this gives x = (-2 + 1.5) * 2 = -1 and z = 3 * 0.75 * 4 = 9.
    const Case cases[] = {
        {{0, 0}, {1.7320508f, 2}, {0, 0, 0}},
        {{0, 1}, {2, 2}, {1, 0, 1.5f}},
        {{1, 0}, {2, 2}, {2, 0, 0}},
        {{-2, 3}, {2, 4}, {-1, 0, 9}},
    };
    for (const Case& k : cases) {
        ExpectNear(grid.TileToWorld(k.pos, k.sizes), k.world);
        ExpectNear(grid.TileToWorld(Vec2{static_cast<float>(k.pos.x), static_cast<float>(k.pos.y)}, k.sizes),
                   k.world);
    }
    // Fractional positions follow the same rule without rounding: x = (0.5 + 0.25) * 2 = 1.5 and z
    // = 0.5 * 0.75 * 2 = 0.75.
    ExpectNear(grid.TileToWorld(Vec2{0.5f, 0.5f}, {2, 2}), {1.5f, 0, 0.75f});
}

TEST(PointyMap, NeighboursLieWhereTheirSidesFace) {
    const PointyMap grid;
    // These are the sizes of a regular hexagon, its width being the square root of 3 for a height
    // of 2. Only then are the six neighbours equally far away: one row up is (0.866, 1.5), which
    // is again 1.732 long.
    const Vec2 sizes{1.7320508f, 2.0f};
    for (size_t i = 0; i < Transitions::AllTransitions().size(); ++i) {
        const Transition side = Transitions::AllTransitions()[i];
        SCOPED_TRACE(static_cast<int>(side));
        const Vec3 centre = grid.TileToWorld(grid.TransitionToVec(side), sizes);
        // One tile width away, at 60° steps counterclockwise from +x ...
        EXPECT_NEAR(std::hypot(centre.x, centre.z), sizes.x, 1e-4f);
        const float angle = std::atan2(centre.z, centre.x) * Engine::RadToDeg;
        const float expected = static_cast<float>(i) * 60.0f;
        // atan2 answers between -180 and 180 while the expected angle runs up to 300, so the
        // difference is folded by whole turns. For the last side, -60 - 300 = -360 counts as 0.
        EXPECT_NEAR(std::remainder(angle - expected, 360.0f), 0.0f, 1e-3f);
        // ... in the direction of the point where the channel meets that side.
        const Vec3 point = Orvik::Levels::TileTemplateData::DefaultPointPosition(side);
        EXPECT_NEAR(std::atan2(point.z, point.x) * Engine::RadToDeg, angle, 1e-3f);
        // Across the side lies the neighbour's opposite side.
        const Vec2i back = grid.TransitionToVec(Transitions::ReverseTransition(side));
        EXPECT_EQ(grid.TransitionToVec(side) + back, (Vec2i{0, 0}));
    }
    // The centre, the empty value and a combination of two sides name no single neighbour, so they
    // give no step at all.
    for (Transition other : {Transition::Center, Transition{}, Transition::Left | Transition::Right})
        EXPECT_EQ(grid.TransitionToVec(other), (Vec2i{0, 0}));
}

TEST(MapGenerator, WallsGoUnderTilesMissingANeighbourBelow) {
    Orvik::Levels::MapData map;
    map.tiles = {Tile({0, 0}, "straight"), Tile({1, 0}, "straight"), Tile({2, 0}, "straight"),
                 Tile({0, 1}, "straight"), Tile({1, 1}, "straight")};
    struct Case {
        Vec2i pos;
        bool low;
    };
    // The tiles below (x, y) are (x, y - 1) and (x + 1, y - 1), because of the half tile shift
    // between rows, and one missing is enough for a wall. The position asked about need not be on
    // the map itself: (2, 1) and (-1, 1) are not.
    const Case cases[] = {
        {{0, 1}, false},  // (0, 0) and (1, 0) below
        {{1, 1}, false},  // (1, 0) and (2, 0) below
        {{2, 1}, true},   // (3, 0) missing
        {{-1, 1}, true},  // (-1, 0) missing
        {{0, 0}, true},   // bottom row
    };
    for (const Case& k : cases)
        EXPECT_EQ(Orvik::Game::MapGenerator::IsTileLowBound(k.pos, map), k.low) << k.pos.x << "," << k.pos.y;
}

TEST_F(BoardTest, GenerateBuildsHexesWallsAndTilesInListOrder) {
    // The list is deliberately not sorted by position, so the order check below can tell list
    // order from grid order. The start rotations 2 and 5 matter for the rotation checks at the
    // end.
    PointyHexMap& board = Build({Tile({1, 1}, "straight", 2), Tile({0, 0}, "start", 0, TileContentType::Drakkar),
                                 Tile({1, 0}, "curve_wide", 5), Tile({2, 1}, "castle", 0, TileContentType::Castle)});
    Engine::Entity* root = Engine::Scenes::Active().Find("Map");
    ASSERT_NE(root, nullptr);
    Engine::Entity* hexes = root->FindChild("Hexes");
    Engine::Entity* tiles = root->FindChild("Tiles");
    ASSERT_NE(hexes, nullptr);
    ASSERT_NE(tiles, nullptr);
    // Four hex bases and four walls: every tile misses a neighbour below ((1, 1) has (1, 0) but not (2, 0)).
    EXPECT_EQ(hexes->GetTransform().ChildCount(), 4u + 4u);
    // Walls and hex bases hang under their own parent, so this count is that of the tiles alone.
    EXPECT_EQ(tiles->GetTransform().ChildCount(), 4u);

    std::vector<Vec2i> order;
    for (const auto& entry : board.Tiles()) order.push_back(entry.position);
    EXPECT_EQ(order, (std::vector<Vec2i>{{1, 1}, {0, 0}, {1, 0}, {2, 1}}));

    const PointyMap grid;
    for (const auto& entry : board.Tiles()) {
        ExpectNear(entry.tile->GetTransform().WorldPosition(),
                   grid.TileToWorld(entry.position, Orvik::Game::MapGenerator::HexSizes()));
        EXPECT_EQ(entry.tile->GetTransform().Parent(), &tiles->GetTransform());
        EXPECT_EQ(entry.tile->Position(), entry.position);
    }
    EXPECT_EQ(At(board, {1, 0}).Animation().CurrentRotation(), 5);
    EXPECT_EQ(At(board, {1, 0}).OriginData().id, "curve_wide");
    EXPECT_EQ(board.StartTilePosition(), (Vec2i{0, 0}));
    EXPECT_EQ(board.FinishTilePosition(), (Vec2i{2, 1}));
    // The ship and the castle are contents too, but they don't count here: it takes a tower or a
    // shipyard.
    EXPECT_FALSE(board.ContentAvailable());
    // Rotation is counted from where a tile starts, so a board with tiles at 2 and 5 still begins
    // at zero.
    EXPECT_EQ(board.DeltaRotation(), 0);
}

TEST_F(BoardTest, SingleTileGetsAWall) {
    Build({Tile({0, 0}, "straight")});
    // The two children are the hex base and the wall beneath it.
    EXPECT_EQ(Engine::Scenes::Active().Find("Map/Hexes")->GetTransform().ChildCount(), 2u);
}

TEST_F(BoardTest, FinishIsTheLastCastleAndTowersOrShipyardsMakePowerMatter) {
    struct Case {
        TileContentType second;
        bool contentAvailable;
    };
    // Only the middle tile changes between the cases. The two castles stay at both ends, so the
    // finish at (2, 0) shows that the later one in the list wins.
    for (const Case& k : {Case{TileContentType::Tower, true}, Case{TileContentType::Shipyard, true},
                          Case{TileContentType::None, false}}) {
        PointyHexMap& board = Build({Tile({0, 0}, "castle", 0, TileContentType::Castle),
                                     Tile({1, 0}, "straight", 0, k.second),
                                     Tile({2, 0}, "castle", 0, TileContentType::Castle)});
        EXPECT_EQ(board.FinishTilePosition(), (Vec2i{2, 0}));
        EXPECT_EQ(board.StartTilePosition(), (Vec2i{0, 0})) << "no ship: left at (0, 0)";
        EXPECT_EQ(board.ContentAvailable(), k.contentAvailable);
    }
}

TEST_F(BoardTest, ContentsStandAtTheirAnchorsAndTurnWithTheTile) {
    // The second tile has a power of 7 but no content, to show further down that power alone
    // doesn't bring up a banner.
    PointyHexMap& board = Build({Tile({0, 0}, "straight", 1, TileContentType::Tower, 3),
                                 Tile({1, 0}, "curve_sharp", 0, TileContentType::None, 7)});
    TilePresenter& tower = At(board, {0, 0});
    StandInTileContent* content = ContentOf(tower);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->ContentType(), TileContentType::Tower);
    EXPECT_EQ(content->Power(), 3);
    EXPECT_EQ(content->GetTransform().Parent(), &tower.GetTransform());
    // The anchor is kept as a pointer and its position is read again after the turn, so the later
    // comparison is with the turned place and not with the old one.
    const Engine::Transform* anchor = tower.Content().GetPlacement(TileContentType::Tower)->Place();
    ExpectNear(content->GetTransform().WorldPosition(), anchor->WorldPosition());
    EXPECT_LT(Engine::Quat::Angle(content->GetTransform().WorldRotation(), anchor->WorldRotation()), 0.01f);

    ASSERT_NE(tower.Content().Banner(), nullptr);
    EXPECT_EQ(tower.Content().Banner()->ValueText(), "3");
    // Content shows its power on the banner that belongs to the tile; it has no separate one.
    EXPECT_EQ(content->Banner(), tower.Content().Banner());

    Turn(tower);
    ExpectNear(content->GetTransform().WorldPosition(), anchor->WorldPosition());
    EXPECT_LT(Engine::Quat::Angle(content->GetTransform().WorldRotation(), anchor->WorldRotation()), 0.01f);

    TilePresenter& empty = At(board, {1, 0});
    EXPECT_EQ(empty.Content().Placed(), nullptr);
    // The banner object exists on an empty tile as well, but it is switched off.
    EXPECT_FALSE(empty.Content().Banner()->GetEntity().ActiveSelf());
}

TEST_F(BoardTest, ContentIsPlacedByItsOwnKindNotItsContainers) {
    // The template is listed under Tower below, yet the object it makes says it is a castle. The
    // two kinds differ so that the test can see which one picks the anchor.
    Engine::Templates::Register("Test/CastleAsTower", [](Engine::Entity& root) {
        root.Add<StandInTileContent>().contentType = TileContentType::Castle;
    });
    map.tiles = {Tile({0, 0}, "castle", 0, TileContentType::Tower, 2)};
    Engine::Entity& entity = Engine::Scenes::Active().CreateEntity("Board");
    PointyHexMap& board = Orvik::Scenes::BoardTemplates::BuildBoard(entity, STAND_INS);
    // The contents are replaced between building the board and generating it, since Generate is
    // what creates the content from this list.
    board.generator->generationFactory.contents = {{TileContentType::Tower, "Test/CastleAsTower"}};
    board.Generate(map);  // the castle tile has no Tower anchor, but this content is a castle
    StandInTileContent* content = ContentOf(At(board, {0, 0}));
    ASSERT_NE(content, nullptr);
    ExpectNear(content->GetTransform().WorldPosition(),
               At(board, {0, 0}).Content().GetPlacement(TileContentType::Castle)->Place()->WorldPosition());
}

TEST_F(BoardTest, GenerationFailuresNameTheProblem) {
    struct Case {
        std::vector<Orvik::Levels::TileData> tiles;
        std::string message;
    };
    const Case cases[] = {
        {{Tile({0, 0}, "straight"), Tile({1, 0}, "no_such_kind")}, "Can't find tile kind \"no_such_kind\""},
        {{Tile({0, 0}, "straight"), Tile({0, 0}, "deadend")}, "Two tiles at position (0, 0)"},
        {{Tile({0, 0}, "castle", 0, TileContentType::Tower)}, "Can't find placement with type: Tower"},
    };
    for (const Case& k : cases) {
        map.tiles = k.tiles;
        Engine::Entity& entity = Engine::Scenes::Active().CreateEntity("Board");
        PointyHexMap& board = Orvik::Scenes::BoardTemplates::BuildBoard(entity, STAND_INS);
        try {
            board.Generate(map);
            // Reached only when Generate returns normally. The macro records the failure without
            // throwing, so the remaining cases still run.
            ADD_FAILURE() << "no error for: " << k.message;
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), k.message);
        }
        // In the first two cases a good tile comes before the bad one, so an empty list shows that
        // a failed generation leaves no part of the board behind.
        EXPECT_TRUE(board.Tiles().Empty());
    }
}

TEST_F(BoardTest, NeighbourLookupNeverWraps) {
    PointyHexMap& board = Build({Tile({0, 0}, "straight"), Tile({1, 0}, "straight"), Tile({0, 1}, "straight")});
    // Up means the next row, shifted by half a tile: from (0, 0) the right upper neighbour is (0,
    // 1), and from (1, 0) the left upper one is that same tile.
    EXPECT_EQ(board.GetNeighbourTile({0, 0}, Transition::Right), &At(board, {1, 0}));
    EXPECT_EQ(board.GetNeighbourTile({0, 0}, Transition::RightUp), &At(board, {0, 1}));
    EXPECT_EQ(board.GetNeighbourTile({1, 0}, Transition::LeftUp), &At(board, {0, 1}));
    EXPECT_EQ(board.GetNeighbourTile({0, 0}, Transition::Center), &At(board, {0, 0}));
    EXPECT_EQ(board.GetNeighbourTile({0, 0}, Transition::Left), nullptr);
    // The row ends at (1, 0), so the answer must be null and not the tile that begins the next
    // row.
    EXPECT_EQ(board.GetNeighbourTile({1, 0}, Transition::Right), nullptr);
}

TEST_F(BoardTest, BoardEventsFollowTheTilesWithTheirSounds) {
    Recorder recorder;
    // The recorder is lent under the interface's type, because services are looked up by type.
    runtime.Services().Lend<Orvik::Global::ISoundPlayer>(recorder);
    map.tiles = {Tile({0, 0}, "triple"), Tile({1, 0}, "straight")};
    Engine::Entity& entity = Engine::Scenes::Active().CreateEntity("Board");
    // Both references live to the end of the test, which keeps the addresses in the recorder valid
    // for the comparison.
    const Engine::ClipRef rotate = NamedClip("rotate");
    const Engine::ClipRef change = NamedClip("change");
    PointyHexMap& board = Orvik::Scenes::BoardTemplates::BuildBoard(entity, STAND_INS, rotate, change);
    board.Generate(map);
    // This board is built by hand to pass in the two clips, so the fixture's own pointer has to be
    // set here.
    built = &board;

    std::vector<std::string> journal;
    // Makes a handler that notes the event, the tile's x and how many sounds had been played by
    // then. That count shows whether the sound came before or after the event. The text pointer is
    // captured by value, since the handler outlives the call that made it.
    auto log = [&](const char* what) {
        return [&journal, &recorder, what](TilePresenter& tile) {
            journal.push_back(std::string(what) + " " + std::to_string(tile.Position().x) + " after " +
                              std::to_string(recorder.calls.size()) + " sounds");
        };
    };
    board.OnTileRotateStarted.Subscribe(log("started"));
    board.OnTileRotateFinished.Subscribe(log("finished"));
    board.OnTilePathDirectionChanged.Subscribe(log("changed"));

    Turn(At(board, {1, 0}));
    At(board, {0, 0}).ChangePathDirection();
    At(board, {1, 0}).ChangePathDirection();  // two sides: nothing changes, nothing is heard

    // The turn's sound is already counted when the start is raised, and the finish adds none, so
    // both say 1. The path change then plays the second sound before its event.
    EXPECT_EQ(journal, (std::vector<std::string>{"started 1 after 1 sounds", "finished 1 after 1 sounds",
                                                 "changed 0 after 2 sounds"}));
    // Stops the test when the count is wrong, as the lines below index into the list.
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(recorder.calls[0].clip, rotate.get());
    EXPECT_EQ(recorder.calls[1].clip, change.get());
    EXPECT_EQ(recorder.calls[0].volume, 1.0f);
    EXPECT_EQ(recorder.calls[1].volume, 1.0f);
}

TEST_F(BoardTest, WithoutASoundPlayerTheBoardIsSilentButStillRaises) {
    // No sound player is lent in this test, so the board has to cope with finding none.
    PointyHexMap& board = Build({Tile({0, 0}, "straight")});
    int started = 0;
    board.OnTileRotateStarted.Subscribe([&](TilePresenter&) { ++started; });
    Turn(At(board, {0, 0}));
    EXPECT_EQ(started, 1);
}

TEST_F(BoardTest, UseContentAndResetReachEveryTile) {
    PointyHexMap& board = Build({Tile({0, 0}, "start", 0, TileContentType::Drakkar),
                                 Tile({1, 0}, "straight", 2, TileContentType::Shipyard, 1),
                                 Tile({2, 0}, "castle", 4, TileContentType::Castle, 2), Tile({3, 0}, "triple", 1)});
    board.UseContent({1, 0});
    board.UseContent({1, 0});
    board.UseContent({3, 0});  // no content: nothing happens
    EXPECT_EQ(ContentOf(At(board, {1, 0}))->UseCount(), 2);
    // A position without a tile is an error, unlike a tile without content, which is passed over
    // quietly.
    EXPECT_THROW(board.UseContent({9, 9}), std::out_of_range);

    Turn(At(board, {1, 0}));
    Turn(At(board, {2, 0}), 2);
    At(board, {3, 0}).ChangePathDirection();
    At(board, {0, 0}).SetFreeze(true);
    // This turn is started but not finished, so the reset meets a running animation as well as
    // finished turns.
    StartTurn(At(board, {3, 0}));
    // The sum is one turn of (1, 0), two of (2, 0) and the one just begun on (3, 0), 4 in all. The
    // changed path direction is not part of it.
    EXPECT_EQ(board.DeltaRotation(), 1 + 2 + 1);

    board.ResetState();
    EXPECT_EQ(board.DeltaRotation(), 0);
    for (const auto& entry : board.Tiles()) {
        // The tiles go back to their own start rotations, here 0, 2, 4 and 1, and not all to zero.
        EXPECT_EQ(entry.tile->Animation().CurrentRotation(), entry.tile->Data().startRotation);
        EXPECT_FALSE(entry.tile->Freeze());
        EXPECT_FALSE(entry.tile->Animation().AnimationPlaying());
        if (auto* content = ContentOf(*entry.tile)) {
            // Exactly one, so the reset reaches a content once and not by two routes.
            EXPECT_EQ(content->ResetCount(), 1);
        }
    }
    EXPECT_EQ(At(board, {3, 0}).PathRotation(), 2);
}

TEST_F(BoardTest, ARayOnTheTileLayerFindsTheTileUnderIt) {
    PointyHexMap& board = Build({Tile({0, 0}, "straight", 0, TileContentType::Tower), Tile({1, 0}, "curve_wide", 2),
                                 Tile({0, 1}, "deadend", 5)});
    const Engine::LayerMask tiles = Engine::LayerBit(Orvik::Scenes::BoardTemplates::TILE_LAYER);
    // Looks straight down from a height of 10 and gives the tile that owns the collider hit, or
    // null when the ray meets nothing on the layer.
    auto tileUnder = [&](float x, float z) -> TilePresenter* {
        const auto hit = Engine::Physics::CastRay({x, 10, z}, {0, -1, 0}, Engine::Unlimited, tiles);
        return hit ? hit->collider->GetEntity().Get<TilePresenter>() : nullptr;
    };
    // Half the width of a hexagon, which is the distance from its centre to a side. The side
    // shared by (0, 0) and (1, 0) lies at x = 0.866, so the probes at 0.816 and 0.916 fall on
    // either side of it.
    const float apothem = 0.8660254f;
    // The prisms tile the plane as the grid does: just inside the shared side
    // is one tile, just across it the other; a pointy corner reaches up the board.
    EXPECT_EQ(tileUnder(apothem - 0.05f, 0), &At(board, {0, 0}));
    EXPECT_EQ(tileUnder(apothem + 0.05f, 0), &At(board, {1, 0}));
    // 0.95 is further out than a flat side would allow but still short of the corner at 1, so this
    // hits only if the corners point along z.
    EXPECT_EQ(tileUnder(0, 0.95f), &At(board, {0, 0}));
    EXPECT_EQ(tileUnder(apothem * 0.5f, 1.5f), &At(board, {0, 1}));
    EXPECT_EQ(tileUnder(-1.2f, 0), nullptr) << "no tile there; hex bases are not on the tile layer";

    StartTurn(At(board, {1, 0}));
    headless.RunFrames(4);  // lifted and half turned: still found where it stands
    // Twice the apothem is 1.732, the centre of (1, 0) on the grid.
    EXPECT_EQ(tileUnder(2 * apothem, 0), &At(board, {1, 0}));
}

TEST_F(BoardTest, EveryObjectOfTheBoardIsDressed) {
    // Ten tiles with ten different kinds, so the number of distinct meshes can be compared with
    // the number of tiles further down.
    PointyHexMap& board = Build({Tile({0, 0}, "start", 0, TileContentType::Drakkar), Tile({1, 0}, "straight"),
                                 Tile({2, 0}, "fork", 0, TileContentType::Tower), Tile({3, 0}, "curve_wide"),
                                 Tile({4, 0}, "triple", 0, TileContentType::Shipyard), Tile({5, 0}, "deadend"),
                                 Tile({6, 0}, "curve_sharp"), Tile({7, 0}, "start_fork"),
                                 Tile({8, 0}, "castle_straight"), Tile({9, 0}, "castle", 0, TileContentType::Castle)});
    // An object counts as dressed when its child "Looks" has a mesh view with a mesh that isn't
    // empty. A missing step on the way gives false and not a null access.
    auto dressed = [](const Engine::Entity& object) {
        const Engine::Entity* looks = object.FindChild("Looks");
        const auto* view = looks ? looks->Get<Engine::MeshView>() : nullptr;
        return view && view->GetMesh() && !view->GetMesh()->Empty();
    };
    std::set<const Engine::Mesh*> islands;
    for (const auto& entry : board.Tiles()) {
        EXPECT_TRUE(dressed(entry.tile->GetEntity())) << entry.tile->OriginData().id;
        // The set holds mesh addresses, so two kinds that shared one mesh would make it smaller
        // than the board.
        islands.insert(entry.tile->GetEntity().FindChild("Looks")->Get<Engine::MeshView>()->GetMesh().get());
        if (auto* content = entry.tile->Content().Placed()) {
            EXPECT_TRUE(dressed(content->GetEntity()));
        }
    }
    EXPECT_EQ(islands.size(), board.Tiles().Count()) << "each kind its own island";
    // This parent holds both the hex bases and the walls, so the loop covers the two together.
    const Engine::Entity* hexes = Engine::Scenes::Active().Find("Map/Hexes");
    for (std::size_t i = 0; i < hexes->GetTransform().ChildCount(); ++i)
        EXPECT_TRUE(dressed(hexes->GetTransform().Child(i).GetEntity()));
}

// The board's and the voyage's templates have names of their own: either may
// be registered first, and the board's stand-ins never take the voyage's names.
TEST(BoardTemplateNames, DoNotDependOnTheOrderOfRegistrationAndAreTakenOnce) {
    const struct {
        const char* name;
        bool boardFirst;
    } orders[] = {{"board first", true}, {"voyage first", false}};
    for (const auto& order : orders) {
        SCOPED_TRACE(order.name);
        TestSupport::TempFolder folder;
        TestSupport::LogWatch logWatch;
        // A new runtime for each order starts without templates. Otherwise the second round would
        // fail at once, as its names would already be taken. The platform is declared after the
        // runtime it refers to, so it is destroyed first.
        Engine::Runtime runtime{{.dataFolder = folder.Path()}};
        Engine::Headless::HeadlessPlatform headless{runtime};
        if (order.boardFirst) Orvik::Scenes::BoardTemplates::Register();
        Orvik::Scenes::VoyageTemplates::Register();
        if (!order.boardFirst) Orvik::Scenes::BoardTemplates::Register();

        using Orvik::Scenes::BoardTemplates;
        Engine::Entity& played = Engine::Spawn(BoardTemplates::ContentTemplate(TileContentType::Tower));
        EXPECT_NE(played.Get<Orvik::Game::TowerTileContent>(), nullptr);
        Engine::Entity& standIn = Engine::Spawn(BoardTemplates::StandInContentTemplate(TileContentType::Tower));
        EXPECT_NE(standIn.Get<StandInTileContent>(), nullptr);
        // Each name a factory can hand out must be registered, or generating a board with that
        // content would fail only when it is first needed.
        for (auto contents : {BoardTemplates::BoardContents::Voyage, BoardTemplates::BoardContents::StandIns})
            for (const auto& [type, templateName] : BoardTemplates::Factory(contents).contents)
                EXPECT_TRUE(Engine::Templates::Has(templateName)) << templateName;

        // A second registration names the template and both registrants.
        const struct {
            void (*again)();
            const char* message;
        } twice[] = {
            {&Orvik::Scenes::BoardTemplates::Register,
             "[Templates] Template \"Tiles/straight\" is registered twice: by Scenes::BoardTemplates, and again by "
             "Scenes::BoardTemplates"},
            {&Orvik::Scenes::VoyageTemplates::Register,
             "[Templates] Template \"Contents/Drakkar\" is registered twice: by Scenes::VoyageTemplates, and again "
             "by Scenes::VoyageTemplates"},
        };
        // Registering again stops at the first name that is already taken, which is why the
        // messages name one template. Registrant and repeater are the same here, since the same
        // function runs twice.
        for (const auto& t : twice) {
            try {
                t.again();
                ADD_FAILURE() << "no error for: " << t.message;
            } catch (const std::invalid_argument& e) {
                // Only std::invalid_argument is caught, so the type of the error is checked along
                // with its text.
                EXPECT_EQ(std::string(e.what()), t.message);
            }
        }
    }
}
