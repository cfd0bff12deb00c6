#pragma once
// The level progression over a small catalogue of its own: a copy of
// tests/game/fixtures/progression as the asset root (a test may replace the
// catalogue), a fresh data folder, and analytics that record into their
// outboxes there. The catalogue:
//
//   location 0: (0,0) open, (0,1) open, (0,2) needs 5 stars      [last of its location]
//   location 1: (1,0) open (starsToOpen 99 but no condition), (1,1) needs 9 stars  [last of all]
//
// Levels "five_eight" (3 stars up to 5 turns, 2 up to 8) and "three_three"
// (3 stars up to 3 turns, else 1) at (0,2) and (1,1).

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Global/Analytics/AnalyticManager.h"
#include "Global/LevelsData.h"
#include "Global/LevelsManager.h"
#include "engine/Files.h"
#include "engine/Runtime.h"
#include "engine/support/TempFolder.h"
#include "AnalyticsFixture.h"

namespace TestSupport {

// Player results from their stored JSON form, e.g.
// {"locations": [{"levels": [{"Stars": 1, "Best": 4}]}]}.
inline Orvik::Global::LevelsData LevelsFrom(const std::string& text) {
    return nlohmann::ordered_json::parse(text).get<Orvik::Global::LevelsData>();
}

// One stored result: stars and best turn count.
struct Result {
    int stars = 0;
    int best = 0;
};

// Player results holding exactly these entries, location by location (each
// location holds at least one level).
inline Orvik::Global::LevelsData Results(const std::vector<std::vector<Result>>& locations) {
    Orvik::Global::LevelsData data;
    for (std::size_t i = 0; i < locations.size(); ++i) {
        data.AddLocation();
        auto& location = data.Locations()[i];
        for (std::size_t j = 0; j < locations[i].size(); ++j) {
            if (j > 0) location.AddLevel();
            location.Levels()[j].SetStars(locations[i][j].stars);
            location.Levels()[j].SetBest(locations[i][j].best);
        }
    }
    return data;
}

// How many levels the player holds open in each location.
inline std::vector<std::size_t> Shape(const Orvik::Global::LevelsData& data) {
    std::vector<std::size_t> shape;
    for (const auto& location : data.Locations()) shape.push_back(location.Levels().Count());
    return shape;
}

class ProgressionFixture : public ::testing::Test {
protected:
    ProgressionFixture() {
        std::filesystem::copy(std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" / "progression",
                              AssetRoot(), std::filesystem::copy_options::recursive);
    }

    std::filesystem::path AssetRoot() const { return folder.Path() / "assets"; }
    std::filesystem::path DataFolder() const { return folder.Path() / "data"; }

    // Replaces the catalogue for this test.
    void WriteCatalogue(const std::string& text) const {
        ASSERT_TRUE(Engine::Files::WriteAtomically(AssetRoot() / "Configs" / "LevelsStorage.json", text));
    }

    // A level progression over `data`, which the test keeps.
    std::unique_ptr<Orvik::Global::LevelsManager> Manager(Orvik::Global::LevelsData& data) {
        return std::make_unique<Orvik::Global::LevelsManager>(data, analytics);
    }

    // The "level" parameter of every event of this name sent to the statistics back-end, in order.
    std::vector<int> LevelsOf(const std::string& eventName) const {
        std::vector<int> levels;
        for (const auto& record : StatsEvents(eventName)) levels.push_back(record["params"][0]["value"].get<int>());
        return levels;
    }
    std::vector<nlohmann::json> StatsEvents(const std::string& eventName) const {
        std::vector<nlohmann::json> out;
        for (const auto& record : StatsRecords())
            if (record.value("call", "") == "event" && record.value("name", "") == eventName) out.push_back(record);
        return out;
    }
    std::vector<nlohmann::json> StatsRecords() const {
        return ReadRecords(DataFolder() / Orvik::Global::Analytics::Outbox::FOLDER /
                           Orvik::Global::Analytics::StatsClient::OUTBOX_FILE);
    }
    std::vector<nlohmann::json> AppRecords() const {
        return ReadRecords(DataFolder() / Orvik::Global::Analytics::Outbox::FOLDER /
                           Orvik::Global::Analytics::AppClient::OUTBOX_FILE);
    }

    TempFolder folder;
    ScopedEnv noAppId{Orvik::Global::Analytics::StatsAnalytic::ENV_APP_ID, std::nullopt};
    ScopedEnv noSecret{Orvik::Global::Analytics::StatsAnalytic::ENV_SECRET_KEY, std::nullopt};
    Engine::Runtime runtime{{.assetRoot = AssetRoot(), .dataFolder = DataFolder()}};
    Orvik::Global::Analytics::AnalyticManager analytics{false};
};

}  // namespace TestSupport
