/*
 * These tests pin down how local and world poses relate in a hierarchy of entities, and how that
 * hierarchy is edited and searched. Entities are made in the active scene or under a parent, given
 * a local pose, and then read back through Transform in world terms. The expected values are small
 * hand-worked poses, mostly quarter and half turns, so the order of scale, rotation and
 * translation shows in the result. Later tests cover reparenting, refused cycles, aiming, name
 * lookup and sibling order.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Entity.h"
#include "engine/Scene.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

// The tolerance absorbs rounding from trigonometry and chained transforms. The label in what tells
// table rows apart when one of them fails.
void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Comparing the angle between the rotations, in degrees, avoids comparing components: q and -q are
// the same rotation although their components differ.
void ExpectSameRotation(Quat actual, Quat expected, const char* what) {
    EXPECT_LT(Quat::Angle(actual, expected), 0.05f) << what;
}

class TransformTest : public TestSupport::EngineFixture {
protected:
    Entity& Make(const char* name, Vec3 position, Quat rotation = Quat::Identity(), Vec3 scale = Vec3::One(),
                 Entity* parent = nullptr) {
        // The parent is linked before the pose is set, so the position, rotation and scale given
        // here are local to it and are not recomputed by a later reparenting.
        Entity& e = parent ? parent->CreateChild(name) : Scenes::Active().CreateEntity(name);
        e.GetTransform().SetLocalPosition(position);
        e.GetTransform().SetLocalRotation(rotation);
        e.GetTransform().SetLocalScale(scale);
        return e;
    }
};

TEST_F(TransformTest, ChildPointsFollowParentRotationScaleAndPosition) {
    const struct {
        const char* name;
        Vec3 parentPosition;
        Quat parentRotation;
        Vec3 parentScale;
        Vec3 childLocal;
        Vec3 expectedWorld;
    } cases[] = {
        // Positive yaw turns +z toward +x; scale applies before the turn.
        {"yaw", {1, 0, 0}, Quat::FromEuler(0, 90, 0), {2, 2, 2}, {0, 0, 1}, {3, 0, 0}},
        // Positive pitch tips +z down toward -y.
        {"pitch", {0, 5, 0}, Quat::FromEuler(90, 0, 0), {1, 1, 1}, {0, 0, 2}, {0, 3, 0}},
        {"non-uniform scale", {0, 0, 0}, Quat::Identity(), {1, 2, 3}, {1, 1, 1}, {1, 2, 3}},
        // The scale is along the parent's own axes, not the world's.
        {"scale then yaw", {0, 0, 0}, Quat::FromEuler(0, 90, 0), {1, 1, 3}, {0, 0, 1}, {3, 0, 0}},
    };
    // In the yaw row, (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by the
    // parent's (1, 0, 0) to reach (3, 0, 0). In the last row the scale of 3 acts on the parent's z
    // before the turn, so it also ends at x = 3; scaling after the turn would leave x at 1.
    for (const auto& c : cases) {
        Entity& parent = Make("P", c.parentPosition, c.parentRotation, c.parentScale);
        Entity& child = Make("C", c.childLocal, Quat::Identity(), Vec3::One(), &parent);
        Transform& t = child.GetTransform();
        ExpectNear(t.WorldPosition(), c.expectedWorld, c.name);
        // PointToWorld on the parent must agree with the child's own world position, and
        // PointToLocal must undo it, so the same row checks both directions.
        ExpectNear(parent.GetTransform().PointToWorld(c.childLocal), c.expectedWorld, c.name);
        ExpectNear(parent.GetTransform().PointToLocal(c.expectedWorld), c.childLocal, c.name);
        // Setting the world position back gives the same local one.
        t.SetWorldPosition(c.expectedWorld);
        ExpectNear(t.LocalPosition(), c.childLocal, c.name);
    }
}

TEST_F(TransformTest, ThreeLevelsComposeRotationScaleAndAxes) {
    // The child's scale of 0.5 cancels the parent's 2, giving a world scale of 1, and the two 90
    // degree yaws add up to 180.
    Entity& parent = Make("P", {1, 0, 0}, Quat::FromEuler(0, 90, 0), {2, 2, 2});
    Entity& child = Make("C", {0, 0, 1}, Quat::FromEuler(0, 90, 0), {0.5f, 0.5f, 0.5f}, &parent);
    Entity& grandchild = Make("G", {1, 0, 0}, Quat::Identity(), Vec3::One(), &child);
    const Transform& c = child.GetTransform();

    ExpectNear(c.WorldPosition(), {3, 0, 0}, "child position");
    ExpectSameRotation(c.WorldRotation(), Quat::FromEuler(0, 180, 0), "child rotation");
    ExpectNear(c.WorldScale(), {1, 1, 1}, "child scale");
    ExpectNear(c.Forward(), {0, 0, -1}, "forward");
    ExpectNear(c.Right(), {-1, 0, 0}, "right");
    ExpectNear(c.Up(), {0, 1, 0}, "up");
    // Directions only turn; scale and position leave them alone.
    ExpectNear(c.DirectionToWorld({1, 0, 0}), {-1, 0, 0}, "direction to world");
    ExpectNear(c.DirectionToLocal({0, 0, -1}), {0, 0, 1}, "direction to local");
    // The local (1, 0, 0) keeps its length at world scale 1, the half turn makes it (-1, 0, 0),
    // and the child's (3, 0, 0) brings it to (2, 0, 0).
    ExpectNear(grandchild.GetTransform().WorldPosition(), {2, 0, 0}, "grandchild position");

    // Setting a world rotation under a turned parent stores the difference.
    grandchild.GetTransform().SetWorldRotation(Quat::Identity());
    // The parent is turned by 180 degrees, so the local rotation has to be another half turn for
    // the two to cancel out.
    ExpectSameRotation(grandchild.GetTransform().LocalRotation(), Quat::FromEuler(0, 180, 0), "local rotation");
    ExpectSameRotation(grandchild.GetTransform().WorldRotation(), Quat::Identity(), "world rotation");
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    Entity& p = Make("P", {1, 0, 0}, Quat::FromEuler(0, 90, 0), {2, 2, 2});
    Entity& q = Make("Q", {0, 0, 5}, Quat::FromEuler(0, -90, 0), {0.5f, 0.5f, 0.5f});
    Entity& e = Make("E", {0, 0, 1}, Quat::Identity(), Vec3::One(), &p);
    Transform& t = e.GetTransform();
    // This is E's pose under P: (0, 0, 1) doubled, turned toward +x and shifted by 1. It is
    // written out instead of read from t, so an error in the first placement can't hide in the
    // comparison.
    const Vec3 worldPosition{3, 0, 0};
    const Quat worldRotation = Quat::FromEuler(0, 90, 0);

    t.SetParent(&q.GetTransform());
    EXPECT_EQ(t.Parent(), &q.GetTransform());
    EXPECT_EQ(e.Parent(), &q);
    ExpectNear(t.WorldPosition(), worldPosition, "under Q: position");
    ExpectSameRotation(t.WorldRotation(), worldRotation, "under Q: rotation");
    ExpectNear(t.WorldScale(), {2, 2, 2}, "under Q: scale");
    // Q halves its children, so keeping a world scale of 2 takes a local scale of 2 / 0.5 = 4.
    ExpectNear(t.LocalScale(), {4, 4, 4}, "under Q: local scale");

    t.SetParent(nullptr);
    EXPECT_EQ(t.Parent(), nullptr);
    // With no parent, local and world values are the same, so the kept world pose can be read from
    // the local fields.
    ExpectNear(t.LocalPosition(), worldPosition, "root: position");
    ExpectSameRotation(t.LocalRotation(), worldRotation, "root: rotation");
    ExpectNear(t.LocalScale(), {2, 2, 2}, "root: scale");

    // Without keeping the pose, the local values stay and the world follows.
    t.SetLocalPosition({0, 0, 1});
    t.SetLocalScale(Vec3::One());
    t.SetParent(&q.GetTransform(), false);
    ExpectNear(t.LocalPosition(), {0, 0, 1}, "kept local");
    // Q scales (0, 0, 1) to (0, 0, 0.5), its -90 degree yaw turns that to (-0.5, 0, 0), and its
    // position adds 5 on z.
    ExpectNear(t.WorldPosition(), {-0.5f, 0, 5}, "world from local");
    // Both child lists must follow the moves: Q holds E once, even though E joined it twice, and P
    // no longer lists it.
    EXPECT_EQ(q.GetTransform().ChildCount(), 1u);
    EXPECT_EQ(p.GetTransform().ChildCount(), 0u);
}

TEST_F(TransformTest, ParentingUnderItselfOrADescendantIsRefused) {
    Entity& a = Make("A", {});
    Entity& b = Make("B", {}, Quat::Identity(), Vec3::One(), &a);
    // Either link would close a loop in the parent chain, and a walk up to the root would then
    // never end.
    EXPECT_THROW(a.GetTransform().SetParent(&a.GetTransform()), std::invalid_argument);
    EXPECT_THROW(a.GetTransform().SetParent(&b.GetTransform()), std::invalid_argument);
    // The refused calls must leave the earlier links as they were, not half changed.
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(a.Parent(), nullptr);
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTarget) {
    Entity& camera = Make("Camera", {0, 10, -10});
    camera.GetTransform().LookAt(Vec3{0, 0, 0});
    ExpectNear(camera.GetTransform().Forward(), Vec3{0, -1, 1}.Normalized(), "forward");
    EXPECT_NEAR(camera.GetTransform().Right().y, 0.0f, 1e-4f);  // no roll
    EXPECT_GT(camera.GetTransform().Up().y, 0.0f);
    Vec3 pitchYawRoll = camera.GetTransform().WorldRotation().ToEuler();
    // The target is 10 below and 10 ahead, so the camera tips down by 45 degrees, which is
    // positive pitch here.
    EXPECT_NEAR(pitchYawRoll.x, 45.0f, 1e-3f);

    // Under a turned parent it still looks at the world point.
    Entity& rig = Make("Rig", {5, 0, 0}, Quat::FromEuler(0, 90, 0));
    Entity& eye = Make("Eye", {0, 0, 1}, Quat::Identity(), Vec3::One(), &rig);
    Entity& target = Make("Target", {6, 0, 5});
    eye.GetTransform().LookAt(target.GetTransform());
    // The rig's yaw places the eye at (6, 0, 0), straight behind the target at (6, 0, 5), so the
    // world direction is +z even though the rig itself faces +x.
    ExpectNear(eye.GetTransform().Forward(), {0, 0, 1}, "forward under a parent");
}

TEST_F(TransformTest, ChildrenAreFoundByNameAndPath) {
    Entity& ship = Make("Ship", {});
    Entity& hull = ship.CreateChild("Hull");
    Entity& mast = hull.CreateChild("Mast");
    Entity& flag = mast.CreateChild("Flag");
    Entity& sail = ship.CreateChild("Sail");
    flag.SetActive(false);

    EXPECT_EQ(ship.FindChild("Hull"), &hull);
    EXPECT_EQ(ship.FindChild("Hull/Mast/Flag"), &flag);  // inactive ones count
    EXPECT_EQ(ship.FindChild("Mast"), nullptr);           // only direct children by plain name
    EXPECT_EQ(ship.FindChild("Hull/Sail"), nullptr);
    EXPECT_EQ(ship.FindChild(""), nullptr);
    EXPECT_EQ(Scenes::Active().Find("Ship/Hull/Mast"), &mast);
    EXPECT_EQ(Scenes::Active().Find("Ship"), &ship);

    // Siblings are indexed in creation order, so Sail starts at 1 after Hull. Moving it to 0
    // shifts Hull to 1 instead of replacing it.
    EXPECT_EQ(sail.GetTransform().IndexAmongSiblings(), 1u);
    sail.GetTransform().MoveAmongSiblings(0);
    EXPECT_EQ(&ship.GetTransform().Child(0).GetEntity(), &sail);
    EXPECT_EQ(hull.GetTransform().IndexAmongSiblings(), 1u);
}

}  // namespace
