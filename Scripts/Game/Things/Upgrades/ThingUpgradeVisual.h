// The look of an upgradable thing: each level shows its own model, swapped in place
// when the level changes, under the things' usual crack overlay.
#pragma once

#include "Scripts/Core/Things/ThingModelVisual.h"

namespace Engine { class MeshFilter; }

namespace Tolvarin::Game::Things {

class ThingUpgradeVisual : public Core::Things::ThingModelVisual {
public:
    // Editor-set: the filter that shows the level's model.
    Engine::MeshFilter* _meshFilter = nullptr;

    void Init(Core::Things::ThingBase* thing, const Core::Things::ThingUpgradeData* upgradeData) override;
    // None (an unknown level) leaves the look as it is.
    void UpgradeVisual(const Core::Things::ThingUpgradeData* upgradeData) override;

    const Core::Things::ThingUpgradeData* Shown() const { return _shown; }

private:
    const Core::Things::ThingUpgradeData* _shown = nullptr;
};

}  // namespace Tolvarin::Game::Things
