// The observable state written by --state-out at exit: each provider adds one key
// to a JSON object while its subscription lives.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Core/Event.h"

namespace Engine {

class StateReport {
public:
    using Provider = std::function<nlohmann::json()>;
    [[nodiscard]] static Subscription Add(std::string key, Provider provider);
    static nlohmann::json Collect();
};

}  // namespace Engine
