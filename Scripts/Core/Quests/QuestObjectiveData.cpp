/*
 * Turns authored objectives into runtime ones. QuestObjectiveEntry::Read picks the class from the
 * type name in the asset and lets it read its own fields. Later, Create wraps that data in a
 * QuestObjective of the matching type, which asks it for the display name and keeps a pointer to
 * it, so the authored data must outlive the objective. The kinds differ in their target, which
 * supplies the text and the icon, and in whether they read a count.
 */
#include "Scripts/Core/Quests/QuestObjectiveData.h"

#include <functional>
#include <map>

#include "Engine/Assets/AssetReader.h"
#include "Scripts/Core/Enemies/EnemyData.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Quests/QuestObjective.h"
#include "Scripts/Core/Quests/QuestObjectiveTypeData.h"
#include "Scripts/Core/Quests/QuestTargets.h"

namespace Tolvarin::Core::Quests {

// The kind supplies only TargetText; with the phrase Collect and the target Wood this gives
// Collect, a space and Wood in bold tags. An unset item, enemy or interaction target leaves the
// tags empty.
std::string QuestObjectiveDataBase::DisplayName() const {
    return _nameLocalized.GetLocalizedString() + " <b>" + TargetText() + "</b>";
}

void QuestObjectiveDataBase::ReadCommon(const Engine::AssetReader& r) {
    r.Optional("_name", _name);
    r.Field("_nameLocalized", _nameLocalized);
    r.Field("_type", _type);
}

void QuestObjectiveDataBase::ReadPriority(const Engine::AssetReader& r) {
    r.Optional("_priority", _priority);
    if (_priority < 0) r.Fail("_priority", "must not be negative");
}

// The count is passed in because only the item and enemy kinds read one. An asset without the
// field keeps the value the caller's member already has.
void QuestObjectiveDataBase::ReadCount(const Engine::AssetReader& r, int& count) {
    r.Optional("_count", count);
    if (count < 1) r.Fail("_count", "must be at least 1");
}

void ItemObjectiveData::Read(const Engine::AssetReader& r) {
    ReadCommon(r);
    r.Field("_item", _item);
    ReadCount(r, _count);
    ReadPriority(r);
}

// An objective added through the helpers in QuestData starts with only its type set, so a missing
// item gives an empty text and icon.
std::string ItemObjectiveData::TargetText() const { return _item ? _item->Description() : std::string(); }
std::string ItemObjectiveData::ItemIcon() const { return _item ? _item->Icon : std::string(); }

// The template argument keeps the concrete kind in the objective's type, so dig, gather and use
// objectives stay distinct classes although they share the item fields.
std::unique_ptr<IQuestObjective> DigItemObjectiveData::Create(const QuestData* questData, bool isCompleted) const {
    return std::make_unique<QuestObjective<DigItemObjectiveData>>(questData, *this, ItemIcon(), isCompleted);
}

std::unique_ptr<IQuestObjective> GatherItemObjectiveData::Create(const QuestData* questData, bool isCompleted) const {
    return std::make_unique<QuestObjective<GatherItemObjectiveData>>(questData, *this, ItemIcon(), isCompleted);
}

std::unique_ptr<IQuestObjective> UseItemObjectiveData::Create(const QuestData* questData, bool isCompleted) const {
    return std::make_unique<QuestObjective<UseItemObjectiveData>>(questData, *this, ItemIcon(), isCompleted);
}

void EnemyDefeatObjectiveData::Read(const Engine::AssetReader& r) {
    ReadCommon(r);
    r.Field("_enemy", _enemy);
    ReadCount(r, _count);
    ReadPriority(r);
}

std::string EnemyDefeatObjectiveData::TargetText() const { return _enemy ? _enemy->Name() : std::string(); }

std::unique_ptr<IQuestObjective> EnemyDefeatObjectiveData::Create(const QuestData* questData, bool isCompleted) const {
    return std::make_unique<QuestObjective<EnemyDefeatObjectiveData>>(questData, *this, _enemy ? _enemy->Icon : std::string(),
                                                                      isCompleted);
}

void InteractObjectiveData::Read(const Engine::AssetReader& r) {
    ReadCommon(r);
    r.Field("_interactTarget", _interactTarget);
    ReadPriority(r);
}

std::string InteractObjectiveData::TargetText() const {
    return _interactTarget ? _interactTarget->Description() : std::string();
}

std::unique_ptr<IQuestObjective> InteractObjectiveData::Create(const QuestData* questData, bool isCompleted) const {
    return std::make_unique<QuestObjective<InteractObjectiveData>>(
        questData, *this, _interactTarget ? _interactTarget->Icon : std::string(), isCompleted);
}

void NpcTalkObjectiveData::Read(const Engine::AssetReader& r) {
    ReadCommon(r);
    r.Field("_npc", _npc);
    // Talks are counted from characters only, so anything else could never complete.
    if (!Targets::AsCharacter(_npc)) r.Fail("_npc", "is not a character");
    ReadPriority(r);
}

std::string NpcTalkObjectiveData::TargetText() const { return Targets::DisplayName(_npc); }

std::unique_ptr<IQuestObjective> NpcTalkObjectiveData::Create(const QuestData* questData, bool isCompleted) const {
    return std::make_unique<QuestObjective<NpcTalkObjectiveData>>(questData, *this, Targets::IconPath(_npc),
                                                                  isCompleted);
}

void UpgradeObjectiveData::Read(const Engine::AssetReader& r) {
    ReadCommon(r);
    r.Field("_upgradeTarget", _upgradeTarget);
    r.Field("_upgradeStatus", _upgradeStatus);
    ReadPriority(r);
}

std::string UpgradeObjectiveData::TargetText() const {
    return _upgradeTarget ? _upgradeTarget->Description() : std::string();
}

std::unique_ptr<IQuestObjective> UpgradeObjectiveData::Create(const QuestData* questData, bool isCompleted) const {
    // The icon is looked up by the status to reach as well as by the target, so two upgrades of
    // one target can show different icons.
    const std::string icon = _upgradeTarget ? Targets::UpgradeIcon(*_upgradeTarget, _upgradeStatus) : std::string();
    return std::make_unique<QuestObjective<UpgradeObjectiveData>>(questData, *this, icon, isCompleted);
}

void QuestObjectiveEntry::Read(const Engine::AssetReader& r) {
    using Factory = std::function<std::unique_ptr<IQuestObjectiveData>()>;
    // Built once, on the first call. A new kind must be added here under the exact name the assets
    // use, or its objectives are rejected below.
    static const std::map<std::string, Factory> kinds = {
        {"DigItemObjectiveData", [] { return std::make_unique<DigItemObjectiveData>(); }},
        {"GatherItemObjectiveData", [] { return std::make_unique<GatherItemObjectiveData>(); }},
        {"UseItemObjectiveData", [] { return std::make_unique<UseItemObjectiveData>(); }},
        {"EnemyDefeatObjectiveData", [] { return std::make_unique<EnemyDefeatObjectiveData>(); }},
        {"InteractObjectiveData", [] { return std::make_unique<InteractObjectiveData>(); }},
        {"NpcTalkObjectiveData", [] { return std::make_unique<NpcTalkObjectiveData>(); }},
        {"UpgradeObjectiveData", [] { return std::make_unique<UpgradeObjectiveData>(); }},
    };
    std::string kind;
    r.Field("$type", kind);
    auto it = kinds.find(kind);
    // An unknown kind has to be stopped here, because the next step dereferences the iterator.
    if (it == kinds.end()) r.Fail("$type", "names no objective kind: " + kind);
    Data = it->second();
    // The fields stand beside the type name in the same asset object, so the same reader is passed
    // on. For EnemyDefeatObjectiveData this reads the common fields, then the enemy, the count and
    // the priority.
    Data->Read(r);
}

}  // namespace Tolvarin::Core::Quests
