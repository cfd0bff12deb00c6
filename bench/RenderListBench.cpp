// Gathering the frame's render list, which every frame of the game pays for:
// a board of tiles, each with its island, a content model and a water mesh
// that carries a vector property, the route line over the board, the ship's
// wake, a camera and the sun. The list is refilled in place, as a backend does.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/Camera.h"
#include "engine/Entity.h"
#include "engine/Light.h"
#include "engine/LineView.h"
#include "engine/MeshView.h"
#include "engine/RenderList.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/TrailView.h"

namespace {

Engine::MeshRef Hexagon() {
    auto mesh = std::make_shared<Engine::Mesh>();
    for (int i = 0; i < 6; ++i) {
        float a = Engine::DegToRad * 60.0f * static_cast<float>(i), b = Engine::DegToRad * 60.0f * static_cast<float>(i + 1);
        mesh->AddFlatTriangle({0, 0, 0}, {std::sin(a), 0, std::cos(a)}, {std::sin(b), 0, std::cos(b)},
                              Engine::Color::Hex(0x3E7B3A));
    }
    return mesh;
}

void CollectBoard(benchmark::State& state) {
    Engine::Runtime runtime;
    const int side = static_cast<int>(state.range(0));
    Engine::MeshRef island = Hexagon(), water = Hexagon(), content = Hexagon();
    Engine::Scene& scene = Engine::Scenes::Active();
    Engine::Entity& board = scene.CreateEntity("Board");
    const float width = std::sqrt(3.0f);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            Engine::Entity& tile = board.CreateChild("Tile");
            tile.GetTransform().SetLocalPosition({width * x + width * y * 0.5f, 0, 1.5f * y});
            tile.GetTransform().SetLocalRotation(Engine::Quat::FromEuler(0, 60.0f * ((x + y) % 6), 0));
            tile.Add<Engine::MeshView>(island);
            auto& sea = tile.CreateChild("Water").Add<Engine::MeshView>(water, Engine::MaterialKind::Water);
            sea.SetVectorProperty("_StartPosition", {0, 0, 0, 0});
            tile.CreateChild("Content").Add<Engine::MeshView>(content);
        }
    std::vector<Engine::Vec3> route;
    for (int i = 0; i < 2 * side * side + 1; ++i) route.push_back({0.5f * static_cast<float>(i), 0.1f, 0});
    scene.CreateEntity("Path").Add<Engine::LineView>().SetPoints(route);
    scene.CreateEntity("Wake").Add<Engine::TrailView>();
    scene.CreateEntity("Camera").Add<Engine::Camera>();
    scene.CreateEntity("Sun").Add<Engine::Light>();

    Engine::RenderList list;
    for (auto _ : state) {
        Engine::CollectRenderList(runtime, list);
        benchmark::DoNotOptimize(list.meshes.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(list.meshes.size()));
}
BENCHMARK(CollectBoard)->Arg(5)->Arg(8)->Arg(12);

}  // namespace
