// Runs an action under a stopwatch and logs how long it took.
#pragma once

#include <functional>
#include <string>

namespace Tolvarin::Core::Utils {

class PerformanceUtil {
public:
    // Logs "<name>: hh:mm:ss.cc" (hundredths of a second).
    static void Measure(const std::function<void()>& action, const std::string& actionName);
};

}  // namespace Tolvarin::Core::Utils
