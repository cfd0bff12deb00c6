#include "engine/Collider.h"

#include <cmath>
#include <variant>

#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/WorldMatrix.h"

namespace Engine {

// A collider freed without its OnDisable (a runtime torn down in haste) must
// not stay behind in the world's list.
Collider::~Collider() {
    if (world_) world_->Remove(*this);
}

int Collider::Layer() const { return GetEntity().Layer(); }

Matrix4 Collider::LocalToWorld() const { return LocalToWorldMatrix(GetTransform()); }

std::optional<Matrix4> Collider::WorldToLocal() const { return WorldToLocalMatrix(GetTransform()); }

namespace {

// How far the shape reaches from its entity's origin, in local units.
float LocalReach(const Shape& shape) {
    struct Reach {
        float operator()(const HexPrismShape& s) const {
            return s.center.Length() + std::sqrt(s.radius * s.radius + s.height * s.height * 0.25f);
        }
        float operator()(const BoxShape& s) const { return s.center.Length() + s.size.Length() * 0.5f; }
        float operator()(const SphereShape& s) const { return s.center.Length() + std::fabs(s.radius); }
    };
    return std::visit(Reach{}, shape);
}

}  // namespace

std::optional<ShapeHit> Collider::Intersect(const Ray& ray, float maxDistance) const {
    // Most casts pass far from most colliders (a trace over one tile of a
    // board): a bounding sphere around the entity's origin turns those away
    // before any matrix is built. Each pose stretches lengths by at most its
    // largest scale, so the product of those bounds the whole chain.
    const Transform& transform = GetTransform();
    float stretch = 1;
    for (const Transform* t = &transform; t; t = t->Parent()) {
        Vec3 s = t->LocalScale();
        stretch *= std::fmax(std::fabs(s.x), std::fmax(std::fabs(s.y), std::fabs(s.z)));
    }
    float reach = LocalReach(shape_) * stretch;
    Vec3 direction = ray.direction.Normalized();
    Vec3 toCentre = transform.WorldPosition() - ray.origin;
    float along = std::fmax(Vec3::Dot(toCentre, direction), 0.0f);
    if (along > maxDistance) along = maxDistance;
    if ((toCentre - direction * along).SqrLength() > reach * reach * 1.0001f + 1e-6f) return std::nullopt;

    std::optional<Matrix4> worldToLocal = WorldToLocal();
    if (!worldToLocal) return std::nullopt;
    return IntersectRayLocal(shape_, *worldToLocal, ray, maxDistance);
}

void Collider::OnEnable() {
    world_ = &GetEntity().GetScene().GetRuntime().Physics();
    world_->Add(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
    world_ = nullptr;
}

}  // namespace Engine
