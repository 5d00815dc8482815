/*
 * Default behaviour of an item visual: it keeps the item's id, lays the highlight material over
 * the current one, reports the cell its position falls in, and takes its own object out of the
 * scene.
 */
#include "Scripts/Core/Worlds/Visuals/ItemVisual.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Utils/CoordHelper.h"

namespace Tolvarin::Core::Worlds {

void ItemVisual::Init(const Items::ItemData& data) { ItemId = data.Id; }

void ItemVisual::Highlight() {
    if (!_renderer) return;
    // The list is rebuilt from the single shared material, so a second call does not pile up
    // another pass.
    _renderer->SetSharedMaterials({_renderer->sharedMaterial(), _highlightMaterial});
}

void ItemVisual::HighlightOccupation(bool) {}

void ItemVisual::Discard() {
    gameObject()->SetActive(false);
    Engine::Destroy(gameObject());
}

std::vector<glm::ivec3> ItemVisual::GetOccupiedGridPositions() {
    return {Tolvarin::Utils::CoordHelper::FloorToVector3Int(transform().position())};
}

}  // namespace Tolvarin::Core::Worlds
