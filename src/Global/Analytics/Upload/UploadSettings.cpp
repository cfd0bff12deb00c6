/*
 * Builds the uploader's channels from the deployment settings, pairing a client's outbox with an
 * endpoint and a wire format. For each back-end the endpoint is settled first and the keys are
 * looked at only after that. An unset endpoint therefore leaves the back-end out silently, while a
 * refused URL or a missing key leaves it out with a warning.
 */
#include "Global/Analytics/Upload/UploadSettings.h"

#include <optional>
#include <string>

#include "Global/Analytics/AppClient.h"
#include "Global/Analytics/Deployment.h"
#include "Global/Analytics/StatsClient.h"
#include "Global/Analytics/Upload/CaptureBatch.h"
#include "Global/Analytics/Upload/SignedBatch.h"
#include "engine/Log.h"

namespace Orvik::Global::Analytics::Upload {

namespace {

// The endpoint a setting names; nothing when it is unset or refused (refusals logged).
std::optional<Endpoint> EndpointSetting(const char* service, const char* env, const char* key) {
    const std::string url = Deployment::Setting(env, key);
    // Unset is an ordinary choice and returns before Parse, which would refuse the empty text and
    // so cause a warning.
    if (url.empty()) return std::nullopt;
    std::string problem;
    auto endpoint = Endpoint::Parse(url, &problem);
    if (!endpoint)
        Engine::Log::Warning(std::string("[Analytics] the ") + service + " endpoint (" + env + " or " + key + " in " +
                             Deployment::SETTINGS_FILE + ") is refused: " + problem +
                             "; its events stay in the outbox");
    return endpoint;
}

}  // namespace

std::vector<Uploader::Channel> UploadSettings::Channels(StatsClient& stats, AppClient& app) {
    std::vector<Uploader::Channel> channels;
    // The keys are read as they are now and copied into the format, so StatsClient::Start must
    // have run before this call; keys given later do not reach the channel.
    if (auto endpoint = EndpointSetting("statistics", ENV_STATS_ENDPOINT, SETTINGS_STATS_ENDPOINT)) {
        // The service's own warning already said the keys are missing or malformed.
        if (stats.HasKeys())
            channels.push_back({"statistics", stats.Records(), std::move(*endpoint),
                                std::make_unique<SignedBatch>(stats.ApplicationId(), stats.SecretKey())});
        else
            Engine::Log::Warning("[Analytics] statistics uploads need the service's keys; its events stay in the outbox");
    }
    // Independent of the statistics above: either back-end can be configured without the other.
    if (auto endpoint = EndpointSetting("app analytics", ENV_APP_ENDPOINT, SETTINGS_APP_ENDPOINT)) {
        // Read only once an endpoint is accepted, so a deployment that uploads nothing is not
        // warned about a missing project key.
        std::string projectKey = Deployment::Setting(ENV_APP_PROJECT_KEY, SETTINGS_APP_PROJECT_KEY);
        if (!projectKey.empty())
            channels.push_back({"app analytics", app.Records(), std::move(*endpoint),
                                std::make_unique<CaptureBatch>(std::move(projectKey))});
        else
            Engine::Log::Warning(std::string("[Analytics] app analytics uploads need a project key (") +
                                 ENV_APP_PROJECT_KEY + " or " + SETTINGS_APP_PROJECT_KEY +
                                 "); its events stay in the outbox");
    }
    // Empty when no back-end can upload; an Uploader given this list has no lanes and sleeps until
    // it is stopped.
    return channels;
}

}  // namespace Orvik::Global::Analytics::Upload
