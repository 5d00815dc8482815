// Stands in for the analytics service when no analytics component sits beside the
// hub: sends nothing and leaves one warning per event in the log.
#pragma once

#include "Scripts/Core/Analytics/IAnalyticsService.h"

namespace Tolvarin::Core::Analytics {

class NullAnalyticsService final : public IAnalyticsService {
public:
    void Log(const std::string& eventName) override;
    void LogNewGame() override;
    void LogContinueGame() override;
    void LogPlayCreativeGame() override;
    void LogIslandStart(const std::string& islandName) override;
    void LogIslandEnd(const std::string& islandName) override;
    void LogItemCrafted() override;
    void LogAdRevenue(const std::string& adPlatform, const std::string& adSource, const std::string& adFormat,
                      const std::string& adUnitName, const std::string& currencyCode, double revenue) override;
    void LogTutorial(const std::string& prefix, int activeStepIndex, const std::string& name) override;
};

}  // namespace Tolvarin::Core::Analytics
