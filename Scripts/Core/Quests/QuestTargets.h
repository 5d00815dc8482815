// What the quests need to know of the targets that other modules define: characters,
// enemies and upgradable things. Only this file's source includes those modules, so
// the objectives, trackers and screens stay apart from them.
#pragma once

#include <string>
#include <vector>

namespace Engine {
class DataAsset;
class Transform;
}  // namespace Engine
namespace Tolvarin::Core::Characters { class CharacterData; }
namespace Tolvarin::Core::Enemies { class EnemyData; }
namespace Tolvarin::Core::Items { class ThingItemData; }
namespace Tolvarin::Core::Things { class IUpgradable; }
namespace Tolvarin::Core::Worlds { class World; }

namespace Tolvarin::Core::Quests::Targets {

// The asset behind an event's payload (null when there is none).
const Engine::DataAsset* AsAsset(const Characters::CharacterData* character);
const Characters::CharacterData* AsCharacter(const Engine::DataAsset* asset);

// A target's shown name (a character's own, else the asset's) and a character's portrait path.
std::string DisplayName(const Engine::DataAsset* target);
std::string IconPath(const Engine::DataAsset* target);
// Characters are the same one when their ids are; other assets only match themselves.
bool SameCharacter(const Engine::DataAsset* a, const Engine::DataAsset* b);

// What the character screen shows of a character; false (and empty) for anything else.
struct CharacterInfo {
    std::string Name, Role, BackStory;
    std::string Icon;  // the portrait's asset path
    int Age = 0;
};
bool TryDescribeCharacter(const Engine::DataAsset* character, CharacterInfo& info);

// The icon of the thing's upgrade at that status, else the thing's own.
std::string UpgradeIcon(const Items::ThingItemData& thing, int status);
// The upgraded thing's item id and status; false when it cannot be read.
bool TryReadUpgraded(Things::IUpgradable* upgraded, int& itemId, int& status);
// The statuses of the placed things of that item.
std::vector<int> PlacedStatuses(Worlds::World* world, const Items::ThingItemData& thing);

// The transforms to point at: live enemies of a kind, placed things of an item, a character.
std::vector<Engine::Transform*> EnemyMarks(Worlds::World* world, const Enemies::EnemyData* enemy);
std::vector<Engine::Transform*> ThingMarks(Worlds::World* world, int itemId);
bool TryFindCharacterMark(Worlds::World* world, const Engine::DataAsset* character, Engine::Transform*& mark);

}  // namespace Tolvarin::Core::Quests::Targets
