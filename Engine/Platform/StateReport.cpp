#include "Engine/Platform/StateReport.h"

#include <list>

namespace Engine {
namespace {
struct Entry {
    std::string key;
    StateReport::Provider provider;
};
std::list<Entry>& Providers() {
    static std::list<Entry> providers;
    return providers;
}
}  // namespace

Subscription StateReport::Add(std::string key, Provider provider) {
    auto& list = Providers();
    list.push_back(Entry{std::move(key), std::move(provider)});
    auto it = std::prev(list.end());
    return Subscription([it] { Providers().erase(it); });
}

nlohmann::json StateReport::Collect() {
    nlohmann::json out = nlohmann::json::object();
    for (auto& e : Providers()) out[e.key] = e.provider();
    return out;
}

}  // namespace Engine
