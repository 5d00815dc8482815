/*
 * Previews a thing at the place it would take. Init sets the mesh, then the offset, scale and tint
 * from the config; HighlightOccupation recolours that tint and records the collision;
 * GetOccupiedGridPositions turns the thing's size into world cells under the current position and
 * rotation, so it must be asked again after a move.
 */
#include "Scripts/Core/Worlds/Visuals/ThingVisual.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Scripts/Core/Items/EquipableItemConfigData.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Utils/CoordHelper.h"
#include "Scripts/Core/Worlds/Visuals/ModelVisual.h"

namespace Tolvarin::Core::Worlds {

void ThingVisual::Start() {
    _occupiedGridPositions.clear();
    HighlightOccupation(false);
}

void ThingVisual::Init(const Items::ItemData& data) {
    ItemId = data.Id;
    // Null when the item is not a thing; the cell list then stays empty.
    _thingData = dynamic_cast<const Items::ThingItemData*>(&data);
    if (auto mesh = ModelVisual::MeshFor(data)) {
        if (auto* filter = GetComponent<Engine::MeshFilter>()) filter->SetSharedMesh(std::move(mesh));
    }
    if (!_config) return;
    // The offset adds to the position already there, so a second Init on the same object shifts it
    // again.
    transform().SetLocalPosition(transform().localPosition() + _config->_equipOffset);
    transform().SetLocalScale(_config->_equipmentScale);
    if (!_renderer) return;
    // A model's third sub-mesh is all of it: one tinted pass, not one per part kind.
    auto* filter = GetComponent<Engine::MeshFilter>();
    if (filter && filter->sharedMesh() && filter->sharedMesh()->subMeshCount() == 3)
        _renderer->SetSharedMaterials({nullptr, nullptr, _config->_highlightMaterial});
    else
        _renderer->SetSharedMaterial(_config->_highlightMaterial);
}

void ThingVisual::HighlightOccupation(bool isOccupied) {
    HasCollision = isOccupied;
    if (!_renderer || !_config || !_config->_highlightMaterial) return;
    // The material belongs to the config, so the new colour shows on each visual that draws with
    // it.
    _config->_highlightMaterial->SetColor(isOccupied ? _config->_failColor : _config->_successColor);
}

std::vector<glm::ivec3> ThingVisual::GetOccupiedGridPositions() {
    _occupiedGridPositions.clear();
    // Only x needs the test: a zero in y or z leaves its loop without a pass.
    if (!_thingData || _thingData->DefaultSize.x <= 0) return _occupiedGridPositions;
    const glm::ivec3 size = _thingData->DefaultSize;
    const glm::quat rotation = transform().rotation();
    const glm::vec3 origin = transform().position();
    for (int i = 1; i <= size.x; ++i)
        for (int j = 1; j <= size.y; ++j)
            for (int k = 1; k <= size.z; ++k) {
                // Counting from 1 gives each cell's far corner, which has a clear sign on each
                // axis after a quarter turn. Positive parts step back by one to the near corner,
                // negative ones already are it. For size (2,1,1) unrotated, (2,1,1) becomes
                // (1,0,0); turned 180 degrees about y, (2,1,1) goes to (-2,1,-1) and then
                // (-2,0,-1).
                glm::vec3 r = rotation * glm::vec3(i, j, k);
                for (int a = 0; a < 3; ++a)
                    if (r[a] > 0.0f) r[a] -= 1.0f;
                _occupiedGridPositions.push_back(Tolvarin::Utils::CoordHelper::FloorToVector3Int(r + origin));
            }
    return _occupiedGridPositions;
}

}  // namespace Tolvarin::Core::Worlds
