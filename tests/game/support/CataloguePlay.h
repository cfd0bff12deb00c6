#pragma once
// The whole game over a temporary data folder, for tests that play the
// shipped catalogue level after level as a player would: the play button
// starts each voyage, and Open brings a level's scene up as the map does.

#include <cstdint>

#include "Global/ABTest.h"
#include "Global/LevelCoordination.h"
#include "Global/LevelsManager.h"
#include "Global/Main.h"
#include "Scenes/GameContent.h"
#include "Scenes/LevelScene.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/support/LogWatch.h"
#include "engine/support/TempFolder.h"
#include "platform/headless/HeadlessPlatform.h"
#include "AnalyticsFixture.h"

namespace TestSupport {

struct CataloguePlay {
    TempFolder data;
    DeploymentKeys deployment;
    LogWatch logWatch;
    Engine::Runtime runtime{{.dataFolder = data.Path()}};
    Engine::Headless::HeadlessPlatform headless{runtime};

    CataloguePlay() {
        Orvik::Scenes::GameContent::Register();
        Orvik::Global::Main::Instance().TimerTest().SetIdentity(0);  // the play button starts the voyage
    }

    Orvik::Global::LevelsManager& Levels() { return Orvik::Global::Main::Instance().LevelsManager(); }

    static Orvik::Global::LevelCoordination At(std::size_t location, std::size_t level) {
        return {static_cast<std::int32_t>(location), static_cast<std::int32_t>(level)};
    }

    // Selects the level and brings its scene up; true when the scene stands.
    bool Open(const Orvik::Global::LevelCoordination& coords) {
        Levels().SetSelectedLevel(Levels().GetLevel(coords));
        Engine::Time::SetScale(1.0f);
        Engine::Scenes::Load(Orvik::Scenes::LevelScene::NAME);
        headless.RunFrames(1);
        return Engine::Scenes::ActiveName() == Orvik::Scenes::LevelScene::NAME;
    }
};

}  // namespace TestSupport
