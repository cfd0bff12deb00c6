#pragma once
// The game's scene data registered on a fresh runtime and headless backend,
// over assets of its own: the small progression catalogue of
// tests/game/fixtures/progression, the shipped locale table, the shipped
// tile kinds (the level scene builds a board) and tutorial panels. The system
// language is English, so a language that comes from the settings shows.

#include <gtest/gtest.h>

#include <filesystem>
#include <cstddef>
#include <string>
#include <string_view>

#include "Scenes/GameContent.h"
#include "engine/Files.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/support/LogWatch.h"
#include "engine/support/TempFolder.h"
#include "platform/headless/HeadlessPlatform.h"
#include "AnalyticsFixture.h"

namespace TestSupport {

class RootFixture : public ::testing::Test {
protected:
    RootFixture() {
        const std::filesystem::path tests = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
        std::filesystem::copy(tests / "game" / "fixtures" / "progression", AssetRoot(),
                              std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(tests.parent_path() / "assets" / "Configs" / "LocaleConfig.json",
                                   AssetRoot() / "Configs" / "LocaleConfig.json");
        std::filesystem::copy_file(tests.parent_path() / "assets" / "Configs" / "TilesConfig.json",
                                   AssetRoot() / "Configs" / "TilesConfig.json");
        for (const char* folder : {"Tiles", "Tutorials"})
            std::filesystem::copy(tests.parent_path() / "assets" / folder, AssetRoot() / folder,
                                  std::filesystem::copy_options::recursive);
        Orvik::Scenes::GameContent::Register();
    }

    std::filesystem::path AssetRoot() const { return folder.Path() / "assets"; }
    std::filesystem::path DataFolder() const { return folder.Path() / "data"; }
    // A save file ("SET", "DAT") of the player data.
    std::filesystem::path SaveFile(const std::string& name) const { return DataFolder() / "Data" / (name + ".save"); }
    void WriteSettingsFile(const std::string& json) const {
        ASSERT_TRUE(Engine::Files::WriteAtomically(SaveFile("SET"), json));
    }
    std::filesystem::path OutboxFile(const char* name) const {
        return DataFolder() / Orvik::Global::Analytics::Outbox::FOLDER / name;
    }

    // Frames until the active scene is `scene`; fails the test if it does not come within two seconds.
    void RunUntilScene(const std::string& scene) {
        ASSERT_TRUE(headless.RunUntil([&] { return Engine::Scenes::ActiveName() == scene; }, 120))
            << "scene \"" << scene << "\" never came up; active: \"" << Engine::Scenes::ActiveName() << "\"";
    }

    // How often the root's sound player started `clip` since the last ForgetSounds().
    std::size_t Heard(std::string_view clip) {
        const std::string start = "Sound Start " + std::string(clip) + " ";
        std::size_t count = 0;
        for (const std::string& call : headless.AudioRecorder().CallTexts(heardMark))
            count += call.rfind(start, 0) == 0;
        return count;
    }
    void ForgetSounds() { heardMark = headless.AudioRecorder().Calls().size(); }

    TempFolder folder;
    DeploymentKeys deployment;
    LogWatch logWatch;
    Engine::Runtime runtime{{.assetRoot = AssetRoot(), .dataFolder = DataFolder(), .systemLocale = "en_US.UTF-8"}};
    Engine::Headless::HeadlessPlatform headless{runtime};
    std::size_t heardMark = 0;
};

}  // namespace TestSupport
