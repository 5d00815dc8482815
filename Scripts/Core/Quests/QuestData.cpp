/*
 * Reads quests, their rewards and quest groups from assets and checks the values that have a fixed
 * range. Enumerations arrive as plain integers and are checked before the cast, so that an unknown
 * number is reported against its own field.
 */
#include "Scripts/Core/Quests/QuestData.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetReader.h"
#include "Scripts/Core/Items/ItemData.h"

namespace Tolvarin::Core::Quests {

ENGINE_REGISTER_ASSET(QuestData);
ENGINE_REGISTER_ASSET(QuestGroupData);

namespace {

// Asset form of one reward item, used only while reading; QuestReward::Read turns each one into an
// ItemAmount.
struct RewardItem {
    const Items::ItemData* Item = nullptr;
    int Quantity = 0;
    void Read(const Engine::AssetReader& r) {
        r.Field("Item", Item);
        r.Field("Quantity", Quantity);
        if (Quantity < 1) r.Fail("Quantity", "must be at least 1");
    }
};

}  // namespace

void QuestReward::Read(const Engine::AssetReader& r) {
    r.Optional("Coins", Coins);
    r.Optional("Keys", Keys);
    if (Coins < 0) r.Fail("Coins", "must not be negative");
    if (Keys < 0) r.Fail("Keys", "must not be negative");
    std::vector<RewardItem> items;
    r.Optional("Items", items);
    // Emptied first, so that reading the same reward again replaces the items and does not append
    // to them.
    Items.clear();
    for (const RewardItem& item : items) Items.emplace_back(item.Item, item.Quantity);
}

void QuestData::Read(const Engine::AssetReader& r) {
    r.Field("Id", Id);
    if (Id <= 0) r.Fail("Id", "must be above 0");
    r.Field("NameLocalized", NameLocalized);
    r.Optional("DescriptionLocalized", DescriptionLocalized);
    int status = 0;
    r.Optional("DefaultStatus", status);
    if (!IsValidQuestStatus(status)) r.Fail("DefaultStatus", "must be 0, 1 or 2");
    DefaultStatus = static_cast<QuestStatus>(status);
    // Starts at 0, which is Once, so a quest that leaves the field out is not repeated.
    int recurrence = 0;
    r.Optional("Recurrence", recurrence);
    if (recurrence != 0 && recurrence != 1) r.Fail("Recurrence", "must be 0 or 1");
    Recurrence = static_cast<QuestRecurrenceType>(recurrence);
    r.Optional("Reward", Reward);
    r.Field("Objectives", Objectives);
    // A quest without objectives could never complete.
    if (Objectives.empty()) r.Fail("Objectives", "must hold at least one objective");
}

void QuestGroupData::Read(const Engine::AssetReader& r) {
    int type = 0;
    r.Optional("Type", type);
    if (type != 0 && type != 1) r.Fail("Type", "must be 0 or 1");
    Type = static_cast<QuestGroupType>(type);
    r.Optional("Name", Name);
    r.Field("Quests", Quests);
}

}  // namespace Tolvarin::Core::Quests
