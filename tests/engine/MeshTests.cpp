#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Mesh.h"
#include "support/MathExpect.h"

using namespace Engine;

TEST(Mesh, FlatTriangleNormalFacesTheViewerOfAClockwiseFace) {
    Mesh m;
    // Seen from above (looking down -y), x right and z up the screen: this runs clockwise.
    m.AddFlatTriangle({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, Color::White());
    ASSERT_EQ(m.TriangleCount(), 1u);
    EXPECT_NEAR(m.normals[0].y, 1.0f, 1e-6f);
}

TEST(Mesh, AppendMovesTurnsScalesAndOffsetsIndices) {
    Mesh part;
    part.AddFlatQuad({0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, Color::Hex(0xFF0000));
    Mesh whole;
    whole.Append(part);
    whole.Append(part, {10, 0, 0}, Quat::FromEuler(0, 90, 0), {2, 2, 2});
    EXPECT_EQ(whole.VertexCount(), 8u);
    EXPECT_EQ(whole.indices[6], 4u);
    // (0,0,1) scaled by 2, yawed 90 degrees -> (2,0,0), then moved by +10 in x.
    EXPECT_NEAR(whole.positions[5].x, 12.0f, 1e-5f);
    EXPECT_NEAR(whole.positions[5].z, 0.0f, 1e-5f);
    Bounds b = whole.ComputeBounds();
    EXPECT_NEAR(b.max.x, 12.0f, 1e-5f);
    EXPECT_NEAR(b.min.z, -2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(whole.colors[7].r, 1.0f);
}

TEST(Mesh, FlatNormalsGiveEveryFaceItsOwnVertices) {
    // Two faces of a roof sharing the ridge: four vertices, two triangles.
    Mesh roof;
    Color c = Color::Hex(0x884422);
    roof.AddVertex({0, 0, 0}, {}, c);
    roof.AddVertex({0, 1, 1}, {}, c);
    roof.AddVertex({1, 1, 1}, {}, c);
    roof.AddVertex({0, 0, 2}, {}, Color::White());
    roof.AddTriangle(0, 1, 2);
    roof.AddTriangle(1, 3, 2);
    roof.ComputeFlatNormals();
    ASSERT_EQ(roof.VertexCount(), 6u);
    EXPECT_TRUE(roof.IsWellFormed());
    Vec3 front = Vec3(0, 1, -1).Normalized(), back = Vec3(0, 1, 1).Normalized();
    for (int i = 0; i < 3; ++i) TestSupport::ExpectNear(roof.normals[i], front);
    for (int i = 3; i < 6; ++i) TestSupport::ExpectNear(roof.normals[i], back);
    EXPECT_EQ(roof.colors[4], Color::White());  // colours travel with their corners
}

TEST(Mesh, SmoothNormalsAverageAcrossAColourSeam) {
    // The same roof built of two flat faces with separate vertices.
    Mesh roof;
    roof.AddFlatTriangle({0, 0, 0}, {0, 1, 1}, {1, 1, 1}, Color::Hex(0xFF0000));
    roof.AddFlatTriangle({0, 1, 1}, {0, 0, 2}, {1, 1, 1}, Color::Hex(0x0000FF));
    roof.ComputeSmoothNormals();
    // On the ridge both faces meet and the normal points straight up...
    TestSupport::ExpectNear(roof.normals[1], {0, 1, 0});
    TestSupport::ExpectNear(roof.normals[3], {0, 1, 0});
    // ...while a corner only one face touches keeps that face's normal.
    TestSupport::ExpectNear(roof.normals[0], Vec3(0, 1, -1).Normalized());
    EXPECT_EQ(roof.colors[3], Color::Hex(0x0000FF));
}

TEST(Mesh, DegenerateFacesGetAnUpNormalRatherThanZero) {
    Mesh sliver;
    sliver.AddVertex({0, 0, 0}, {}, Color::White());
    sliver.AddVertex({1, 0, 0}, {}, Color::White());
    sliver.AddVertex({2, 0, 0}, {}, Color::White());
    sliver.AddTriangle(0, 1, 2);
    for (void (Mesh::*compute)() : {&Mesh::ComputeSmoothNormals, &Mesh::ComputeFlatNormals}) {
        Mesh m = sliver;
        (m.*compute)();
        for (Vec3 n : m.normals) TestSupport::ExpectNear(n, {0, 1, 0});
    }
}

TEST(Mesh, WellFormedChecksWhatTheGpuWouldReadPast) {
    Mesh good;
    good.AddFlatQuad({0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, Color::White());
    ASSERT_TRUE(good.IsWellFormed());
    struct Case {
        const char* name;
        void (*breakIt)(Mesh&);
    };
    const Case cases[] = {
        {"index past the vertices", [](Mesh& m) { m.indices[2] = 4; }},
        {"half a triangle", [](Mesh& m) { m.indices.pop_back(); }},
        {"a normal missing", [](Mesh& m) { m.normals.pop_back(); }},
        {"a colour missing", [](Mesh& m) { m.colors.pop_back(); }},
        {"uvs for some vertices only", [](Mesh& m) { m.uvs.resize(2); }},
    };
    for (const Case& c : cases) {
        Mesh m = good;
        c.breakIt(m);
        EXPECT_FALSE(m.IsWellFormed()) << c.name;
    }
    Mesh past = good;
    past.indices[0] = 99;
    EXPECT_THROW(past.ComputeSmoothNormals(), std::out_of_range);
    EXPECT_THROW(past.ComputeFlatNormals(), std::out_of_range);
}
