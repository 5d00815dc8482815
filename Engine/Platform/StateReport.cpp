/*
 * Keeps one process-wide list of key and provider pairs and calls the providers when a report is
 * collected. Add appends an entry, and ending the returned subscription erases it.
 */
#include "Engine/Platform/StateReport.h"

#include <list>

#include "Engine/Core/Log.h"
#include "Engine/Serialization/Json.h"

namespace Engine {
namespace {
struct Entry {
    std::string key;
    StateReport::Provider provider;
};
std::list<Entry>& Providers() {
    // Never destroyed: a token may end during static destruction.
    static auto* providers = new std::list<Entry>();
    return *providers;
}
}  // namespace

Subscription StateReport::Add(std::string key, Provider provider) {
    auto& list = Providers();
    list.push_back(Entry{std::move(key), std::move(provider)});
    auto it = std::prev(list.end());
    // A list iterator stays valid while other entries come and go, so subscriptions may end in any
    // order.
    return Subscription([it] { Providers().erase(it); });
}

nlohmann::json StateReport::Collect() {
    nlohmann::json out = nlohmann::json::object();
    for (auto& e : Providers()) {
        // The first entry with a key wins; a later provider with the same key is not even called.
        if (!out.contains(e.key)) out[e.key] = e.provider();
    }
    return out;
}

void StateReport::CollectInto(nlohmann::ordered_json& out) {
    // Anything but an object, null included, is replaced by an empty object.
    if (!out.is_object()) out = nlohmann::ordered_json::object();
    for (auto& e : Providers()) {
        if (out.contains(e.key)) {
            Log::Warning("State report key " + e.key + " is already taken; its provider is skipped");
            continue;
        }
        // Providers give plain JSON; round-trip through text keeps nested objects as they are.
        out[e.key] = nlohmann::ordered_json::parse(Json::Dump(e.provider()));
    }
}

}  // namespace Engine
