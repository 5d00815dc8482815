#include "Scripts/Core/Quests/QuestTargets.h"

#include "Engine/Core/GameObject.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Worlds/ThingModel.h"
#include "Scripts/Core/Worlds/World.h"

// NOTE: characters, enemies and upgrades join here as their modules land; until then no
// event can carry one, so the answers below are the empty ones.

namespace Tolvarin::Core::Quests::Targets {

const Engine::DataAsset* AsAsset(const Characters::CharacterData*) { return nullptr; }
const Engine::DataAsset* AsAsset(const Enemies::EnemyData*) { return nullptr; }
const Characters::CharacterData* AsCharacter(const Engine::DataAsset*) { return nullptr; }

std::string DisplayName(const Engine::DataAsset* target) { return target ? target->name() : std::string(); }
std::string IconPath(const Engine::DataAsset*) { return {}; }
bool SameCharacter(const Engine::DataAsset* a, const Engine::DataAsset* b) { return a && a == b; }

bool TryDescribeCharacter(const Engine::DataAsset*, CharacterInfo& info) {
    info = CharacterInfo();
    return false;
}

std::string UpgradeIcon(const Items::ThingItemData& thing, int) { return thing.Icon; }
bool TryReadUpgraded(Things::IUpgradable*, int&, int&) { return false; }
std::vector<int> PlacedStatuses(Worlds::World*, const Items::ThingItemData&) { return {}; }

std::vector<Engine::Transform*> EnemyMarks(Worlds::World*, const Engine::DataAsset*) { return {}; }

std::vector<Engine::Transform*> ThingMarks(Worlds::World* world, int itemId) {
    std::vector<Engine::Transform*> marks;
    if (!world) return marks;
    for (const auto& thing : world->Things()) {
        if (!thing || thing->Data().Id != itemId) continue;
        if (Engine::GameObject* go = thing->Thing()) marks.push_back(&go->transform());
    }
    return marks;
}

bool TryFindCharacterMark(Worlds::World*, const Engine::DataAsset*, Engine::Transform*& mark) {
    mark = nullptr;
    return false;
}

}  // namespace Tolvarin::Core::Quests::Targets
