/*
 * Assembles the object tree that a kind of thing starts from, with the model and the crack overlay
 * as two children of one root. The caller adds the thing's own behaviour to the root.
 */
#include "Scripts/Core/Things/ThingTemplates.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Scripts/Core/Things/ThingModelVisual.h"
#include "Scripts/Core/Worlds/Visuals/ItemModelData.h"

namespace Tolvarin::Core::Things {

std::string ItemModelPath(const std::string& itemName) { return Worlds::ItemModelData::PathFor(itemName); }

Engine::GameObject* BuildThingObject(const std::string& name, Engine::Transform* parent, const std::string& modelPath) {
    auto* root = Engine::GameObject::Create(name, parent);
    auto* model = Engine::GameObject::Create("Model", &root->transform());
    ThingModelVisual::AddModel(model, ThingModelVisual::LoadModel(modelPath));
    auto* visual = model->AddComponent<ThingModelVisual>();
    // The overlay hangs under the root and not under the model, so it stays over the cells when
    // the model turns. Its mesh filter starts without a mesh, which ThingModelVisual::Init
    // supplies.
    auto* crack = Engine::GameObject::Create("Crack", &root->transform());
    crack->AddComponent<Engine::MeshFilter>();
    visual->_crackRenderer = crack->AddComponent<Engine::MeshRenderer>();
    return root;
}

}  // namespace Tolvarin::Core::Things
