/*
 * Swaps the mesh on one filter for the model of the given upgrade; Init lets the base set itself
 * up first, then takes the same path as a later level change.
 */
#include "Scripts/Game/Things/Upgrades/ThingUpgradeVisual.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Scripts/Core/Things/Upgrades/ThingUpgradeData.h"
#include "Scripts/Core/Worlds/Visuals/ItemModelData.h"

namespace Tolvarin::Game::Things {

void ThingUpgradeVisual::Init(Core::Things::ThingBase* thing, const Core::Things::ThingUpgradeData* upgradeData) {
    ThingModelVisual::Init(thing, upgradeData);
    UpgradeVisual(upgradeData);
}

void ThingUpgradeVisual::UpgradeVisual(const Core::Things::ThingUpgradeData* upgradeData) {
    // Leaves _shown alone too, so Shown still answers the last upgrade that had a model.
    if (!upgradeData || !upgradeData->Model) return;
    _shown = upgradeData;
    if (!_meshFilter) _meshFilter = GetComponent<Engine::MeshFilter>();
    if (_meshFilter) _meshFilter->SetSharedMesh(MeshOf(*upgradeData->Model));
}

}  // namespace Tolvarin::Game::Things
