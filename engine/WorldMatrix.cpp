/*
 * Multiplies poses up the parent chain into a local-to-world matrix, and inverse poses into the
 * world-to-local one.
 */
#include "engine/WorldMatrix.h"

namespace Engine {

Matrix4 LocalToWorldMatrix(const Transform& transform) {
    Matrix4 m = Matrix4::Pose(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
    // Parents go on the left, so a point takes the local pose first and the root's last.
    for (const Transform* p = transform.Parent(); p; p = p->Parent())
        m = Matrix4::Pose(p->LocalPosition(), p->LocalRotation(), p->LocalScale()) * m;
    return m;
}

std::optional<Matrix4> WorldToLocalMatrix(const Transform& transform) {
    std::optional<Matrix4> m;
    for (const Transform* t = &transform; t; t = t->Parent()) {
        std::optional<Matrix4> step = Matrix4::InversePose(t->LocalPosition(), t->LocalRotation(), t->LocalScale());
        if (!step) return std::nullopt;
        // The parent's inverse applies first: world -> parent -> local.
        m = m ? *m * *step : *step;
    }
    return m;
}

}  // namespace Engine
