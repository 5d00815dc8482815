/*
 * Starting this service only logs a warning; the build settings are ignored, even when null.
 */
#include "Scripts/Core/Ads/NullAdsManager.h"

#include "Engine/Core/Log.h"

namespace Tolvarin::Core::Ads {

void NullAdsManager::Init(const Settings::GameBuildSettingsData*) {
    Engine::Log::Warning("Ads Init. Using NullAdsManager stub!");
}

}  // namespace Tolvarin::Core::Ads
