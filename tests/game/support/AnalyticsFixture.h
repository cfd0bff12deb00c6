#pragma once
// A runtime over a fresh data folder with no statistics keys in the
// environment, and readers for the outboxes the analytics clients write.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Global/Analytics/AppClient.h"
#include "Global/Analytics/Outbox.h"
#include "Global/Analytics/StatsAnalytic.h"
#include "Global/Analytics/StatsClient.h"
#include "Global/Social/SocialSdk.h"
#include "engine/Files.h"
#include "engine/Runtime.h"
#include "engine/support/TempFolder.h"

namespace TestSupport {

// Sets or clears an environment variable for one scope, then puts it back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (previous_) setenv(name_, previous_->c_str(), 1);
        else unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> previous_;
};

// The statistics keys of a made-up deployment, in the environment while this
// lives. Tests of scenes play a game deployed as it should be, whose start-up
// has nothing to warn about; the analytics tests make their own deployments.
struct DeploymentKeys {
    ScopedEnv appId{Orvik::Global::Analytics::StatsAnalytic::ENV_APP_ID, "6c1f0b2e-4d3a-4b8e-9f70-2a5c8d1e3b47"};
    ScopedEnv secretKey{Orvik::Global::Analytics::StatsAnalytic::ENV_SECRET_KEY, "Tq4Vw8Xy2Zb6Cd0Ef3Gh7Jk1Lm5Np9Rs"};
};

// Every line of a file, as written.
inline std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The records of an outbox without their time stamps and random ids, which
// tests cannot know (the ids' own tests read them with ReadLines).
inline std::vector<nlohmann::json> ReadRecords(const std::filesystem::path& file, bool keepIds = false) {
    std::vector<nlohmann::json> records;
    for (const auto& line : ReadLines(file)) {
        auto record = nlohmann::json::parse(line);
        EXPECT_TRUE(record.is_object()) << line;
        EXPECT_TRUE(record.contains("time") && record["time"].is_string()) << line;
        record.erase("time");
        if (!keepIds) {
            record.erase("id");
            record.erase("install");
        }
        records.push_back(std::move(record));
    }
    return records;
}

class AnalyticsFixture : public ::testing::Test {
protected:
    std::filesystem::path OutboxFile(const char* name) const {
        return folder.Path() / Orvik::Global::Analytics::Outbox::FOLDER / name;
    }
    std::vector<nlohmann::json> StatsRecords(bool keepIds = false) const {
        return ReadRecords(OutboxFile(Orvik::Global::Analytics::StatsClient::OUTBOX_FILE), keepIds);
    }
    std::vector<nlohmann::json> AppRecords(bool keepIds = false) const {
        return ReadRecords(OutboxFile(Orvik::Global::Analytics::AppClient::OUTBOX_FILE), keepIds);
    }
    std::vector<nlohmann::json> SocialRecords() const {
        return ReadRecords(OutboxFile(Orvik::Global::Social::SocialSdk::OUTBOX_FILE));
    }
    // The records of one kind ("event", "progression_start", ...) only.
    static std::vector<nlohmann::json> OfCall(const std::vector<nlohmann::json>& records, const std::string& call) {
        std::vector<nlohmann::json> out;
        for (const auto& r : records)
            if (r.value("call", "") == call) out.push_back(r);
        return out;
    }
    void WriteSettings(const std::string& text) const {
        ASSERT_TRUE(Engine::Files::WriteAtomically(
            folder.Path() / Orvik::Global::Analytics::StatsAnalytic::SETTINGS_FILE, text));
    }

    TempFolder folder;
    ScopedEnv noAppId{Orvik::Global::Analytics::StatsAnalytic::ENV_APP_ID, std::nullopt};
    ScopedEnv noSecret{Orvik::Global::Analytics::StatsAnalytic::ENV_SECRET_KEY, std::nullopt};
    Engine::Runtime runtime{{.dataFolder = folder.Path()}};
};

}  // namespace TestSupport
