/*
 * Finds the nearest collider a ray meets by testing the registered colliders one after another and
 * shortening the search after each hit. The list holds plain pointers in the order of the Add
 * calls, and Remove closes the gap without reordering, since that order settles ties. The free
 * functions forward to the world of the current runtime.
 */
#include "engine/Physics.h"

#include <algorithm>

#include "engine/Collider.h"
#include "engine/Entity.h"
#include "engine/Runtime.h"

namespace Engine {

std::optional<RayHit> PhysicsWorld::CastRay(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) const {
    Ray ray{origin, direction.Normalized()};
    // The negated comparison also turns away a NaN distance, for which >= is false.
    if (ray.direction.SqrLength() == 0 || !(maxDistance >= 0)) return std::nullopt;
    std::optional<RayHit> best;
    float limit = maxDistance;
    for (Collider* collider : colliders_) {
        if (!(layers & LayerBit(collider->Layer()))) continue;
        // Destroyed this frame: gone for the game, though freed only at the end of it.
        if (collider->GetEntity().IsBeingDestroyed()) continue;
        std::optional<ShapeHit> hit = collider->Intersect(ray, limit);
        // Strictly nearer only, so a tie goes to the collider enabled first.
        if (!hit || (best && hit->distance >= best->distance)) continue;
        best = RayHit{hit->point, hit->distance, hit->normal, collider};
        // Later colliders are asked only up to the best hit: after one at 4 in a cast of 10, the
        // limit is 4.
        limit = hit->distance;
    }
    return best;
}

void PhysicsWorld::Add(Collider& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end())
        colliders_.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    auto it = std::find(colliders_.begin(), colliders_.end(), &collider);
    if (it != colliders_.end()) colliders_.erase(it);
}

namespace Physics {
std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    return Runtime::Current().Physics().CastRay(origin, direction, maxDistance, layers);
}
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, LayerMask layers) {
    return CastRay(ray.origin, ray.direction, maxDistance, layers);
}
}  // namespace Physics

}  // namespace Engine
