#pragma once

#include <memory>

#include "Global/Social/SocialSdk.h"

namespace Orvik::Global {

// Starts the social SDK with the application root and, once the SDK reports
// that it is ready, tells it that the application was activated.
class SocialManager {
public:
    SocialManager();
    SocialManager(const SocialManager&) = delete;
    SocialManager& operator=(const SocialManager&) = delete;

    void OnSocialInit();
    void OnSocialFailed(bool isGameShown);

    Social::SocialSdk& Sdk() { return *sdk_; }

private:
    // Owned here so that its callbacks, which point at this manager, die with it.
    std::unique_ptr<Social::SocialSdk> sdk_;
};

}  // namespace Orvik::Global
