#pragma once
// A runtime on the headless backend with the board's templates registered from
// the shipped tile kinds, and a board object ready to generate: the starting
// point of every test that builds a board with the real generator.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Core/Transition.h"
#include "Game/Move.h"
#include "Game/PointyHexMap.h"
#include "Game/TileAnimation.h"
#include "Game/TileContentType.h"
#include "Game/TileRotateAnimationData.h"
#include "Game/Visual/TilePresenter.h"
#include "Levels/MapData.h"
#include "Levels/TileData.h"
#include "Scenes/BoardTemplates.h"
#include "engine/Entity.h"
#include "engine/Scene.h"
#include "engine/support/EngineFixture.h"

namespace TestSupport {

inline Orvik::Levels::TileData Tile(Engine::Vec2i position, std::string tileId, int startRotation = 0,
                                    Orvik::Game::TileContentType content = Orvik::Game::TileContentType::None,
                                    int power = 0) {
    Orvik::Levels::TileData tile;
    tile.position = position;
    tile.tileId = std::move(tileId);
    tile.startRotation = startRotation;
    tile.contentType = content;
    tile.contentPower = power;
    return tile;
}

class BoardFixture : public EngineFixture {
protected:
    BoardFixture() { Orvik::Scenes::BoardTemplates::Register(); }

    // The lift of a turn in these tests: large enough to see.
    static constexpr float LIFT = 0.3f;
    // The board's own contents: they count what happens to them.
    static constexpr auto STAND_INS = Orvik::Scenes::BoardTemplates::BoardContents::StandIns;

    // A board generated from `tiles` by the real generator.
    Orvik::Game::PointyHexMap& Build(std::vector<Orvik::Levels::TileData> tiles) {
        map.tiles = std::move(tiles);
        Engine::Entity& entity = Engine::Scenes::Active().CreateEntity("Board");
        Orvik::Game::PointyHexMap& board = Orvik::Scenes::BoardTemplates::BuildBoard(entity, STAND_INS);
        board.turnAnimation = animData;
        board.Generate(map);
        built = &board;
        return board;
    }

    static Orvik::Game::Visual::TilePresenter& At(const Orvik::Game::PointyHexMap& board, Engine::Vec2i position) {
        return board.Tiles().At(position);
    }

    // Starts turns of the tile on the board built last, played as moves (as
    // a tap plays them); the animation then plays.
    void StartTurn(Orvik::Game::Visual::TilePresenter& tile, int steps = 1) {
        for (int i = 0; i < steps; ++i) built->Play(Orvik::Game::Move::Turn(tile.Position()));
    }
    // A turn of one step, played to its end.
    void Turn(Orvik::Game::Visual::TilePresenter& tile, int times = 1) {
        for (int i = 0; i < times; ++i) {
            StartTurn(tile);
            ASSERT_TRUE(headless.RunUntil([&tile] { return !tile.Animation().AnimationPlaying(); }, 120));
        }
    }

    Orvik::Levels::MapData map;
    Orvik::Game::TileRotateAnimationData animData{.moveDistance = LIFT};
    Orvik::Game::PointyHexMap* built = nullptr;
};

}  // namespace TestSupport
