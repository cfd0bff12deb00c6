#include "Game/UI/HintMarker.h"

#include <cmath>
#include <string>

#include "Game/GameBehaviour.h"
#include "Game/PointyHexMap.h"
#include "Game/Visual/TilePresenter.h"
#include "Global/DisplaySettings.h"
#include "Levels/LevelHint.h"
#include "engine/Camera.h"
#include "engine/Services.h"
#include "engine/TweenTransform.h"
#include "engine/Ui.h"

namespace Orvik::Game::UI {

void HintMarker::OnCreate() {
    rect = GetEntity().Get<Engine::UiRect>();
    if (!rect) rect = &GetEntity().Add<Engine::UiRect>();
}

void HintMarker::Show(Engine::Vec2i position, int target) {
    tile = position;
    rotation = target;
    taps = 0;
    GetEntity().SetActive(true);
    if (!Follow()) {
        Hide();
        return;
    }
    if (!pulse.IsAlive()) {
        GetTransform().SetLocalScale(Engine::Vec3::One());
        pulse = Engine::Tweens::ScaleTo(GetTransform(), PULSE_SCALE, PULSE_TIME)
                    .Easing(Engine::Ease::InOutSine)
                    .Loop(Engine::EndlessLoops, Engine::LoopMode::BackAndForth)
                    .Unscaled();
    }
}

void HintMarker::Hide() {
    pulse.Kill();
    GetTransform().SetLocalScale(Engine::Vec3::One());
    GetEntity().SetActive(false);
}

bool HintMarker::Shown() const { return GetEntity().ActiveSelf(); }

void HintMarker::OnLateFrame() {
    if (!Follow()) {
        Hide();
        return;
    }
    // The ring stays on its tile but stops breathing while motion is reduced.
    Global::DisplaySettings::HoldLoopWhileStill(pulse, GetTransform(), Engine::Vec3::One());
}

bool HintMarker::Follow() {
    GameBehaviour* driver = Services().Find<GameBehaviour>();
    if (!driver) return false;
    const BoardTile* state = driver->HexMap().State().Find(tile);
    if (!state || state->frozen || state->passed) return false;
    const int left = Levels::LevelHint::TapsTo(*state, rotation);
    if (left == 0) return false;
    if (left != taps && countText) countText->text = "\xC3\x97" + std::to_string(left);  // "×3"
    taps = left;

    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera || !canvas || !rect) return true;
    const Engine::Vec3 world = driver->HexMap().Tiles().At(tile).GetTransform().WorldPosition();
    const Engine::Vec3 screen = camera->WorldToScreen(world);
    // A row of tiles runs along the world's x axis: the tile's width on the
    // screen is that of its spacing there, seen at its place.
    const Engine::Vec3 half{TileSpacing() * 0.5f, 0, 0};
    const float width = (camera->WorldToScreen(world + half) - camera->WorldToScreen(world - half)).Length();
    const Engine::Vec2 size = camera->ScreenSize();
    const float scale = canvas->ScaleFor({static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))});
    if (scale <= 0) return true;
    // The mark's parent fills the canvas, so canvas units from its
    // bottom-left corner are screen pixels over the scale.
    rect->AnchorAt({0, 0});
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = {screen.x / scale, screen.y / scale};
    if (width > 0) {
        rect->size = Engine::Vec2{1, 1} * (width * RING_PER_TILE / scale);
        if (countText) countText->size = rect->size.x * COUNT_PER_RING;
    }
    return true;
}

float HintMarker::TileSpacing() const {
    const GameBehaviour* driver = Services().Find<GameBehaviour>();
    if (!driver) return 0;
    const TileIndex& tiles = driver->HexMap().Tiles();
    for (const auto& entry : tiles)
        if (const auto* right = tiles.Find(entry.position + Engine::Vec2i{1, 0}))
        {
            // Along the board only: a tile lifted by its turn is no further away.
            Engine::Vec3 apart = right->GetTransform().WorldPosition() - entry.tile->GetTransform().WorldPosition();
            apart.y = 0;
            return apart.Length();
        }
    return 0;
}

}  // namespace Orvik::Game::UI
