// The look of a special chest: one chest object per tier, the thing's tier shown,
// and a glow added once it has been opened. It shows no cracks.
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Scripts/Core/Things/IInteractableVisual.h"

namespace Engine {
class GameObject;
class Material;
}  // namespace Engine

namespace Tolvarin::Game::Things {

class SpecialChestVisual : public Engine::Component, public Core::Things::IInteractableVisual {
public:
    // Editor-set.
    std::shared_ptr<Engine::Material> _lightMat;
    std::vector<Engine::GameObject*> _chestTypes;

    int SelectedIndex() const { return _selectedIndex; }
    bool IsLit() const { return _lit; }

    Engine::Transform* Transform() override { return &transform(); }
    // A tier beyond the chest objects shows the first one.
    void Init(Core::Things::ThingBase* thing, const Core::Things::ThingUpgradeData* upgradeData) override;
    void ShowDamage(const Core::Worlds::CrackMaterialModel&) override {}
    void ResetVisual() override {}
    void UpgradeVisual(const Core::Things::ThingUpgradeData* upgradeData) override;

private:
    int _selectedIndex = 0;
    bool _lit = false;
};

}  // namespace Tolvarin::Game::Things
