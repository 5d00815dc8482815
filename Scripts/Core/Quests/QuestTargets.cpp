/*
 * Answers the quest code's questions about characters, enemies and placed things, so that its
 * callers can work with forward-declared types. Characters travel as plain DataAsset pointers and
 * are cast back here; placed things are reached from the world through its environment, and
 * enemies through a controller found at run time. Null or unfitting input gives an empty or null
 * result, false or a fallback, not an error.
 */
#include "Scripts/Core/Quests/QuestTargets.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Scripts/Core/Characters/CharacterData.h"
#include "Scripts/Core/Characters/CharacterEntity.h"
#include "Scripts/Core/Enemies/EnemyData.h"
#include "Scripts/Game/Enemies/EnemyController.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Things/EnvironmentController.h"
#include "Scripts/Core/Things/ThingBase.h"
#include "Scripts/Core/Things/Upgrades/IUpgradable.h"
#include "Scripts/Core/Things/Upgrades/ThingUpgradeData.h"
#include "Scripts/Core/Worlds/ThingModel.h"
#include "Scripts/Core/Worlds/World.h"

namespace Tolvarin::Core::Quests::Targets {

const Engine::DataAsset* AsAsset(const Characters::CharacterData* character) { return character; }
const Characters::CharacterData* AsCharacter(const Engine::DataAsset* asset) {
    return dynamic_cast<const Characters::CharacterData*>(asset);
}

std::string DisplayName(const Engine::DataAsset* target) {
    if (const Characters::CharacterData* character = AsCharacter(target)) return character->Name();
    return target ? target->name() : std::string();
}

std::string IconPath(const Engine::DataAsset* target) {
    const Characters::CharacterData* character = AsCharacter(target);
    return character ? character->Icon : std::string();
}

// Two assets of one id are one character (a reloaded asset, a test's copy); anything
// else is only itself.
bool SameCharacter(const Engine::DataAsset* a, const Engine::DataAsset* b) {
    // Two nulls do not match either, so an objective without a character is not completed by an
    // event without one.
    if (!a || !b) return false;
    if (a == b) return true;
    const Characters::CharacterData* ca = AsCharacter(a);
    const Characters::CharacterData* cb = AsCharacter(b);
    return ca && cb && ca->Id == cb->Id;
}

bool TryDescribeCharacter(const Engine::DataAsset* character, CharacterInfo& info) {
    // Cleared before the cast is tested, so a failed call does not leave the previous character's
    // data in info.
    info = CharacterInfo();
    const Characters::CharacterData* data = AsCharacter(character);
    if (!data) return false;
    info.Name = data->Name();
    info.Role = data->Role();
    info.BackStory = data->BackStory();
    info.Age = data->Age;
    info.Icon = data->Icon;
    return true;
}

std::string UpgradeIcon(const Items::ThingItemData& thing, int status) {
    auto* assets = Engine::AssetDatabase::Current();
    // The status is the index into Upgrades: with 3 entries, 0 to 2 pick an upgrade and 3 falls
    // through to the thing's own icon.
    if (assets && status >= 0 && status < static_cast<int>(thing.Upgrades.size())) {
        std::string error;
        auto* upgrade = assets->TryLoad<Things::ThingUpgradeData>(thing.Upgrades[static_cast<std::size_t>(status)], error);
        // A failed load and an upgrade with no icon both end in the same fallback; the error text
        // is not passed on.
        if (upgrade && !upgrade->Icon.empty()) return upgrade->Icon;
    }
    return thing.Icon;
}

bool TryReadUpgraded(Things::IUpgradable* upgraded, int& itemId, int& status) {
    // On false, itemId and status keep the caller's values.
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
        // The component may sit on a child object, so the children are searched when the object
        // itself has none. A thing without one adds no status, so the result can be shorter than
        // the number of placed things.
        if (!upgradable) upgradable = go->GetComponentInChildren<Things::IUpgradable>();
        if (upgradable) statuses.push_back(upgradable->Status());
    }
    return statuses;
}

std::vector<Engine::Transform*> EnemyMarks(Worlds::World*, const Enemies::EnemyData* enemy) {
    // Enemies come from the controller, not from the world argument. No enemy or no controller
    // gives no marks.
    auto* controller = enemy ? Engine::Runtime::Get().FindObjectOfType<Game::Enemies::EnemyController>() : nullptr;
    return controller ? controller->Find(enemy->Id).GetMarks() : std::vector<Engine::Transform*>();
}

std::vector<Engine::Transform*> ThingMarks(Worlds::World* world, int itemId) {
    std::vector<Engine::Transform*> marks;
    if (!world) return marks;
    for (Worlds::ThingModel* thing : PlacedThings(world)) {
        if (!thing || thing->Data().Id != itemId) continue;
        // A placed model may have no Thing; it then has no transform to point at and is left out.
        if (Things::ThingBase* base = thing->Thing()) marks.push_back(base->Mark());
    }
    return marks;
}

bool TryFindCharacterMark(Worlds::World* world, const Engine::DataAsset* character, Engine::Transform*& mark) {
    mark = nullptr;
    Things::EnvironmentController* environment = world ? world->Environment() : nullptr;
    const Characters::CharacterData* data = AsCharacter(character);
    Characters::CharacterEntity* npc = nullptr;
    // The order matters: environment and data are tested before the call that uses them, and npc
    // is tested only after that call has had the chance to fill it.
    if (!environment || !data || !environment->TryFindNpc(data, npc) || !npc) return false;
    mark = npc->Mark();
    // A character without a mark counts as not found, so true guarantees a non-null mark and the
    // caller need not test it.
    return mark != nullptr;
}

}  // namespace Tolvarin::Core::Quests::Targets
