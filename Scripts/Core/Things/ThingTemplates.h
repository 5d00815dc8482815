// How a kind of thing gets its template: the standard object (its model under
// "Models/Items/<Name>.json", a crack overlay, a solid box) to which the kind adds
// its ThingBase component. Register with Engine::PrefabRegistration under the
// ThingTemplate name of the item definition.
#pragma once

#include <string>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tolvarin::Core::Things {

class ThingModelVisual;

// The root object named name; its "Model" child shows modelPath (an ItemModelData
// asset path) and carries the ThingModelVisual.
Engine::GameObject* BuildThingObject(const std::string& name, Engine::Transform* parent, const std::string& modelPath);
// The item's own model path.
std::string ItemModelPath(const std::string& itemName);

}  // namespace Tolvarin::Core::Things
