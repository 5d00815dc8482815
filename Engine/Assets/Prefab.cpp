/*
 * Keeps a table of factories by name and builds a scene object by running the one found.
 */
#include "Engine/Assets/Prefab.h"

#include <map>

#include "Engine/Core/Log.h"

namespace Engine {
namespace {
// Created on first use, so static registrations work in whatever order source files initialize.
std::map<std::string, Prefabs::Factory>& Table() {
    static std::map<std::string, Prefabs::Factory> table;
    return table;
}
}  // namespace

void Prefabs::Register(const std::string& name, Factory factory) { Table()[name] = std::move(factory); }

bool Prefabs::Has(const std::string& name) { return Table().count(name) != 0; }

GameObject* Prefabs::Instantiate(const std::string& name, Transform* parent) {
    auto it = Table().find(name);
    if (it == Table().end()) {
        Log::Error("No template named " + name);
        return nullptr;
    }
    return it->second(parent);
}

std::vector<std::string> Prefabs::Names() {
    std::vector<std::string> out;
    // The map is ordered by key, so the names come out sorted.
    for (auto& [k, v] : Table()) out.push_back(k);
    return out;
}

}  // namespace Engine
