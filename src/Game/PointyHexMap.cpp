/*
 * Turns a level's map into live tiles and passes what they do on to whoever listens to the board.
 * Generate fills the state and the tile index together, ProcessTiles ties the tiles' events to the
 * handlers here, and a handler plays its sound, where it has one, before raising the board's own
 * event. A turn changes the state first and is then shown by the tile, so the state can be ahead
 * of what is on screen.
 */
#include "Game/PointyHexMap.h"

#include <stdexcept>

#include "Game/MapGenerator.h"
#include "Game/PointyMap.h"
#include "Game/TileAnimation.h"
#include "Game/TileContent.h"
#include "Game/Visual/TilePresenter.h"
#include "Global/ISoundPlayer.h"
#include "engine/Services.h"

namespace Orvik::Game {

PointyHexMap::PointyHexMap() : hexMap(std::make_unique<PointyMap>()) {}

void PointyHexMap::OnCreate() { audioManager = Services().Find<Global::ISoundPlayer>(); }

void PointyHexMap::Generate(const Levels::MapData& map) {
    if (!generator) throw std::logic_error("The board has no generator");
    state.Clear();
    try {
        ProcessTiles(generator->Generate(map, *hexMap, state));
    } catch (...) {
        // The generator is handed the state itself, so a throw could leave it half filled; it is
        // emptied before the error goes on to the caller.
        state.Clear();
        throw;
    }
}

void PointyHexMap::ProcessTiles(TileIndex generated) {
    tiles = std::move(generated);
    for (const auto& [position, tile] : tiles) {
        TileAnimation& animation = tile->Animation();
        // The callbacks capture this. tileSubscriptions is declared after tiles, so it is
        // destroyed first and the hooks are released before the index goes.
        tileSubscriptions.push_back(
            animation.OnRotateStarted.SubscribeScoped([this](Visual::TilePresenter& t) { TileRotateStarted(t); }));
        tileSubscriptions.push_back(
            animation.OnRotateFinished.SubscribeScoped([this](Visual::TilePresenter& t) { TileRotateFinished(t); }));
        tileSubscriptions.push_back(tile->OnPathDirectionChanged.SubscribeScoped(
            [this](Visual::TilePresenter& t) { TilePathDirectionChanged(t); }));
    }
}

Visual::TilePresenter* PointyHexMap::GetNeighbourTile(Engine::Vec2i originPos, Core::Transition transition) const {
    return tiles.Find(originPos + hexMap->TransitionToVec(transition));
}

void PointyHexMap::TileRotateStarted(Visual::TilePresenter& tile) {
    Play(tileRotateSound);
    OnTileRotateStarted.Raise(tile);
}

void PointyHexMap::TileRotateFinished(Visual::TilePresenter& tile) { OnTileRotateFinished.Raise(tile); }

void PointyHexMap::TilePathDirectionChanged(Visual::TilePresenter& tile) {
    Play(tilePathChangeSound);
    OnTilePathDirectionChanged.Raise(tile);
}

bool PointyHexMap::Play(const Move& move) {
    // A restart goes through the tiles, not ApplyMove, and counts as a change even when nothing
    // had been turned.
    if (move.kind == Move::Kind::Restart) {
        ResetState();
        return true;
    }
    // A refused move leaves here, so a position without a tile does not reach the throwing lookup
    // below.
    if (!ApplyMove(state, move)) return false;
    // The value holds the new rotation; the tile shows the turn and tells.
    tiles.At(move.position).Animation().ShowTurn(turnAnimation);
    return true;
}

void PointyHexMap::UseContent(Engine::Vec2i tilePos) { tiles.At(tilePos).Content().Use(); }

void PointyHexMap::ResetState() {
    for (const auto& entry : tiles) entry.tile->ResetState();
}

void PointyHexMap::Play(const Engine::ClipRef& clip) {
    // With no sound player found at creation the board simply stays silent.
    if (audioManager) audioManager->PlaySound(clip, 1.0f);
}

}  // namespace Orvik::Game
