// The observable state written by --state-out at exit: each provider adds one key
// to a JSON object while its subscription lives. Keys keep the order they were added
// in; a key added twice keeps its first provider.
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
    // Adds every provider's key to out, after what out already holds; keys it already
    // has are logged and left alone.
    static void CollectInto(nlohmann::ordered_json& out);
};

}  // namespace Engine
