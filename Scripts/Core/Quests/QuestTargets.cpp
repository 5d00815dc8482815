#include "Scripts/Core/Quests/QuestTargets.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Scripts/Core/Enemies/EnemyData.h"
#include "Scripts/Game/Enemies/EnemyController.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Things/EnvironmentController.h"
#include "Scripts/Core/Things/ThingBase.h"
#include "Scripts/Core/Things/Upgrades/IUpgradable.h"
#include "Scripts/Core/Things/Upgrades/ThingUpgradeData.h"
#include "Scripts/Core/Worlds/ThingModel.h"
#include "Scripts/Core/Worlds/World.h"

// NOTE: characters join here as their module lands; until then no event can carry
// one, so their answers below are the empty ones.

namespace Tolvarin::Core::Quests::Targets {

const Engine::DataAsset* AsAsset(const Characters::CharacterData*) { return nullptr; }
const Characters::CharacterData* AsCharacter(const Engine::DataAsset*) { return nullptr; }

std::string DisplayName(const Engine::DataAsset* target) { return target ? target->name() : std::string(); }
std::string IconPath(const Engine::DataAsset*) { return {}; }
bool SameCharacter(const Engine::DataAsset* a, const Engine::DataAsset* b) { return a && a == b; }

bool TryDescribeCharacter(const Engine::DataAsset*, CharacterInfo& info) {
    info = CharacterInfo();
    return false;
}

std::string UpgradeIcon(const Items::ThingItemData& thing, int status) {
    auto* assets = Engine::AssetDatabase::Current();
    if (assets && status >= 0 && status < static_cast<int>(thing.Upgrades.size())) {
        std::string error;
        auto* upgrade = assets->TryLoad<Things::ThingUpgradeData>(thing.Upgrades[static_cast<std::size_t>(status)], error);
        if (upgrade && !upgrade->Icon.empty()) return upgrade->Icon;
    }
    return thing.Icon;
}

bool TryReadUpgraded(Things::IUpgradable* upgraded, int& itemId, int& status) {
    if (!upgraded || !upgraded->Data()) return false;
    itemId = upgraded->Data()->Id;
    status = upgraded->Status();
    return true;
}

// The things placed in the world, through its population.
std::vector<Worlds::ThingModel*> PlacedThings(Worlds::World* world) {
    Things::EnvironmentController* environment = world ? world->Environment() : nullptr;
    return environment ? environment->Things().GetAll() : std::vector<Worlds::ThingModel*>();
}

std::vector<int> PlacedStatuses(Worlds::World* world, const Items::ThingItemData& thing) {
    std::vector<int> statuses;
    if (!world) return statuses;
    for (Worlds::ThingModel* placed : PlacedThings(world)) {
        Things::ThingBase* base = placed ? placed->Thing() : nullptr;
        Engine::GameObject* go = base ? base->gameObject() : nullptr;
        if (!go || placed->Data().Id != thing.Id) continue;
        auto* upgradable = go->GetComponent<Things::IUpgradable>();
        if (!upgradable) upgradable = go->GetComponentInChildren<Things::IUpgradable>();
        if (upgradable) statuses.push_back(upgradable->Status());
    }
    return statuses;
}

std::vector<Engine::Transform*> EnemyMarks(Worlds::World*, const Enemies::EnemyData* enemy) {
    auto* controller = enemy ? Engine::Runtime::Get().FindObjectOfType<Game::Enemies::EnemyController>() : nullptr;
    return controller ? controller->Find(enemy->Id).GetMarks() : std::vector<Engine::Transform*>();
}

std::vector<Engine::Transform*> ThingMarks(Worlds::World* world, int itemId) {
    std::vector<Engine::Transform*> marks;
    if (!world) return marks;
    for (Worlds::ThingModel* thing : PlacedThings(world)) {
        if (!thing || thing->Data().Id != itemId) continue;
        if (Things::ThingBase* base = thing->Thing()) marks.push_back(base->Mark());
    }
    return marks;
}

bool TryFindCharacterMark(Worlds::World*, const Engine::DataAsset*, Engine::Transform*& mark) {
    mark = nullptr;
    return false;
}

}  // namespace Tolvarin::Core::Quests::Targets
