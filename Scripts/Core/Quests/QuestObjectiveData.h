// The seven objective data kinds: dig, gather and use an item, defeat an enemy,
// interact with a placed thing, talk to a character, upgrade a thing. In a quest's
// JSON each one names its kind in "$type".
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Localization/LocalizedString.h"
#include "Scripts/Core/Quests/IQuestObjectiveData.h"

namespace Engine { class DataAsset; }
namespace Tolvarin::Core::Enemies { class EnemyData; }
namespace Tolvarin::Core::Items {
class ItemData;
class ThingItemData;
}  // namespace Tolvarin::Core::Items

namespace Tolvarin::Core::Quests {

// The fields every kind shares.
class QuestObjectiveDataBase : public IQuestObjectiveData {
public:
    // The Count of the interact, talk and upgrade kinds, which have no _count to read. Their
    // trackers complete on one matching event and do not look at it.
    static constexpr int SINGLE_TARGET_COUNT = 1;

    std::string _name;
    Engine::LocalizedString _nameLocalized;
    const QuestObjectiveTypeData* _type = nullptr;
    int _priority = 0;

    const QuestObjectiveTypeData* Type() const override { return _type; }
    int Priority() const override { return _priority; }
    std::string DisplayName() const override;

protected:
    // Each kind hands in its own starting _name, such as "Dig item", so an objective has a name
    // before Read has run.
    explicit QuestObjectiveDataBase(std::string defaultName) : _name(std::move(defaultName)) {}
    virtual std::string TargetText() const = 0;
    // _name, _nameLocalized and _type; then the kind reads its target, then _priority.
    void ReadCommon(const Engine::AssetReader& r);
    void ReadPriority(const Engine::AssetReader& r);
    // _count, which must be at least 1.
    static void ReadCount(const Engine::AssetReader& r, int& count);
};

// An item target counted _count times (dig, gather, use).
class ItemObjectiveData : public QuestObjectiveDataBase {
public:
    // Borrowed. The trackers match it by Id and not by address, and a null item counts as id -1
    // there.
    const Items::ItemData* _item = nullptr;
    // At least 1 matters to the gather tracker: it tests quantity >= count, so a count of 0 would
    // complete the objective at registration with nothing in the inventory.
    int _count = 1;

    const Items::ItemData* Item() const { return _item; }
    int Count() const override { return _count; }
    void Read(const Engine::AssetReader& r) override;

protected:
    using QuestObjectiveDataBase::QuestObjectiveDataBase;
    std::string TargetText() const override;
    std::string ItemIcon() const;
};

// Has the same data as the gather and use kinds but is a type of its own, because a tracker picks
// out its objectives by a dynamic_cast to QuestObjective of the data type. Merging the three would
// let one tracker take another's objectives.
class DigItemObjectiveData final : public ItemObjectiveData {
public:
    DigItemObjectiveData() : ItemObjectiveData("Dig item") {}
    std::unique_ptr<IQuestObjective> Create(const QuestData* questData, bool isCompleted) const override;
};

// _count is a total to hold, not a number of pickups: with _count 5, a player who already owns 5
// is done at registration.
class GatherItemObjectiveData final : public ItemObjectiveData {
public:
    GatherItemObjectiveData() : ItemObjectiveData("Gather item") {}
    std::unique_ptr<IQuestObjective> Create(const QuestData* questData, bool isCompleted) const override;
};

class UseItemObjectiveData final : public ItemObjectiveData {
public:
    UseItemObjectiveData() : ItemObjectiveData("Use item") {}
    std::unique_ptr<IQuestObjective> Create(const QuestData* questData, bool isCompleted) const override;
};

class EnemyDefeatObjectiveData final : public QuestObjectiveDataBase {
public:
    EnemyDefeatObjectiveData() : QuestObjectiveDataBase("Defeat Enemy") {}
    // Matched by address in the tracker, unlike items, so the defeat event must carry this same
    // asset object; another copy with an equal id would not count.
    const Enemies::EnemyData* _enemy = nullptr;
    int _count = 1;

    const Enemies::EnemyData* Enemy() const { return _enemy; }
    int Count() const override { return _count; }
    std::unique_ptr<IQuestObjective> Create(const QuestData* questData, bool isCompleted) const override;
    void Read(const Engine::AssetReader& r) override;

protected:
    std::string TargetText() const override;
};

class InteractObjectiveData final : public QuestObjectiveDataBase {
public:
    InteractObjectiveData() : QuestObjectiveDataBase("Interact with item") {}
    // An item asset, not one placed object: an interaction reported with this item's Id satisfies
    // the objective, whichever placed thing it came from.
    const Items::ItemData* _interactTarget = nullptr;

    const Items::ItemData* InteractTarget() const { return _interactTarget; }
    int Count() const override { return SINGLE_TARGET_COUNT; }
    std::unique_ptr<IQuestObjective> Create(const QuestData* questData, bool isCompleted) const override;
    void Read(const Engine::AssetReader& r) override;

protected:
    std::string TargetText() const override;
};

class NpcTalkObjectiveData final : public QuestObjectiveDataBase {
public:
    NpcTalkObjectiveData() : QuestObjectiveDataBase("Talk to NPC") {}
    // Held as the base asset type so this header needs nothing of the character module;
    // Targets::AsCharacter casts it back where character data is needed.
    const Engine::DataAsset* _npc = nullptr;  // the character's asset

    const Engine::DataAsset* NPC() const { return _npc; }
    int Count() const override { return SINGLE_TARGET_COUNT; }
    std::unique_ptr<IQuestObjective> Create(const QuestData* questData, bool isCompleted) const override;
    void Read(const Engine::AssetReader& r) override;

protected:
    std::string TargetText() const override;
};

class UpgradeObjectiveData final : public QuestObjectiveDataBase {
public:
    UpgradeObjectiveData() : QuestObjectiveDataBase("Upgrade item") {}
    const Items::ThingItemData* _upgradeTarget = nullptr;
    // The lowest status that will do. With 2 here, a thing at 2 or 3 completes the objective and
    // one at 1 does not.
    std::uint8_t _upgradeStatus = 0;

    const Items::ThingItemData* UpgradeTarget() const { return _upgradeTarget; }
    std::uint8_t UpgradeStatus() const { return _upgradeStatus; }
    int Count() const override { return SINGLE_TARGET_COUNT; }
    std::unique_ptr<IQuestObjective> Create(const QuestData* questData, bool isCompleted) const override;
    void Read(const Engine::AssetReader& r) override;

protected:
    std::string TargetText() const override;
};

// One element of a quest's objective list: the kind named by "$type".
struct QuestObjectiveEntry {
    std::unique_ptr<IQuestObjectiveData> Data;
    void Read(const Engine::AssetReader& r);
};

}  // namespace Tolvarin::Core::Quests
