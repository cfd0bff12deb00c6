/*
 * Creates the SDK and starts it in the constructor; a frame later the SDK calls OnSocialInit,
 * which can report the activation because the state is already Ready.
 */
#include "Global/SocialManager.h"

#include "engine/Log.h"

namespace Orvik::Global {

SocialManager::SocialManager() : sdk_(std::make_unique<Social::SocialSdk>()) {
    sdk_->Start([this] { OnSocialInit(); }, [this](bool isGameShown) { OnSocialFailed(isGameShown); });
}

void SocialManager::OnSocialInit() {
    Engine::Log::Info("[Social] social SDK initialised");
    sdk_->ReportAppActivation();
}

void SocialManager::OnSocialFailed(bool /*isGameShown*/) {
    Engine::Log::Info("[Social] social SDK failed to initialise");
}

}  // namespace Orvik::Global
