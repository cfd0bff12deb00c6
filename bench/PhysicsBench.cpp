// Ray casts as the level makes them: the ship traces straight down from its
// bow, middle and stern onto the tile layer in every fixed step (tens of steps
// a frame while fast-forwarding), and a tap casts once through the camera.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/Collider.h"
#include "engine/Entity.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace {

// A board of side x side hex tiles under one root, with a second collider
// layer (contents, banners) mixed in so the mask has work to do.
struct Board {
    explicit Board(int side) {
        Engine::Entity& root = Engine::Scenes::Active().CreateEntity("Board");
        const float width = std::sqrt(3.0f);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                Engine::Entity& tile = root.CreateChild("Tile");
                tile.SetLayer(8);
                tile.GetTransform().SetLocalPosition({width * x + width * y * 0.5f, 0, 1.5f * y});
                tile.GetTransform().SetLocalRotation(Engine::Quat::FromEuler(0, 60.0f * ((x + y) % 6), 0));
                tile.Add<Engine::Collider>(Engine::HexPrismShape{{0, 0, 0}, 1.0f, 0.4f});
                Engine::Entity& content = tile.CreateChild("Content");
                content.SetLayer(2);
                content.GetTransform().SetLocalPosition({0, 0.5f, 0});
                content.Add<Engine::Collider>(Engine::SphereShape{{0, 0, 0}, 0.3f});
            }
        centre = {width * side * 0.75f, 0, 0.75f * side};
    }
    Engine::Vec3 centre;
};

void CastDownOntoTiles(benchmark::State& state) {
    Engine::Runtime runtime;
    Board board(static_cast<int>(state.range(0)));
    const Engine::Vec3 traces[] = {{0, 1, 0.6f}, {0, 1, 0}, {0, 1, -0.6f}};
    for (auto _ : state) {
        for (Engine::Vec3 t : traces) {
            auto hit = Engine::Physics::CastRay(board.centre + t, {0, -1, 0}, 10, Engine::LayerBit(8));
            benchmark::DoNotOptimize(hit);
        }
    }
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(CastDownOntoTiles)->Arg(5)->Arg(8)->Arg(12);

}  // namespace
