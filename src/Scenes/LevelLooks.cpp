#include "Scenes/LevelLooks.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Global/LevelsManager.h"
#include "Global/Main.h"
#include "Scenes/Art/Palette.h"
#include "Scenes/Art/SeaArt.h"
#include "Scenes/Art/TileArt.h"
#include "Game/PointyHexMap.h"
#include "Game/Visual/TilePresenter.h"
#include "Scenes/Art/IceArt.h"
#include "Scenes/BoardLooks.h"
#include "Scenes/Snowfall.h"
#include "engine/Backdrop.h"
#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/MeshView.h"

namespace Orvik::Scenes {

namespace {

// The haze is complete a little short of the sea's edge, so the edge itself
// is the sky's colour; it begins between the camera's distance to the board
// (kept clear) and there, the nearer the mistier the location.
constexpr float HAZE_FULL_SHARE_OF_SEA = 0.45f;  // of the sea's size, from its middle
constexpr float HAZE_CLEAR_SHARE = 0.6f;         // of the way to the full haze, in clear air
// The floes keep this far off the outermost tiles' middles (a tile and a
// bit), and lie within this much of them (about what a portrait phone shows
// above and below a wide board).
constexpr float ICE_CLEARANCE = 1.4f;
constexpr float ICE_BAND = 7.0f;

}  // namespace

void LevelLooks::OnCreate() {
    const int location = Global::Main::Of(Services()).LevelsManager().SelectedLevel().locate.locationNumber;
    palette = Art::Palette::ForLocation(location < 0 ? 0 : location);
    BoardLooks::SetPalette(Services(), palette);
    if (sea) {
        sea->SetMesh(std::make_shared<const Engine::Mesh>(Art::BuildSea(palette.sea, SEA)));
        sea->SetMaterial(Engine::MaterialKind::Water);
        sea->GetTransform().SetWorldPosition({0.0f, Art::TileShape::SEA_LEVEL, 0.0f});
    }
    if (light) {
        light->SetColor(palette.lightColor);
        light->SetIntensity(1.0f);
        light->SetAmbient(palette.ambient);
        light->GetTransform().SetWorldRotation(Engine::Quat::LookAlong(palette.lightDirection));
    }
    backdrop = &GetEntity().Add<Engine::Backdrop>(palette.fog);
    fogAmount = palette.fogAmount;
    if (snowfall) snowfall->Show(palette.snowflakes);
}

void LevelLooks::PlaceIce(Engine::Vec3 centre) {
    if (!ice) return;
    float reach = 0;
    if (board)
        for (const auto& entry : board->Tiles()) {
            const Engine::Vec3 at = entry.tile->GetTransform().WorldPosition();
            reach = std::max(reach, std::hypot(at.x - centre.x, at.z - centre.z));
        }
    const Art::IceRing ring{.centre = {centre.x, Art::TileShape::SEA_LEVEL, centre.z},
                            .inner = reach + ICE_CLEARANCE,
                            .outer = reach + ICE_CLEARANCE + ICE_BAND};
    ice->SetMesh(std::make_shared<const Engine::Mesh>(Art::BuildIceFloes(palette, ring, palette.iceFloes)));
    ice->SetMaterial(Engine::MaterialKind::Lit);
}

void LevelLooks::OnBegin() {
    if (!boardCentre) return;
    const Engine::Vec3 centre = boardCentre->WorldPosition();
    if (sea) sea->GetTransform().SetWorldPosition({centre.x, Art::TileShape::SEA_LEVEL, centre.z});
    if (palette.iceFloes > 0) PlaceIce(centre);
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!backdrop || !camera) return;
    const float toBoard = Engine::Vec3::Distance(camera->GetTransform().WorldPosition(), centre);
    const float full = std::max(SEA.size * HAZE_FULL_SHARE_OF_SEA, toBoard * 2.0f);
    const float clear = HAZE_CLEAR_SHARE * (1.0f - fogAmount);
    const float start = toBoard + (full - toBoard) * clear;
    backdrop->SetHaze({.color = backdrop->ClearColor(), .nearDistance = start, .farDistance = full});
}

}  // namespace Orvik::Scenes
