// The hub's analytics service: the handful of events the game reports.
#pragma once

#include <string>

namespace Tolvarin::Core::Analytics {

// The calls return nothing, so the game cannot learn from them whether an event was sent.
class IAnalyticsService {
public:
    // Lets an implementation be deleted through a pointer to this interface.
    virtual ~IAnalyticsService() = default;

    virtual void Log(const std::string& eventName) = 0;
    virtual void LogNewGame() = 0;
    virtual void LogContinueGame() = 0;
    virtual void LogPlayCreativeGame() = 0;
    virtual void LogIslandStart(const std::string& islandName) = 0;
    virtual void LogIslandEnd(const std::string& islandName) = 0;
    virtual void LogItemCrafted() = 0;
    virtual void LogAdRevenue(const std::string& adPlatform, const std::string& adSource, const std::string& adFormat,
                              const std::string& adUnitName, const std::string& currencyCode, double revenue) = 0;
    // The null service joins the three parts with underscores: "intro", 2 and "Jump" are logged as
    // "intro_2_Jump".
    virtual void LogTutorial(const std::string& prefix, int activeStepIndex, const std::string& name) = 0;
};

}  // namespace Tolvarin::Core::Analytics
