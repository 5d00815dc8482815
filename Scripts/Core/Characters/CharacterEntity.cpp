/*
 * Binds a placed character to its data, its cells and its body model, and answers lookups and talk
 * requests from that data. Init supplies all of it; before that, or with null data, the id is 0
 * and the prompt is empty.
 */
#include "Scripts/Core/Characters/CharacterEntity.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Scripts/Core/Characters/CharacterData.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Things/ThingModelVisual.h"
#include "Scripts/Core/Utils/CoordHelper.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Tolvarin::Core::Characters {

void CharacterEntity::Init(const CharacterData* data, glm::ivec3 gridPosition, glm::quat rotation) {
    _data = data;
    _gridPosition = gridPosition;
    const glm::ivec3 size = data ? data->DefaultSize : glm::ivec3(1, 2, 1);
    _occupiedGridPositions = ::Tolvarin::Utils::CoordHelper::CalculateOccupiedPositions(size, glm::vec3(gridPosition), rotation);
    // A body that already has a mesh renderer is left alone, so calling Init again does not add a
    // second model.
    if (_body && !_body->GetComponent<Engine::MeshRenderer>()) Things::ThingModelVisual::AddModel(_body, data ? data->Model : nullptr);
}

int CharacterEntity::ItemId() const { return _data ? _data->Id : 0; }

void CharacterEntity::TriggerInteract() {
    // Nothing is raised when the events or this particular event are missing.
    if (auto* events = Game::GameHub::FindEvents(); events && events->NpcTalkEvent) events->NpcTalkEvent->Notify(_data);
}

std::string CharacterEntity::GetInteractText() { return _data ? _data->InteractText() : std::string(); }

bool NpcEntityCollection::TryFind(int npcId, CharacterEntity*& npc) const {
    // Cleared first, so a failed search leaves the caller with null.
    npc = nullptr;
    for (CharacterEntity* entity : _items) {
        if (entity->ItemId() == npcId) {
            npc = entity;
            return true;
        }
    }
    return false;
}

}  // namespace Tolvarin::Core::Characters
