/*
 * Times a callable on the steady clock, so a change of the system time cannot distort the result.
 */
#include "Scripts/Core/Utils/PerformanceUtil.h"

#include <chrono>
#include <cstdio>

#include "Engine/Core/Log.h"

namespace Tolvarin::Core::Utils {

void PerformanceUtil::Measure(const std::function<void()>& action, const std::string& actionName) {
    auto start = std::chrono::steady_clock::now();
    if (action) action();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    char text[64];
    // Each unit is cut, not rounded: 3723456 ms gives 1 hour, 2 minutes, 3 seconds and 456 / 10 =
    // 45, logged as 01:02:03.45.
    std::snprintf(text, sizeof text, ": %02lld:%02lld:%02lld.%02lld", static_cast<long long>(ms / 3600000),
                  static_cast<long long>(ms / 60000 % 60), static_cast<long long>(ms / 1000 % 60),
                  static_cast<long long>(ms % 1000 / 10));
    Engine::Log::Info(actionName + text);
}

}  // namespace Tolvarin::Core::Utils
