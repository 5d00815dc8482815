/*
 * Turns each event into one line of text and passes it to a shared helper that logs it as a
 * warning. No state is kept, so the calls may come in any order.
 */
#include "Scripts/Core/Analytics/NullAnalyticsService.h"

#include "Engine/Core/Log.h"

namespace Tolvarin::Core::Analytics {

namespace {
// Adds the service name and the "not sent" note, so callers pass just the event and its details.
void Warn(const std::string& operation) { Engine::Log::Warning("NullAnalyticsService: " + operation + " (not sent)"); }
}  // namespace

void NullAnalyticsService::Log(const std::string& eventName) { Warn("Log " + eventName); }
void NullAnalyticsService::LogNewGame() { Warn("LogNewGame"); }
void NullAnalyticsService::LogContinueGame() { Warn("LogContinueGame"); }
void NullAnalyticsService::LogPlayCreativeGame() { Warn("LogPlayCreativeGame"); }
void NullAnalyticsService::LogIslandStart(const std::string& islandName) { Warn("LogIslandStart " + islandName); }
void NullAnalyticsService::LogIslandEnd(const std::string& islandName) { Warn("LogIslandEnd " + islandName); }
void NullAnalyticsService::LogItemCrafted() { Warn("LogItemCrafted"); }
void NullAnalyticsService::LogAdRevenue(const std::string&, const std::string&, const std::string&, const std::string&,
                                        const std::string&, double) {
    // The ad details and the revenue are left out, so the log shows only that the event was
    // raised.
    Warn("LogAdRevenue");
}
void NullAnalyticsService::LogTutorial(const std::string& prefix, int activeStepIndex, const std::string& name) {
    Warn("LogTutorial " + prefix + "_" + std::to_string(activeStepIndex) + "_" + name);
}

}  // namespace Tolvarin::Core::Analytics
