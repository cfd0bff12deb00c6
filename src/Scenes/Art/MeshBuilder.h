#pragma once
// Shapes for procedural art, written onto an Engine::Mesh.
//
// Every face is given with the direction it should look toward ("facing"):
// the builder orders the corners so that the front face is the one seen from
// there, whatever order the art code listed them in. Art code then never has
// to think about winding, and a face whose corners collapse to a sliver with no
// area is dropped, so no mesh ever carries a normal of zero length.

#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Mesh.h"

namespace Orvik::Scenes::Art {

class MeshBuilder {
public:
    explicit MeshBuilder(Engine::Mesh& mesh) : mesh_(mesh) {}

    Engine::Mesh& Target() { return mesh_; }

    // One flat triangle whose front looks toward `facing`.
    void Triangle(Engine::Vec3 a, Engine::Vec3 b, Engine::Vec3 c, Engine::Color color, Engine::Vec3 facing);
    // A quad a-b-c-d around its rim, as the triangles a-b-c and a-c-d (a bent
    // quad shows as two facets).
    void Quad(Engine::Vec3 a, Engine::Vec3 b, Engine::Vec3 c, Engine::Vec3 d, Engine::Color color,
              Engine::Vec3 facing);
    // A thin sheet seen from both sides (sails, flags): the back face sits a
    // hair behind the front one, so a renderer that draws both never flickers.
    void TwoSidedQuad(Engine::Vec3 a, Engine::Vec3 b, Engine::Vec3 c, Engine::Vec3 d, Engine::Color front,
                      Engine::Color back, Engine::Vec3 facing);
    void TwoSidedTriangle(Engine::Vec3 a, Engine::Vec3 b, Engine::Vec3 c, Engine::Color front, Engine::Color back,
                          Engine::Vec3 facing);

    // An axis-aligned box; `bottom` false leaves the face that rests on the ground out.
    void Box(Engine::Vec3 min, Engine::Vec3 max, Engine::Color sides, Engine::Color top, bool bottom = false);

    // An upright prism, frustum or cone on `base`: `sides` corners, the first at
    // `startDegrees` (clockwise from +z, as yaw), radii at the bottom and the
    // top. A top radius of zero makes a cone; `bottomCap` closes the underside.
    void Prism(Engine::Vec3 base, int sides, float bottomRadius, float topRadius, float height, Engine::Color side,
               Engine::Color top, float startDegrees = 0, bool bottomCap = false);
    // A flat polygon disc around `center` looking toward `normal`.
    void Disc(Engine::Vec3 center, Engine::Vec3 normal, float radius, int sides, Engine::Color color,
              float startDegrees = 0);
    // A square tube along a path that lies in a plane containing `across`
    // (its square's width runs along `across`); half widths per path point.
    void Tube(const std::vector<Engine::Vec3>& path, const std::vector<float>& halfWidths, Engine::Vec3 across,
              Engine::Color color);

private:
    Engine::Mesh& mesh_;
};

// Small deterministic variations for the faceted look: the same point always
// gets the same value, so building a mesh twice gives the same bytes.
std::uint32_t HashPoint(Engine::Vec3 p, std::uint32_t salt = 0);
// A value in [0, 1) for a point.
float Noise01(Engine::Vec3 p, std::uint32_t salt = 0);
// The colour made lighter or darker by up to `amount` (0.05 = five per cent),
// picked by the point.
Engine::Color Vary(Engine::Color color, float amount, Engine::Vec3 p, std::uint32_t salt = 0);

// The direction of a yaw in the board plane: 0 faces +z, 90 faces +x.
Engine::Vec3 YawDirection(float degrees);

}  // namespace Orvik::Scenes::Art
