// The look of a simple placed thing: its low-poly model, and a crack overlay of its
// own over the cells it fills while it is dug. The model may sit on a moving part
// (a door's panel) that kinds turn through Transform().
#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Scripts/Core/Things/IInteractableVisual.h"

namespace Engine {
class GameObject;
class Material;
class Mesh;
class MeshRenderer;
}  // namespace Engine
namespace Tolvarin::Core::Worlds { class ItemModelData; }

namespace Tolvarin::Core::Things {

class ThingModelVisual : public Engine::Component, public IInteractableVisual {
public:
    // Editor-set: the part that moves (the model's object when none).
    Engine::Transform* _visualRoot = nullptr;
    Engine::MeshRenderer* _crackRenderer = nullptr;

    Engine::Transform* Transform() override;
    void Init(ThingBase* thing, const ThingUpgradeData* upgradeData) override;
    void ShowDamage(const Worlds::CrackMaterialModel& crackTexture) override;
    void ResetVisual() override;
    void UpgradeVisual(const ThingUpgradeData*) override {}

    // This instance's crack material: never shared, so one thing's damage shows on it alone.
    Engine::Material* DamageMaterial() const { return _damageMaterial.get(); }
    bool IsShowingDamage() const;

    // The shared mesh of a model (one per model), and a renderer drawing it on go.
    static std::shared_ptr<Engine::Mesh> MeshOf(const Worlds::ItemModelData& model);
    static Engine::MeshRenderer* AddModel(Engine::GameObject* go, const Worlds::ItemModelData* model);
    // The model of an item or character name under Models/, logged once when missing.
    static const Worlds::ItemModelData* LoadModel(const std::string& path);

private:
    std::shared_ptr<Engine::Material> _damageMaterial;
    const void* _shownStage = nullptr;
};

}  // namespace Tolvarin::Core::Things
