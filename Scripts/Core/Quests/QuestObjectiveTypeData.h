// One objective kind as the screens show it (its name and icon), and the lookup that
// tells the quest system which kind asset stands for which tracker. Trackers are keyed
// by the kind asset itself.
#pragma once

#include <string>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Localization/LocalizedString.h"

namespace Tolvarin::Core::Quests {

class QuestObjectiveTypeData : public Engine::DataAsset {
public:
    std::string SystemName;
    Engine::LocalizedString NameLocalized;
    std::string Icon;  // sprite path

    std::string Name() const { return NameLocalized.GetLocalizedString(); }
    void Read(const Engine::AssetReader& r) override;
};

class QuestObjectiveLookup : public Engine::DataAsset {
public:
    static constexpr const char* AssetPath = "Quests/QuestObjectiveLookup.json";

    const QuestObjectiveTypeData* Interact = nullptr;
    const QuestObjectiveTypeData* Upgrade = nullptr;
    const QuestObjectiveTypeData* NpcTalk = nullptr;
    const QuestObjectiveTypeData* EnemyDefeat = nullptr;
    const QuestObjectiveTypeData* GatherItem = nullptr;
    const QuestObjectiveTypeData* UseItem = nullptr;
    const QuestObjectiveTypeData* DigItem = nullptr;

    void Read(const Engine::AssetReader& r) override;
};

}  // namespace Tolvarin::Core::Quests
