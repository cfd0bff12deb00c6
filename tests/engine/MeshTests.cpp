#include <gtest/gtest.h>

#include "engine/Mesh.h"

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
