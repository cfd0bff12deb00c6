#pragma once
// Ray casts against the colliders of the live scenes.
//
// A collider takes part while it is enabled on an active entity of a live
// scene (from its OnEnable to its OnDisable) and its entity is not being
// destroyed. Every cast reads each collider's pose from its entity's world
// transform at that moment, so tiles that turn or lift are hit where they are
// now. Layers are the entities' layers (0..31); a mask has bit n set for
// layer n.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/Shapes.h"

namespace Engine {

class Collider;

using LayerMask = std::uint32_t;
constexpr LayerMask AllLayers = 0xFFFFFFFFu;
// The mask of a single layer; 0 for a number outside 0..31.
constexpr LayerMask LayerBit(int layer) { return layer >= 0 && layer < 32 ? LayerMask{1} << layer : 0; }

struct RayHit {
    Vec3 point;          // world space
    float distance = 0;  // from the ray's origin, world units
    Vec3 normal;         // of the surface hit, facing the ray's origin
    Collider* collider = nullptr;
};

// The colliders taking part in casts, in the order they were enabled. One per
// runtime; reached through the Physics access points.
class PhysicsWorld {
public:
    PhysicsWorld() = default;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The nearest hit along the ray within maxDistance on the layers of
    // `layers`. Of two hits at the same distance the collider enabled first
    // wins. Nothing for a zero direction or a negative distance.
    std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float maxDistance = Unlimited,
                                  LayerMask layers = AllLayers) const;

    // The collider's side of the bargain: it joins on enable, leaves on disable.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    std::size_t ColliderCount() const { return colliders_.size(); }

private:
    std::vector<Collider*> colliders_;
};

namespace Physics {
std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float maxDistance = Unlimited,
                              LayerMask layers = AllLayers);
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = Unlimited, LayerMask layers = AllLayers);
}  // namespace Physics

}  // namespace Engine
