#include "Scenes/LevelLooks.h"

#include <memory>

#include "Global/LevelsManager.h"
#include "Global/Main.h"
#include "Scenes/Art/Palette.h"
#include "Scenes/Art/SeaArt.h"
#include "Scenes/Art/TileArt.h"
#include "Scenes/BoardLooks.h"
#include "engine/Light.h"
#include "engine/MeshView.h"

namespace Orvik::Scenes {

void LevelLooks::OnCreate() {
    const int location = Global::Main::Instance().LevelsManager().SelectedLevel().locate.locationNumber;
    const Art::Palette palette = Art::Palette::ForLocation(location < 0 ? 0 : location);
    BoardLooks::SetPalette(palette);
    if (sea) {
        sea->SetMesh(std::make_shared<const Engine::Mesh>(Art::BuildSea(palette, SEA)));
        sea->SetMaterial(Engine::MaterialKind::Water);
        sea->GetTransform().SetWorldPosition({0.0f, Art::TileShape::SEA_LEVEL, 0.0f});
    }
    if (light) {
        light->SetColor(palette.lightColor);
        light->SetIntensity(1.0f);
        light->SetAmbient(palette.ambient);
        light->GetTransform().SetWorldRotation(Engine::Quat::LookAlong(palette.lightDirection));
    }
}

void LevelLooks::OnBegin() {
    if (!sea || !boardCentre) return;
    const Engine::Vec3 centre = boardCentre->WorldPosition();
    sea->GetTransform().SetWorldPosition({centre.x, Art::TileShape::SEA_LEVEL, centre.z});
}

}  // namespace Orvik::Scenes
