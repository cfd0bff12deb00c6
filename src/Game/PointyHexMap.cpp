/*
 * Holds the generated tiles and turns their separate events into board-wide ones. Generate hands
 * the finished index to ProcessTiles, which takes it over, picks out the special positions and
 * subscribes to each tile. From then on a tile's event passes through a board method that raises
 * the board's own event, after a sound for turn starts and route switches.
 */
#include "Game/PointyHexMap.h"

#include <stdexcept>

#include "Game/MapGenerator.h"
#include "Game/PointyMap.h"
#include "Game/TileAnimation.h"
#include "Game/TileContent.h"
#include "Game/Visual/TilePresenter.h"
#include "Global/ISoundPlayer.h"

namespace Orvik::Game {

PointyHexMap::PointyHexMap() : hexMap(std::make_unique<PointyMap>()) {}

void PointyHexMap::OnCreate() { audioManager = Global::ISoundPlayer::Find(); }

void PointyHexMap::Generate(const Levels::MapData& map) {
    if (!generator) throw std::logic_error("The board has no generator");
    ProcessTiles(generator->Generate(map, *hexMap));
}

void PointyHexMap::ProcessTiles(TileIndex generated) {
    tiles = std::move(generated);
    for (const auto& [position, tile] : tiles) {
        switch (tile->Data().contentType) {
            // One tower or shipyard is enough to set the flag; with several castles or drakkars,
            // the last one visited gives the position.
            case TileContentType::Tower:
            case TileContentType::Shipyard: contentAvailable = true; break;
            case TileContentType::Castle: finishTilePosition = position; break;
            case TileContentType::Drakkar: startTilePosition = position; break;
            case TileContentType::None: break;
        }
        TileAnimation& animation = tile->Animation();
        // The callbacks capture this, so the subscriptions are held in a member and the board must
        // stay at its address while they live.
        tileSubscriptions.push_back(
            animation.OnRotateStarted.SubscribeScoped([this](Visual::TilePresenter& t) { TileRotateStarted(t); }));
        tileSubscriptions.push_back(
            animation.OnRotateFinished.SubscribeScoped([this](Visual::TilePresenter& t) { TileRotateFinished(t); }));
        tileSubscriptions.push_back(tile->OnPathDirectionChanged.SubscribeScoped(
            [this](Visual::TilePresenter& t) { TilePathDirectionChanged(t); }));
    }
}

Visual::TilePresenter* PointyHexMap::GetNeighbourTile(Engine::Vec2i originPos, Core::Transition transition) const {
    // From (2, 3), LeftUp adds (-1, 1), so the tile at (1, 4) is looked up.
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

void PointyHexMap::UseContent(Engine::Vec2i tilePos) { tiles.At(tilePos).Content().Use(); }

void PointyHexMap::ResetState() {
    for (const auto& entry : tiles) entry.tile->ResetState();
}

int PointyHexMap::DeltaRotation() const {
    int sum = 0;
    for (const auto& entry : tiles) sum += entry.tile->Animation().DeltaRotation();
    return sum;
}

void PointyHexMap::Play(const Engine::ClipRef& clip) {
    // With no sound player found in OnCreate the clip is skipped, and the handlers still raise
    // their events.
    if (audioManager) audioManager->PlaySound(clip, 1.0f);
}

}  // namespace Orvik::Game
