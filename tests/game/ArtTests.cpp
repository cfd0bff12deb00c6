/*
 * Builds the meshes for tiles, board pieces, contents, ship and sea and checks them as plain
 * geometry, without drawing anything. Meshes carry no labels for their parts, so the tests
 * recognise water by its palette colour and locate vertices by distance in the x-z plane, with y
 * as height. Tests that need the real tile kinds use the ShippedKinds fixture, which loads them
 * from the configuration; the others call the builders directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Game/Core/Transitions.h"
#include "Levels/TileTemplateData.h"
#include "Levels/TilesConfig.h"
#include "Scenes/Art/ContentArt.h"
#include "Scenes/Art/Palette.h"
#include "Scenes/Art/SeaArt.h"
#include "Scenes/Art/ShipArt.h"
#include "Scenes/Art/TileArt.h"
#include "engine/Runtime.h"
#include "engine/support/TempFolder.h"

namespace Art = Orvik::Scenes::Art;
using Engine::Color;
using Engine::Mesh;
using Engine::Vec3;
using Orvik::Game::TileContentType;
using Orvik::Game::Core::Transition;
using Orvik::Game::Core::Transitions;
using Orvik::Levels::TileTemplateData;

namespace {

// Half the square root of 3: the distance from the centre of a hex with corners at radius 1 to the
// middle of a side.
constexpr float APOTHEM = 0.8660254f;

// Loads each configured tile kind into kinds before a test runs, so the tests cover whatever tiles
// the configuration lists.
class ShippedKinds : public ::testing::Test {
protected:
    struct Kind {
        std::string id;
        TileTemplateData tile;
    };

    void SetUp() override {
        for (const auto& origin : Orvik::Levels::TilesConfig::Instance().data)
            kinds.push_back({origin.id, TileTemplateData::Load(origin.tileTemplate)});
        // With no kinds the loops in the tests would run zero times and pass without checking
        // anything.
        ASSERT_FALSE(kinds.empty());
    }

    // Declared before runtime because members are built in this order and destroyed in reverse:
    // the folder exists when the runtime receives its path and outlives it.
    TestSupport::TempFolder data;
    Engine::Runtime runtime{{.dataFolder = data.Path()}};
    std::vector<Kind> kinds;
};

const Art::Palette PALETTES[] = {Art::Palette::Fjord(), Art::Palette::MistySea(), Art::Palette::AuroraSea()};

// Compares colours exactly, so it recognises water only as long as the builder stores the
// palette's colours unshaded in the vertices.
bool IsWaterSurface(Color c, const Art::Palette& palette) { return c == palette.water || c == palette.waterShallow; }

float Horizontal(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Outward unit normal of a hex side, seen from above (x right, z up the board).
Vec3 SideNormal(int k) {
    // Sides are 60 degrees apart, starting at +x: side 0 gives (1, 0, 0) and side 1 about (0.5, 0,
    // 0.866). The channel test uses the same k to index AllTransitions(), so both orders have to
    // agree.
    const float a = static_cast<float>(k) * Engine::Pi / 3;
    return {std::cos(a), 0, std::sin(a)};
}

// A failed ASSERT leaves only this function, so a caller goes on with its next mesh. The size
// checks come first because the later loops and other tests index these arrays side by side.
void ExpectWellFormed(const Mesh& mesh, const std::string& name) {
    SCOPED_TRACE(name);
    ASSERT_FALSE(mesh.Empty());
    ASSERT_EQ(mesh.normals.size(), mesh.VertexCount());
    ASSERT_EQ(mesh.colors.size(), mesh.VertexCount());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    // Bad entries are counted and reported once, which keeps a broken mesh from printing a failure
    // per index.
    int bad = 0;
    for (std::uint32_t i : mesh.indices)
        if (i >= mesh.VertexCount()) ++bad;
    EXPECT_EQ(bad, 0) << "indices past the last vertex";
    int notUnit = 0;
    for (const Vec3& n : mesh.normals)
        if (std::fabs(n.Length() - 1.0f) > 1e-4f) ++notUnit;
    EXPECT_EQ(notUnit, 0) << "normals that are not unit length";
}

// Compares vertex order and exact floats, not just shape, so it suits only meshes made by the same
// deterministic builder.
bool SameMesh(const Mesh& a, const Mesh& b) {
    return a.positions == b.positions && a.normals == b.normals && a.colors == b.colors && a.indices == b.indices;
}

}  // namespace

TEST_F(ShippedKinds, ChannelsOpenOnExactlyTheTileKindsOpenSides) {
    const auto& sides = Transitions::AllTransitions();
    for (const auto& palette : PALETTES) {
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(kind.id + " in " + palette.name);
            const Mesh mesh = Art::BuildTile(kind.tile, palette);
            const Transitions open = kind.tile.OriginTransitions();
            for (std::size_t k = 0; k < sides.size(); ++k) {
                const Vec3 middle = TileTemplateData::DefaultPointPosition(sides[k]);
                const Vec3 n = SideNormal(static_cast<int>(k));
                // The normal turned by 90 degrees, pointing along the side: for n = (1, 0, 0) it
                // is (0, 0, 1). Dot(p, n) then measures how far out a vertex lies, and Dot(p,
                // along) how far it is from the middle of the side.
                const Vec3 along{-n.z, 0, n.x};
                int near = 0;
                // Starts as an inverted range. If an open side has no water vertex on its edge,
                // the values stay at 1 and -1 and the width checks below fail.
                float minAcross = 1, maxAcross = -1;
                for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
                    const Vec3 p = mesh.positions[i];
                    if (!IsWaterSurface(mesh.colors[i], palette)) continue;
                    if (Horizontal(p, middle) < 0.3f) ++near;
                    // Water vertices on the hex edge itself: where the
                    // neighbour's channel has to meet this one.
                    if (std::fabs(Vec3::Dot(p, n) - APOTHEM) < 1e-4f && Horizontal(p, middle) < 0.5f) {
                        const float across = Vec3::Dot(p, along);
                        minAcross = std::min(minAcross, across);
                        maxAcross = std::max(maxAcross, across);
                        EXPECT_NEAR(p.y, middle.y, 1e-5f) << "water on the edge off the water height";
                    }
                }
                if (open.Has(sides[k])) {
                    EXPECT_GT(near, 0) << "no water at open side " << k;
                    // The opening must reach the same half width to either side of the middle, so
                    // that two neighbouring channels join without a step.
                    EXPECT_NEAR(minAcross, -Art::TileShape::CHANNEL_HALF_WIDTH, 1e-4f) << "side " << k;
                    EXPECT_NEAR(maxAcross, Art::TileShape::CHANNEL_HALF_WIDTH, 1e-4f) << "side " << k;
                } else {
                    EXPECT_EQ(near, 0) << "water at closed side " << k;
                }
            }
        }
    }
}

TEST_F(ShippedKinds, TilesStayInsideTheirHexAndFaceUpOnTop) {
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.id);
        const Mesh mesh = Art::BuildTile(kind.tile, Art::Palette::Fjord());
        ExpectWellFormed(mesh, kind.id);
        const float water = TileTemplateData::WATER_HEIGHT, land = TileTemplateData::LAND_HEIGHT;
        int outside = 0, below = 0, downward = 0;
        for (const Vec3& p : mesh.positions) {
            // A point is inside the hex when it lies no farther than the apothem along all six
            // side normals. The small tolerance admits points on the edge itself.
            for (int k = 0; k < 6; ++k)
                if (Vec3::Dot(p, SideNormal(k)) > APOTHEM + 1e-4f) ++outside;
            if (p.y < -1e-5f) ++below;
        }
        // Flat faces at the water or the land height are the tile's top: a
        // face wound the wrong way there would look down and vanish from above.
        for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
            const std::uint32_t i = mesh.indices[t];
            // The normal of the triangle's first corner stands for the whole face.
            const Vec3 n = mesh.normals[i];
            // A face counts as top only if it is nearly horizontal and its three corners lie at
            // the water or land height. This leaves out sloping banks, walls and faces at other
            // heights.
            bool onTop = std::fabs(n.y) > 0.99f;
            for (int c = 0; c < 3; ++c) {
                const float y = mesh.positions[mesh.indices[t + c]].y;
                onTop = onTop && (std::fabs(y - water) < 1e-5f || std::fabs(y - land) < 1e-5f);
            }
            if (onTop && n.y < 0) ++downward;
        }
        EXPECT_EQ(outside, 0) << "vertices beyond the hex";
        EXPECT_EQ(below, 0) << "vertices under the tile's base";
        EXPECT_EQ(downward, 0) << "top faces looking down";
    }
}

TEST_F(ShippedKinds, ContentsStandClearOfTheWaterAtTheirAnchors) {
    for (const Kind& kind : kinds) {
        const Mesh mesh = Art::BuildTile(kind.tile, Art::Palette::Fjord());
        for (const auto& placement : kind.tile.contentPlacements) {
            if (placement.type == TileContentType::Drakkar) continue;  // the ship sits in the water
            SCOPED_TRACE(kind.id + " " + std::to_string(static_cast<int>(placement.type)));
            // The footprint is given for the unscaled model, so it is multiplied by the scale at
            // which the content is shown on the board.
            const float radius = Art::FootprintRadius(placement.type) * Art::ShownScale(placement.type);
            int wet = 0;
            for (std::size_t i = 0; i < mesh.VertexCount(); ++i)
                if (IsWaterSurface(mesh.colors[i], Art::Palette::Fjord()) &&
                    Horizontal(mesh.positions[i], placement.position) < radius)
                    ++wet;
            EXPECT_EQ(wet, 0) << "the content's footprint reaches into the channel";
        }
    }
}

TEST(Art, ContentsAndShipFitTheirFootprints) {
    const Art::ShipyardArt yard = Art::BuildShipyard();
    ASSERT_FALSE(yard.provisions.empty());
    std::vector<std::pair<std::string, std::pair<Mesh, float>>> cases = {
        {"castle", {Art::BuildCastle(), Art::FootprintRadius(TileContentType::Castle)}},
        {"tower", {Art::BuildTower(), Art::FootprintRadius(TileContentType::Tower)}},
        {"shipyard", {yard.yard, Art::FootprintRadius(TileContentType::Shipyard)}},
    };
    // Each provision is measured against the shipyard's footprint, because the goods have no
    // radius of their own.
    for (std::size_t i = 0; i < yard.provisions.size(); ++i)
        cases.push_back({"provision " + std::to_string(i), {yard.provisions[i], Art::FootprintRadius(TileContentType::Shipyard)}});
    for (const auto& [name, meshAndRadius] : cases) {
        const auto& [mesh, radius] = meshAndRadius;
        ExpectWellFormed(mesh, name);
        float widest = 0;
        // Distance from the model's own origin, so a mesh that is small enough but off centre
        // fails too.
        for (const Vec3& p : mesh.positions) widest = std::max(widest, Horizontal(p, {}));
        EXPECT_LE(widest, radius + 1e-4f) << name;
        // The lower bound catches a model built at the wrong scale, which would pass the upper
        // limit easily.
        EXPECT_GT(widest, radius * 0.5f) << name << " is far smaller than its footprint";
    }

    const Mesh ship = Art::BuildDrakkar();
    ExpectWellFormed(ship, "drakkar");
    const Engine::Bounds b = ship.ComputeBounds();
    // The ship lies along z. Its length may not exceed LENGTH and must fill more than 90 percent
    // of it, so the constant stays a fair measure of the model.
    EXPECT_LE(b.max.z - b.min.z, Art::ShipShape::LENGTH + 1e-4f);
    EXPECT_GT(b.max.z - b.min.z, Art::ShipShape::LENGTH * 0.9f);
    EXPECT_GT(b.max.z, -b.min.z) << "the prow should be the taller, longer end toward +z";
    EXPECT_LE(std::max(b.max.x, -b.min.x), Art::ShipShape::HALF_WIDTH + 1e-4f);
    EXPECT_LT(Art::ShipShape::HALF_WIDTH, Art::TileShape::CHANNEL_HALF_WIDTH) << "the ship must fit its channel";
    EXPECT_LT(b.min.y, 0.0f) << "the hull should reach below the waterline";
}

TEST(Art, BoardPiecesAreWellFormed) {
    for (const auto& palette : PALETTES) {
        ExpectWellFormed(Art::BuildHexBase(palette), "hex base " + palette.name);
        ExpectWellFormed(Art::BuildHexWall(palette), "hex wall " + palette.name);
        ExpectWellFormed(Art::BuildSea(palette.sea, {.size = 8, .cells = 8}), "sea " + palette.name);
    }
    const Mesh plume = Art::BuildWaterPlume();
    ExpectWellFormed(plume, "water plume");
    const Engine::Bounds b = plume.ComputeBounds();
    EXPECT_LE(b.max.z, 1e-4f) << "the plume trails behind its origin";
    // The plume lies on the negative z side of its origin, behind a ship whose prow points to +z.
    EXPECT_NEAR(b.min.z, -Art::ShipShape::PLUME_LENGTH, 1e-3f);
}

TEST(Art, NeighbouringLowerEdgeWallsMeetWithoutAGap) {
    // The 330-degree end of a wall is its right-hand neighbour's 210-degree end.
    const Mesh wall = Art::BuildHexWall(Art::Palette::Fjord());
    // Corners of the unit hex at 330 and 210 degrees: cosine ±0.866 and sine -0.5.
    const Vec3 corner330{APOTHEM, 0, -0.5f}, corner210{-APOTHEM, 0, -0.5f};
    std::vector<Vec3> right, left;
    for (const Vec3& p : wall.positions) {
        if (Horizontal(p, corner330) < 0.03f) right.push_back(p);
        // The neighbour's centre is two apothems to the right, so its left end is this wall's left
        // end moved by about 1.732: x goes from -0.866 to 0.866, onto corner330.
        if (Horizontal(p, corner210) < 0.03f) left.push_back(p + Vec3{2 * APOTHEM, 0, 0});
    }
    // Guards against both lists being empty, in which case nothing would be unmatched.
    ASSERT_GE(right.size(), 3u);
    auto unmatched = [](const std::vector<Vec3>& from, const std::vector<Vec3>& to) {
        int count = 0;
        for (const Vec3& p : from) {
            bool found = false;
            for (const Vec3& q : to) found = found || Vec3::Distance(p, q) < 1e-4f;
            if (!found) ++count;
        }
        return count;
    };
    // Checked in both directions, since one direction alone would miss additional points on the
    // other wall.
    EXPECT_EQ(unmatched(right, left), 0);
    EXPECT_EQ(unmatched(left, right), 0);
}

TEST(Art, SeaFacetsShareTheirCornersSoWavesKeepThemClosed) {
    const Mesh sea = Art::BuildSea(Art::Palette::Fjord().sea, {.size = 6, .cells = 6, .swell = 0.05f});
    std::map<std::pair<int, int>, float> heights;
    int torn = 0;
    for (const Vec3& p : sea.positions) {
        // Positions are rounded to thousandths to make a key, so copies of one corner that differ
        // by float noise fall together. Grid points here are 1 apart, far enough to stay distinct.
        const auto key = std::make_pair(static_cast<int>(std::lround(p.x * 1000)), static_cast<int>(std::lround(p.z * 1000)));
        // emplace keeps the first height seen at a corner. A later vertex at the same key is
        // compared with it exactly, because any difference would open a crack between facets.
        auto [it, fresh] = heights.emplace(key, p.y);
        if (!fresh && it->second != p.y) ++torn;
    }
    EXPECT_EQ(torn, 0);
    // Six cells per side need seven grid points per side, 49 in all.
    EXPECT_EQ(heights.size(), 7u * 7u) << "every vertex on a grid point";
    const Engine::Bounds b = sea.ComputeBounds();
    EXPECT_NEAR(b.Size().x, 6.0f, 1e-4f);
    // No vertex may rise or sink by more than the requested swell of 0.05.
    EXPECT_LE(std::max(b.max.y, -b.min.y), 0.05f + 1e-5f);
}

TEST_F(ShippedKinds, BuildingTwiceGivesTheSameMeshes) {
    const std::vector<std::pair<std::string, std::function<Mesh()>>> builders = {
        {"tile", [&] { return Art::BuildTile(kinds.back().tile, Art::Palette::AuroraSea()); }},
        {"hex base", [] { return Art::BuildHexBase(Art::Palette::MistySea()); }},
        {"hex wall", [] { return Art::BuildHexWall(Art::Palette::Fjord()); }},
        {"sea", [] { return Art::BuildSea(Art::Palette::Fjord().sea, {.size = 4, .cells = 4}); }},
        {"drakkar", [] { return Art::BuildDrakkar(); }},
        {"castle", [] { return Art::BuildCastle(); }},
        {"shipyard goods", [] { return Art::BuildShipyard().provisions.front(); }},
    };
    // Runs the builder twice and compares the results, so anything random or carried over from one
    // call to the next would show.
    for (const auto& [name, build] : builders) EXPECT_TRUE(SameMesh(build(), build())) << name;
}

TEST(Art, LocationsCycleThroughThreeDistinctPalettes) {
    const std::string names[] = {"fjord", "misty", "aurora"};
    // In C++ the remainder of a negative number is negative, so 3 is added before the second
    // remainder: -1 gives -1, then 2, hence "aurora", and -3 gives 0, "fjord".
    for (int i = -3; i < 6; ++i) EXPECT_EQ(Art::Palette::ForLocation(i).name, names[((i % 3) + 3) % 3]) << i;
    // Starting b at a + 1 visits the pairs (0,1), (0,2) and (1,2) once and does not compare a
    // palette with itself.
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) {
            EXPECT_NE(PALETTES[a].sea.deep, PALETTES[b].sea.deep);
            EXPECT_NE(PALETTES[a].water, PALETTES[b].water);
            EXPECT_NE(PALETTES[a].grass, PALETTES[b].grass);
        }
}
