/*
 * Checks what a frame leaves in the engine's render list. The fixture's tests build entities in
 * the active scene, run frames through the headless engine and read back the meshes, lines,
 * trails, camera, light and backdrop found there. Running a frame and reading its list are one
 * step in Frame(), so a second look at the same frame goes through headless.LastRenderList()
 * instead. The tests outside the fixture use a lone component to check how it stores its values
 * and which it refuses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Backdrop.h"
#include "engine/Camera.h"
#include "engine/Entity.h"
#include "engine/Light.h"
#include "engine/LineView.h"
#include "engine/Log.h"
#include "engine/MeshView.h"
#include "engine/RenderList.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/TrailView.h"
#include "engine/WorldMatrix.h"
#include "support/EngineFixture.h"
#include "support/MathExpect.h"

using namespace Engine;
using TestSupport::ExpectNear;

namespace {

// Builds a new mesh on each call, so views that must share one mesh need a single call whose
// result is handed to both.
MeshRef Triangle() {
    auto mesh = std::make_shared<Mesh>();
    mesh->AddFlatTriangle({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, Color::White());
    return mesh;
}

// Compares element by element with an absolute tolerance, since composed rotations and scales pick
// up rounding. EXPECT rather than ASSERT lets one run report all the elements that differ.
void ExpectMatrixNear(const Matrix4& actual, const Matrix4& expected) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual.m[i], expected.m[i], 1e-4f) << "element " << i;
}

class RenderTest : public TestSupport::EngineFixture {
protected:
    // Advances the game by one frame on each call. Calling it twice to read two fields would
    // compare two different frames.
    const RenderList& Frame() {
        headless.RunFrames(1);
        return headless.LastRenderList();
    }

    // Runs a frame itself, so changes made just before the call show in the result. Names keep the
    // list's order, which is what lets callers check creation order as well as membership.
    std::vector<std::string> DrawnMeshes() {
        std::vector<std::string> names;
        for (const MeshDraw& draw : Frame().meshes) names.push_back(draw.view->GetEntity().Name());
        return names;
    }

    // Without a parent the entity becomes a root of the active scene. The returned reference
    // belongs to the scene, so it must not be used once the entity is destroyed.
    Entity& MeshEntity(const std::string& name, Entity* parent = nullptr) {
        Entity& e = parent ? parent->CreateChild(name) : Scenes::Active().CreateEntity(name);
        e.Add<MeshView>(Triangle());
        return e;
    }
};

}  // namespace

TEST_F(RenderTest, ListsExactlyTheSwitchedOnViewsInCreationOrder) {
    Entity& board = MeshEntity("Board");
    Entity& tile = MeshEntity("Tile", &board);
    Entity& hidden = MeshEntity("Hidden");
    hidden.SetActive(false);
    Entity& disabled = MeshEntity("Disabled");
    disabled.Get<MeshView>()->SetEnabled(false);
    Scenes::Active().CreateEntity("Empty").Add<MeshView>();  // no mesh: nothing to draw
    Entity& ship = MeshEntity("Ship");
    // The three left out each fail for a different reason: an inactive entity, a disabled view and
    // a view without a mesh.
    EXPECT_EQ(DrawnMeshes(), (std::vector<std::string>{"Board", "Tile", "Ship"}));

    // Deactivating a parent hides its children; switching back on restores
    // the creation order rather than appending at the end.
    board.SetActive(false);
    EXPECT_EQ(DrawnMeshes(), (std::vector<std::string>{"Ship"}));
    board.SetActive(true);
    hidden.SetActive(true);
    disabled.Get<MeshView>()->SetEnabled(true);
    // "Empty" was created between "Disabled" and "Ship" and is still absent, because being
    // switched on does not make up for having no mesh.
    EXPECT_EQ(DrawnMeshes(), (std::vector<std::string>{"Board", "Tile", "Hidden", "Disabled", "Ship"}));

    // Destroyed: gone from the frame it was destroyed in.
    tile.Destroy();
    ship.Destroy();
    EXPECT_EQ(DrawnMeshes(), (std::vector<std::string>{"Board", "Hidden", "Disabled"}));
}

TEST_F(RenderTest, MeshDrawsCarryTheWorldMatrixAfterReparenting) {
    Entity& board = Scenes::Active().CreateEntity("Board");
    board.GetTransform().SetLocalPosition({5, 0, 0});
    board.GetTransform().SetLocalRotation(Quat::FromEuler(0, 90, 0));
    // With the board moved, turned and scaled, keeping the pose takes real work: the mast's offset
    // from the board, (-4, 2, 3), has to be turned back and halved, which makes its local height
    // 1. A parent at the origin would let a plain copy of the local values pass.
    board.GetTransform().SetLocalScale({2, 2, 2});
    Entity& mast = MeshEntity("Mast");
    mast.GetTransform().SetLocalPosition({1, 2, 3});
    Matrix4 before = LocalToWorldMatrix(mast.GetTransform());

    // Re-parenting keeps the world pose, so the drawn matrix stays put...
    mast.GetTransform().SetParent(&board.GetTransform());
    // Stops the test here if the count is wrong, since the next line reads element 0.
    ASSERT_EQ(Frame().meshes.size(), 1u);
    ExpectMatrixNear(headless.LastRenderList().meshes[0].world, before);

    // ...and from then on the mast moves with the board.
    board.GetTransform().SetLocalPosition({-5, 1, 0});
    // The board went from (5, 0, 0) to (-5, 1, 0), a shift of (-10, 1, 0), so the mast goes from
    // (1, 2, 3) to (-9, 3, 3) without its own transform being touched.
    const RenderList& list = Frame();
    ExpectMatrixNear(list.meshes[0].world, LocalToWorldMatrix(mast.GetTransform()));
    // A second route to the same answer: the mesh's origin pushed through the drawn matrix must
    // land on the position the transform reports.
    ExpectNear(list.meshes[0].world.TransformPoint({0, 0, 0}), mast.GetTransform().WorldPosition());
}

TEST_F(RenderTest, VectorPropertiesBelongToEachView) {
    MeshRef shared = Triangle();
    Entity& plume = Scenes::Active().CreateEntity("Plume");
    // Both views get the same mesh and material kind, so a property stored with either of those
    // would leak from one view to the other.
    auto& first = plume.Add<MeshView>(shared, MaterialKind::Water);
    auto& second = Scenes::Active().CreateEntity("Other plume").Add<MeshView>(shared, MaterialKind::Water);

    first.SetVectorProperty("_StartPosition", {1, 2, 3, 0});
    first.SetVectorProperty("_StartPosition", {4, 5, 6, 0});  // rewrites, never duplicates
    second.SetVectorProperty("_StartPosition", {7, 8, 9, 0});
    second.SetVectorProperty("_Foam", {1, 1, 1, 1});
    EXPECT_EQ(first.GetVectorProperty("_StartPosition"), (Vec4{4, 5, 6, 0}));
    // A property never set on this view reads as absent, not as a zero vector, even though the
    // other view has one of that name.
    EXPECT_FALSE(first.GetVectorProperty("_Foam"));

    const RenderList& list = Frame();
    ASSERT_EQ(list.meshes.size(), 2u);
    EXPECT_EQ(list.meshes[0].mesh, list.meshes[1].mesh);
    // Two writes to one name leave one entry. Two entries would leave it to the reader which value
    // counts.
    ASSERT_EQ(list.meshes[0].properties.size(), 1u);
    EXPECT_EQ(list.meshes[0].properties[0].value, (Vec4{4, 5, 6, 0}));
    ASSERT_EQ(list.meshes[1].properties.size(), 2u);
    // Entry 0 is "_StartPosition" because it was set before "_Foam"; the list is read by position
    // here, so the order of first setting matters.
    EXPECT_EQ(list.meshes[1].properties[0].value, (Vec4{7, 8, 9, 0}));
    EXPECT_EQ(list.meshes[1].material, MaterialKind::Water);
}

TEST_F(RenderTest, MeshDrawsCarryTintTextureAndMaterial) {
    MeshView& view = *MeshEntity("Banner").Get<MeshView>();
    view.SetTint(Color::Hex(0x336699));
    view.SetTexture("banner_icon");
    view.SetMaterial(MaterialKind::Unlit);
    // The reference points into the list, so no further frame is run before the checks below. at()
    // turns an empty list into an exception instead of an invalid read.
    const MeshDraw& draw = Frame().meshes.at(0);
    EXPECT_EQ(draw.tint, Color::Hex(0x336699));
    EXPECT_EQ(draw.texture, "banner_icon");
    EXPECT_EQ(draw.material, MaterialKind::Unlit);
}

TEST_F(RenderTest, AMalformedMeshIsRefusedAndNotDrawn) {
    auto broken = std::make_shared<Mesh>(*Triangle());
    broken->indices.back() = 7;  // past the three vertices
    // Announced before the view is added, because the refusal is logged during Add; the capture on
    // the next line has to exist by then too.
    logWatch.Expect("is not well formed");
    LogCapture log;
    auto& view = Scenes::Active().CreateEntity("Broken").Add<MeshView>(broken);
    // The view itself is still created, only without its mesh, and so it drops out of the list
    // like any view that has none.
    EXPECT_FALSE(view.GetMesh());
    EXPECT_TRUE(log.Contains("not well formed"));
    EXPECT_TRUE(Frame().meshes.empty());
}

TEST_F(RenderTest, CameraAndLightComeFromTheirComponents) {
    // Nothing set up: no picture, and lit meshes show their plain colours.
    EXPECT_FALSE(Frame().camera);
    EXPECT_FALSE(headless.LastRenderList().light);
    EXPECT_EQ(headless.LastRenderList().ambient, Color::White());

    Entity& rig = Scenes::Active().CreateEntity("Camera");
    rig.GetTransform().SetLocalPosition({0, 10, -5});
    rig.GetTransform().SetLocalRotation(Quat::FromEuler(60, 0, 0));
    Camera& camera = rig.Add<Camera>();
    Entity& sun = Scenes::Active().CreateEntity("Sun");
    // A quarter turn about x swings the forward axis from +z to -y, which is the (0, -1, 0)
    // expected of the light's direction below.
    sun.GetTransform().SetLocalRotation(Quat::FromEuler(90, 0, 0));  // straight down
    Light& light = sun.Add<Light>();
    light.SetColor(Color::Hex(0xFFEECC));
    light.SetIntensity(0.8f);
    light.SetAmbient(Color(0.3f, 0.3f, 0.4f));
    // Black ambient makes a wrong pick visible: if the last light won, or the ambients were added
    // up by overwriting, the final check would read black.
    Scenes::Active().CreateEntity("Second sun").Add<Light>().SetAmbient(Color::Black());  // not the first

    const RenderList& list = Frame();
    ASSERT_TRUE(list.camera);
    // Exact equality holds because both sides come from the same camera with nothing moved in
    // between; the position below is compared with a tolerance.
    EXPECT_EQ(list.camera->view, camera.ViewMatrix());
    EXPECT_EQ(list.camera->projection, camera.ProjectionMatrix());
    ExpectNear(list.camera->position, {0, 10, -5});
    // No size is set in this test, so this is the screen the headless engine runs with.
    EXPECT_EQ(list.camera->screenSize, (Vec2{1080, 1920}));
    ASSERT_TRUE(list.light);
    ExpectNear(list.light->direction, {0, -1, 0});
    EXPECT_EQ(list.light->color, Color::Hex(0xFFEECC));
    EXPECT_FLOAT_EQ(list.light->intensity, 0.8f);
    EXPECT_EQ(list.ambient, Color(0.3f, 0.3f, 0.4f));
}

TEST_F(RenderTest, TheBackdropIsTheFirstSwitchedOnOneWithOrWithoutCamera) {
    EXPECT_FALSE(Frame().clearColor);
    EXPECT_FALSE(headless.LastRenderList().haze);

    // No camera: the clear colour still comes (a scene of UI only has one).
    Entity& air = Scenes::Active().CreateEntity("Air");
    Backdrop& backdrop = air.Add<Backdrop>(Color::Hex(0xCFE9F5));
    Scenes::Active().CreateEntity("Second air").Add<Backdrop>(Color::Black());  // not the first
    const RenderList& list = Frame();
    EXPECT_FALSE(list.camera);
    EXPECT_EQ(list.clearColor, Color::Hex(0xCFE9F5));
    // A backdrop without a haze gives a colour alone, so the two are filled in independently.
    EXPECT_FALSE(list.haze);

    backdrop.SetHaze({.color = Color::White(), .nearDistance = 20, .farDistance = 70});
    ASSERT_TRUE(Frame().haze);
    EXPECT_EQ(headless.LastRenderList().haze->color, Color::White());
    EXPECT_FLOAT_EQ(headless.LastRenderList().haze->nearDistance, 20);
    EXPECT_FLOAT_EQ(headless.LastRenderList().haze->farDistance, 70);

    // Switched off, the next one serves.
    air.SetActive(false);
    // Colour and haze both come from the serving backdrop. The second has no haze, so the first
    // one's must not linger from the earlier frame.
    EXPECT_EQ(Frame().clearColor, Color::Black());
    EXPECT_FALSE(headless.LastRenderList().haze);
}

TEST(Backdrop, RefusesAHazeWithoutDepth) {
    // In turn: no depth at all, far before near, a negative near, an infinite far and a near that
    // is not a number. The last needs care, since comparisons such as near >= far are false for
    // NaN and would let it through.
    const std::vector<std::pair<float, float>> bad = {{10, 10}, {10, 5}, {-1, 5}, {0, INFINITY}, {NAN, 5}};
    for (const auto& [nearDistance, farDistance] : bad) {
        Backdrop backdrop;
        EXPECT_THROW(backdrop.SetHaze({.color = Color::White(), .nearDistance = nearDistance, .farDistance = farDistance}),
                     std::invalid_argument)
            << nearDistance << " .. " << farDistance;
        // The refusal must come before anything is stored, so a failed call leaves the backdrop
        // without a haze.
        EXPECT_FALSE(backdrop.Haze());
    }
}

TEST_F(RenderTest, ASceneWaitingInTheBackgroundIsNotDrawn) {
    MeshEntity("Loader art");
    Scenes::Register("Level", [](Scene& scene) { scene.CreateEntity("Level art").Add<MeshView>(Triangle()); });
    SceneLoading loading = Scenes::LoadInBackground("Level");
    headless.RunFrames(2);
    // Done means built and waiting, not shown, which is why the loader's art is still what gets
    // drawn.
    ASSERT_TRUE(loading.IsDone());
    EXPECT_EQ(DrawnMeshes(), (std::vector<std::string>{"Loader art"}));
    loading.AllowActivation();
    // This frame ends with the swap; the frame run inside DrawnMeshes() is then the first to draw
    // the new scene.
    headless.RunFrames(1);
    EXPECT_EQ(DrawnMeshes(), (std::vector<std::string>{"Level art"}));
}

TEST(LineView, PointUpdatesReuseTheStorage) {
    LineView line;
    // Room for eight, while no step below goes beyond five points, so none of them has a reason to
    // reallocate.
    line.Reserve(8);
    const Vec3 route[] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {2, 0, 1}, {2, 0, 2}};
    line.SetPoints(route);
    const Vec3* storage = line.Points().data();

    line.SetPointCount(0);  // cleared...
    line.SetPointCount(3);  // ...and drawn again, shorter
    line.SetPoint(0, {9, 0, 9});
    line.SetPoints(route);
    line.SetPoint(4, {3, 0, 3});
    EXPECT_EQ(line.Points().data(), storage);
    EXPECT_EQ(line.PointCount(), 5u);
    EXPECT_EQ(line.Point(4), (Vec3{3, 0, 3}));
    // The (9, 0, 9) written while the line was three points long is gone, because setting the
    // route replaces the points from the start.
    EXPECT_EQ(line.Point(0), (Vec3{0, 0, 0}));

    // Index 5 is within the reserved eight but one past the last point: the limit is the count,
    // not the capacity.
    EXPECT_THROW(line.SetPoint(5, {}), std::out_of_range);
    EXPECT_THROW(line.Point(5), std::out_of_range);
}

TEST_F(RenderTest, LinesArriveAsWorldSpaceRibbonsColouredAlongTheirLength) {
    Entity& path = Scenes::Active().CreateEntity("Path");
    path.GetTransform().SetLocalPosition({0, 0, 10});  // ignored in world space
    LineView& line = path.Add<LineView>();
    line.SetWidth(0.25f);
    line.SetColors(Color(1, 0, 0, 1), Color(0, 0, 1, 0));
    // Segments of length 1 and 3 put the middle point at 1/4 of the length but at 1/2 by index, so
    // the two ways of blending give different colours.
    const Vec3 points[] = {{0, 0.1f, 0}, {1, 0.1f, 0}, {4, 0.1f, 0}};
    line.SetPoints(points);

    Entity& local = Scenes::Active().CreateEntity("Local");
    local.GetTransform().SetLocalPosition({0, 0, 10});
    LineView& moving = local.Add<LineView>();
    moving.SetWorldSpace(false);
    moving.SetPointCount(2);
    // Point 0 is left as SetPointCount() made it. It is later expected at (0, 0, 10), the entity's
    // own position, so new points start at the local origin.
    moving.SetPoint(1, {0, 0, 1});

    Scenes::Active().CreateEntity("Cleared").Add<LineView>().SetPointCount(1);  // too short to draw

    const RenderList& list = Frame();
    ASSERT_EQ(list.lines.size(), 2u);
    auto drawn = list.PointsOf(list.lines[0]);
    ASSERT_EQ(drawn.size(), 3u);
    ExpectNear(drawn[1].position, {1, 0.1f, 0});
    EXPECT_FLOAT_EQ(drawn[1].width, 0.25f);
    // A quarter of the way along the line's length, not a half of its points.
    EXPECT_NEAR(drawn[1].color.r, 0.75f, 1e-5f);
    EXPECT_NEAR(drawn[1].color.b, 0.25f, 1e-5f);
    EXPECT_EQ(drawn[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(drawn[2].color, Color(0, 0, 1, 0));

    auto local0 = list.PointsOf(list.lines[1]);
    ExpectNear(local0[0].position, {0, 0, 10});
    ExpectNear(local0[1].position, {0, 0, 11});

    // A steady scene refills the list in place.
    const RibbonPoint* storage = list.ribbonPoints.data();
    line.SetPoint(0, {0, 0.1f, 0.5f});
    // Three frames rather than two: a pair of lists swapped each frame would be back at the same
    // storage after an even number.
    headless.RunFrames(3);
    EXPECT_EQ(headless.LastRenderList().ribbonPoints.data(), storage);
}

TEST_F(RenderTest, ATrailDropsPointsOlderThanItsTime) {
    Entity& ship = Scenes::Active().CreateEntity("Ship");
    TrailView& trail = ship.Add<TrailView>();
    trail.SetTimeToLive(0.5f);
    // The ship covers about 0.0167 units a frame, more than this spacing, so each moving frame can
    // add a sample. Half a second then holds around 30, and the check for more than 20 leaves some
    // slack.
    trail.SetSampleSpacing(0.01f);
    // The first colour belongs to the head, which is the last point of the ribbon. That is the
    // reverse of a line, whose first colour goes to its first point.
    trail.SetColors(Color(1, 1, 1, 1), Color(1, 1, 1, 0));

    // One unit per second along +z for a second and a half.
    for (int frame = 0; frame < 90; ++frame) {
        ship.GetTransform().SetLocalPosition({0, 0, static_cast<float>(frame) / 60.0f});
        headless.RunFrames(1);
    }
    float now = Time::Elapsed();
    ASSERT_FALSE(trail.Samples().empty());
    for (const TrailView::Sample& sample : trail.Samples()) EXPECT_LE(now - sample.time, 0.5f + 1e-4f);
    EXPECT_GT(trail.Samples().size(), 20u);  // and it does keep the last half second

    const RenderList& list = headless.LastRenderList();
    ASSERT_EQ(list.trails.size(), 1u);
    auto ribbon = list.PointsOf(list.trails[0]);
    // Oldest first, fading out toward the tail; the head sits on the ship.
    EXPECT_LT(ribbon.front().color.a, 0.1f);
    EXPECT_EQ(ribbon.back().color.a, 1.0f);
    ExpectNear(ribbon.back().position, ship.GetTransform().WorldPosition());
    EXPECT_LT(ribbon.front().position.z, ribbon.back().position.z);

    // Game time stopped: the trail stands still instead of shrinking.
    Time::SetScale(0);
    std::size_t kept = trail.Samples().size();
    // A full second of frames, twice the time to live, would empty the trail if ages followed
    // frames instead of game time.
    headless.RunFrames(60);
    EXPECT_EQ(trail.Samples().size(), kept);

    // Switched off and on: no streak from where it was hidden.
    Time::SetScale(1);
    ship.SetActive(false);
    ship.GetTransform().SetLocalPosition({20, 0, 0});
    ship.SetActive(true);
    // Checked before another frame runs: switching on has already dropped the old samples and
    // taken one at the new place.
    ASSERT_EQ(trail.Samples().size(), 1u);
    ExpectNear(trail.Samples()[0].position, {20, 0, 0});
    EXPECT_TRUE(Frame().trails.empty());  // a single point draws nothing yet
}

TEST(TrailView, RefusesATimeThatIsNotPositive) {
    TrailView trail;
    for (float bad : {0.0f, -1.0f, std::nanf("")}) EXPECT_THROW(trail.SetTimeToLive(bad), std::invalid_argument);
    // Refused values leave the default in place.
    EXPECT_FLOAT_EQ(trail.TimeToLive(), 1.0f);
}
