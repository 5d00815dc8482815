// The look of a placed thing: shown at initialisation with its upgrade level, cracked
// while it is dug, reset when the digging stops, and switched when it is upgraded.
#pragma once

namespace Engine { class Transform; }
namespace Tolvarin::Core::Worlds { struct CrackMaterialModel; }

namespace Tolvarin::Core::Things {

class ThingBase;
class ThingUpgradeData;

class IInteractableVisual {
public:
    virtual ~IInteractableVisual() = default;
    virtual Engine::Transform* Transform() = 0;
    // upgradeData is null for a thing without upgrades (or an unknown level).
    virtual void Init(ThingBase* thing, const ThingUpgradeData* upgradeData) = 0;
    virtual void ShowDamage(const Worlds::CrackMaterialModel& crackTexture) = 0;
    virtual void ResetVisual() = 0;
    virtual void UpgradeVisual(const ThingUpgradeData* upgradeData) = 0;
};

}  // namespace Tolvarin::Core::Things
