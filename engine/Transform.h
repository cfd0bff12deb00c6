#pragma once
// An entity's place in the world and in the hierarchy. Local values are
// relative to the parent; world values are derived from the chain of parents
// on demand (our trees are shallow, so nothing is cached).
//
// Children are owned by their parent's entity; a root entity is owned by its
// scene. Re-parenting keeps the world pose unless asked otherwise.

#include <cstddef>
#include <string_view>

#include "engine/Math.h"

namespace Engine {

class Entity;

class Transform {
public:
    explicit Transform(Entity& owner) : entity_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Entity& GetEntity() const { return entity_; }

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position) { localPosition_ = position; }
    void SetLocalRotation(Quat rotation) { localRotation_ = rotation.Normalized(); }
    void SetLocalScale(Vec3 scale) { localScale_ = scale; }

    Vec3 WorldPosition() const;
    Quat WorldRotation() const;
    // The product of the scales up the chain. Exact while every rotated parent
    // is scaled uniformly; with non-uniform scale under rotation the true
    // world shape is sheared and this is the nearest axis-aligned scale.
    Vec3 WorldScale() const;
    void SetWorldPosition(Vec3 position);
    void SetWorldRotation(Quat rotation);

    // World directions of the local axes (+z, +x, +y).
    Vec3 Forward() const { return WorldRotation() * Vec3::Forward(); }
    Vec3 Right() const { return WorldRotation() * Vec3::Right(); }
    Vec3 Up() const { return WorldRotation() * Vec3::Up(); }
    // Turns so that Forward() points at the target, with Up() leaning toward `up`.
    void LookAt(Vec3 target, Vec3 up = Vec3::Up());
    void LookAt(const Transform& target, Vec3 up = Vec3::Up()) { LookAt(target.WorldPosition(), up); }

    // Points go through position, rotation and scale; directions only turn.
    Vec3 PointToWorld(Vec3 local) const;
    Vec3 PointToLocal(Vec3 world) const;
    Vec3 DirectionToWorld(Vec3 local) const { return WorldRotation() * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return WorldRotation().Inverse() * world; }

    Transform* Parent() const { return parent_; }
    // Moves this entity (with its subtree) under `parent`, or to the root of its
    // scene for nullptr. A parent in another scene takes the subtree into that
    // scene. keepWorldPose recomputes the local values so nothing moves on screen;
    // otherwise the local values stay and the world pose follows the new parent.
    // Throws std::invalid_argument when `parent` is this entity or below it.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    bool IsBelow(const Transform& ancestor) const;

    std::size_t ChildCount() const;
    Transform& Child(std::size_t index) const;
    // "Hull" finds the direct child named so; "Hull/Mast/Flag" walks down.
    // Inactive children count. nullptr when nothing matches.
    Transform* FindChild(std::string_view path) const;
    // Position among the parent's children (or the scene's roots); order of
    // creation unless changed. Drawing and UI use it.
    std::size_t IndexAmongSiblings() const;
    void MoveAmongSiblings(std::size_t index);

private:
    Entity& entity_;
    Transform* parent_ = nullptr;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::One();

    friend class Entity;
};

}  // namespace Engine
