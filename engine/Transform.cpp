/*
 * Holds an entity's pose relative to its parent and derives world values by walking up the parents
 * on each call, so nothing cached can go stale. World setters convert into the parent's space and
 * store only local values. SetParent also moves the entity between owner lists and scenes and
 * tells the lifecycle, which makes its order of steps matter. Child lookup and sibling order work
 * on the entities' own lists.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/Entity.h"
#include "engine/Lifecycle.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace Engine {

namespace {
// Component-wise division that maps a zero scale to zero instead of infinity:
// a point cannot be recovered from a flattened axis, and 0 is the least
// surprising answer.
Vec3 DivideScale(Vec3 v, Vec3 s) {
    return {s.x != 0 ? v.x / s.x : 0.0f, s.y != 0 ? v.y / s.y : 0.0f, s.z != 0 ? v.z / s.z : 0.0f};
}
}  // namespace

Vec3 Transform::PointToWorld(Vec3 local) const {
    // Scale, then rotation, then position: with scale 2, no rotation and position (5, 0, 0), local
    // (1, 0, 0) becomes (7, 0, 0).
    Vec3 inParent = localPosition_ + localRotation_ * Vec3::Scale(localScale_, local);
    return parent_ ? parent_->PointToWorld(inParent) : inParent;
}

Vec3 Transform::PointToLocal(Vec3 world) const {
    // The recursion undoes the outermost ancestor first, then each level undoes its own position,
    // rotation and scale, the reverse of PointToWorld.
    Vec3 inParent = parent_ ? parent_->PointToLocal(world) : world;
    return DivideScale(localRotation_.Inverse() * (inParent - localPosition_), localScale_);
}

Vec3 Transform::WorldPosition() const { return parent_ ? parent_->PointToWorld(localPosition_) : localPosition_; }

Quat Transform::WorldRotation() const {
    // Normalized at each level so rounding errors do not build up along a deep chain.
    return parent_ ? (parent_->WorldRotation() * localRotation_).Normalized() : localRotation_;
}

Vec3 Transform::WorldScale() const {
    // A plain component-wise product: rotations between the levels are not taken into account.
    return parent_ ? Vec3::Scale(parent_->WorldScale(), localScale_) : localScale_;
}

void Transform::SetWorldPosition(Vec3 position) {
    localPosition_ = parent_ ? parent_->PointToLocal(position) : position;
}

void Transform::SetWorldRotation(Quat rotation) {
    Quat r = rotation.Normalized();
    localRotation_ = parent_ ? (parent_->WorldRotation().Inverse() * r).Normalized() : r;
}

void Transform::LookAt(Vec3 target, Vec3 up) {
    Vec3 direction = target - WorldPosition();
    // Looking at one's own position has no direction: keep the rotation.
    if (direction.SqrLength() < 1e-12f) return;
    SetWorldRotation(Quat::LookAlong(direction, up));
}

bool Transform::IsBelow(const Transform& ancestor) const {
    for (const Transform* t = parent_; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    // IsBelow starts at the parent and so does not count a transform as below itself, hence the
    // separate test. A cycle would make the walks up the parents endless.
    if (parent == this || (parent && parent->IsBelow(*this)))
        throw std::invalid_argument("Transform::SetParent: \"" + entity_.Name() +
                                    "\" cannot be put under itself or its own child");
    Scene& from = entity_.GetScene();
    // Without a new parent the entity becomes a root of the scene it is already in.
    Scene& to = parent ? parent->entity_.GetScene() : from;
    if (parent == parent_ && &from == &to) return;

    // The pose and the active state depend on the parent, so they are read before it changes.
    Vec3 worldPosition = WorldPosition();
    Quat worldRotation = WorldRotation();
    Vec3 worldScale = WorldScale();
    bool wasActive = entity_.ActiveInHierarchy();

    // Between the two lists `self` is what owns the entity. OwnerList is asked for only after the
    // parent and scene are updated, so that it yields the new list.
    std::unique_ptr<Entity> self = entity_.DetachFromOwner();
    parent_ = parent;
    if (&to != &from) entity_.SetSceneInTree(to);
    entity_.OwnerList().push_back(std::move(self));

    if (keepWorldPose) {
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. An axis the parent
        // flattens to 0 gets 0.
        localScale_ = parent_ ? DivideScale(worldScale, parent_->WorldScale()) : worldScale;
        SetWorldRotation(worldRotation);
        SetWorldPosition(worldPosition);
    }

    Lifecycle& lifecycle = from.GetRuntime().Components();
    // Moving under an inactive parent, or out from one, can change the active state without any
    // change to the entity's own settings.
    if (wasActive != entity_.ActiveInHierarchy()) lifecycle.RefreshTree(entity_);
    // Unborn components moved into a live scene may go live now.
    if (&to != &from) lifecycle.BringToLife();
}

std::size_t Transform::ChildCount() const { return entity_.children_.size(); }

Transform& Transform::Child(std::size_t index) const { return entity_.children_.at(index)->transform_; }

Transform* Transform::FindChild(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        // Without a slash this takes the whole rest. For "A/B" the first round looks for "A" and
        // leaves "B".
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : at->entity_.children_)
            if (child->Name() == name) {
                next = &child->transform_;
                // The first child of that name wins; a later namesake is not tried even if the
                // rest of the path fails.
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path finds nothing, not this transform itself.
    return at == this ? nullptr : const_cast<Transform*>(at);
}

std::size_t Transform::IndexAmongSiblings() const {
    const auto& list = entity_.OwnerList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &entity_) return i;
    return 0;
}

void Transform::MoveAmongSiblings(std::size_t index) {
    auto& list = entity_.OwnerList();
    std::size_t from = IndexAmongSiblings();
    // An index past the end means last place. The list holds at least this entity, so the
    // subtraction cannot wrap.
    std::size_t to = std::min(index, list.size() - 1);
    // Rotating shifts the entities in between by one and keeps their order: moving A to index 2 in
    // A B C D gives B C A D.
    if (from < to) std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
    else if (to < from) std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
}

}  // namespace Engine
