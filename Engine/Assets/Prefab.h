// Object templates: named C++ factories that build a scene object and its components.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Transform;

class Prefabs {
public:
    using Factory = std::function<GameObject*(Transform* parent)>;

    static void Register(const std::string& name, Factory factory);
    static bool Has(const std::string& name);
    // Builds the template's object under parent; logs and returns null for an unknown name.
    static GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);
    static std::vector<std::string> Names();
};

struct PrefabRegistration {
    PrefabRegistration(const char* name, Prefabs::Factory factory) { Prefabs::Register(name, std::move(factory)); }
};

}  // namespace Engine
