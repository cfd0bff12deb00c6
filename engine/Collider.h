#pragma once
// A collision shape on an entity. The shape is given in the entity's local
// frame and follows the entity's world transform, scale included: a tile's
// hexagonal prism turns, lifts and drops with the tile. Ray casts find it on
// its entity's layer (Entity::SetLayer).

#include <optional>

#include "engine/Component.h"
#include "engine/Matrix4.h"
#include "engine/Shapes.h"

namespace Engine {

class PhysicsWorld;

class Collider final : public Component {
public:
    Collider() = default;
    explicit Collider(Shape shape) : shape_(shape) {}
    ~Collider() override;

    const Shape& GetShape() const { return shape_; }
    void SetShape(Shape shape) { shape_ = shape; }
    int Layer() const;

    // The shape's pose now: the entity's local-to-world matrix.
    Matrix4 LocalToWorld() const;
    // Its inverse; nothing while a scale on the way is zero.
    std::optional<Matrix4> WorldToLocal() const;
    // Where the ray enters this collider as it stands now, within maxDistance.
    std::optional<ShapeHit> Intersect(const Ray& ray, float maxDistance = Unlimited) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Shape shape_ = BoxShape{};
    PhysicsWorld* world_ = nullptr;  // while taking part in casts
};

}  // namespace Engine
