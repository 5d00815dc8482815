#include "Scripts/Core/Quests/QuestObjectiveTypeData.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetReader.h"

namespace Tolvarin::Core::Quests {

ENGINE_REGISTER_ASSET(QuestObjectiveTypeData);
ENGINE_REGISTER_ASSET(QuestObjectiveLookup);

void QuestObjectiveTypeData::Read(const Engine::AssetReader& r) {
    r.Optional("SystemName", SystemName);
    r.Field("NameLocalized", NameLocalized);
    r.Optional("Icon", Icon);
}

void QuestObjectiveLookup::Read(const Engine::AssetReader& r) {
    // Every kind is required: a missing one would leave its objectives untracked for good.
    r.Field("Interact", Interact);
    r.Field("Upgrade", Upgrade);
    r.Field("NpcTalk", NpcTalk);
    r.Field("EnemyDefeat", EnemyDefeat);
    r.Field("GatherItem", GatherItem);
    r.Field("UseItem", UseItem);
    r.Field("DigItem", DigItem);
}

}  // namespace Tolvarin::Core::Quests
