// One authored quest: its id, texts, default status, recurrence, reward and ordered
// objectives; and a group of quests offered together or one after another.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Localization/LocalizedString.h"
#include "Scripts/Core/Items/ItemAmount.h"
#include "Scripts/Core/Quests/QuestEnums.h"
#include "Scripts/Core/Quests/QuestObjectiveData.h"

namespace Tolvarin::Core::Quests {

// Coins, keys and items of one quest. Everything defaults to nothing, so a quest without a reward
// holds an empty one and not a null.
struct QuestReward {
    int Coins = 0;
    int Keys = 0;
    std::vector<ItemAmount> Items;

    void Read(const Engine::AssetReader& r);
};

// QuestModel and the runtime objectives keep plain pointers to this data and to its objectives, so
// it must stay alive and keep its address while any of them exist.
class QuestData : public Engine::DataAsset {
public:
    int Id = 0;
    Engine::LocalizedString NameLocalized;
    Engine::LocalizedString DescriptionLocalized;
    QuestStatus DefaultStatus = QuestStatus::Unknown;
    QuestRecurrenceType Recurrence = QuestRecurrenceType::Once;
    QuestReward Reward;
    // The order matters: progress is saved as one flag per position, and completing the last entry
    // completes the whole quest.
    std::vector<QuestObjectiveEntry> Objectives;

    std::string Name() const { return NameLocalized.GetLocalizedString(); }
    std::string Description() const { return DescriptionLocalized.GetLocalizedString(); }
    std::size_t ObjectiveCount() const { return Objectives.size(); }
    // Neither the index nor the entry's Data is checked, so i must be below ObjectiveCount and the
    // entry must hold an objective.
    const IQuestObjectiveData& Objective(std::size_t i) const { return *Objectives[i].Data; }

    // Authoring helpers: append an objective of a kind with its defaults.
    InteractObjectiveData& AddInteractObjective(const QuestObjectiveTypeData* type) { return Add<InteractObjectiveData>(type); }
    UpgradeObjectiveData& AddUpgradeObjective(const QuestObjectiveTypeData* type) { return Add<UpgradeObjectiveData>(type); }
    NpcTalkObjectiveData& AddNpcTalkObjective(const QuestObjectiveTypeData* type) { return Add<NpcTalkObjectiveData>(type); }
    EnemyDefeatObjectiveData& AddEnemyDefeatedObjective(const QuestObjectiveTypeData* type) {
        return Add<EnemyDefeatObjectiveData>(type);
    }
    GatherItemObjectiveData& AddGatherItemObjective(const QuestObjectiveTypeData* type) {
        return Add<GatherItemObjectiveData>(type);
    }
    UseItemObjectiveData& AddUseItemObjective(const QuestObjectiveTypeData* type) { return Add<UseItemObjectiveData>(type); }
    DigItemObjectiveData& AddDigItemObjective(const QuestObjectiveTypeData* type) { return Add<DigItemObjectiveData>(type); }

    void Read(const Engine::AssetReader& r) override;

private:
    template <class T>
    T& Add(const QuestObjectiveTypeData* type) {
        auto data = std::make_unique<T>();
        data->_type = type;
        // Taken before the move. The objective stays where it is on the heap when the entry takes
        // it over or the vector grows, so the returned reference holds until the entry is removed.
        T& ref = *data;
        Objectives.push_back(QuestObjectiveEntry{std::move(data)});
        return ref;
    }
};

class QuestGroupData : public Engine::DataAsset {
public:
    QuestGroupType Type = QuestGroupType::Parallel;
    std::string Name;  // authoring label
    // May hold null; FindNewIslandQuests skips such entries.
    std::vector<const QuestData*> Quests;

    void Read(const Engine::AssetReader& r) override;
};

}  // namespace Tolvarin::Core::Quests
