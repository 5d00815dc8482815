// Small quests built in code over the shipped items and event channels, a player
// whose holdings the test sets, and a quest store kept in memory.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Persistence/IPersistence.h"
#include "Scripts/Core/Persistence/QuestsSaveModel.h"
#include "Scripts/Core/Quests/AllQuestsData.h"
#include "Scripts/Core/Quests/QuestData.h"
#include "Scripts/Core/Quests/QuestLoadService.h"
#include "Scripts/Core/Quests/QuestObjectiveTypeData.h"
#include "Support/NullDudePlayer.h"
#include "Support/RuntimeFixture.h"

namespace QuestTest {

using namespace Tolvarin::Core::Quests;
using Tolvarin::Core::Items::ItemData;
using Tolvarin::Core::Persistence::QuestsSaveModel;
using Tolvarin::Core::Persistence::QuestStatusSaveModel;

// Holds what the test gives it; a main inventory of limited room.
class FakePlayer : public TestSupport::NullDudePlayer {
public:
    // Item id to quantity. Tests fill it before Load for objectives that look at what is held.
    std::map<int, int> held;
    int room = 1000;                           // items the main inventory still takes
    std::vector<std::pair<int, int>> dropped;  // what did not fit: item id, quantity
    std::vector<int> slept;                    // the day periods slept to

    // Looks before indexing, because operator[] would add an entry for an item that was only asked
    // about.
    int FindItemQuantity(int id) override { return held.count(id) ? held[id] : 0; }
    bool TryAddItemsToMainInventory(std::span<const Tolvarin::Core::ItemAmount> items) override {
        // All or nothing: the total is checked before anything is added, so a refused list leaves
        // both held and room as they were.
        int total = 0;
        for (const auto& item : items) total += item.Quantity;
        if (total > room) return false;
        for (const auto& item : items) held[item.Item->Id] += item.Quantity;
        room -= total;
        return true;
    }
    bool TryAddItemToMainInventory(ItemData* item, int quantity) override {
        // Takes what fits and reports the rest. With room for 2 and a quantity of 4, two are held,
        // two go to dropped, room becomes 0 and the result is false.
        const int fits = std::min(room, quantity);
        held[item->Id] += fits;
        room -= fits;
        if (fits < quantity) dropped.emplace_back(item->Id, quantity - fits);
        return fits == quantity;
    }
    void Sleep(int period) override { slept.push_back(period); }
    // Raises the block event and nothing else. The item does not enter held, so digging can never
    // meet a gathering objective by accident.
    void Dig(int itemId) { OnDestroyBlockEvent().Invoke({0, 0, 0}, itemId); }
};

class MemoryStore : public Tolvarin::Core::Persistence::IPersistence<QuestsSaveModel> {
public:
    // Empty stands for no save file. Tests read it to see what was written, or put a record in
    // before loading.
    std::optional<QuestsSaveModel> file;
    int writes = 0;

    float SaveIntervalInSeconds() const override { return 60.0f; }
    bool SaveExists() const override { return file.has_value(); }
    bool Save(const QuestsSaveModel& model) override {
        // A model without data is refused and leaves the earlier record and the count alone, so an
        // empty file after a load means there was nothing to save.
        if (!model.HasData()) return false;
        file = model;
        ++writes;
        return true;
    }
    bool TryLoad(QuestsSaveModel& model) override {
        // Without a file the caller's model is left untouched.
        if (!file) return false;
        model = *file;
        return true;
    }
    void DeleteSave() override { file.reset(); }
};

// The seven kinds, a catalogue to fill, the shipped items and channels.
class QuestFixture : public TestSupport::RuntimeFixture {
protected:
    void SetUp() override {
        // The base comes first, since the asset database used below is ready only after it.
        RuntimeFixture::SetUp();
        events = assets->Load<Tolvarin::Core::GameEvents::AllGameEventsData>(
            Tolvarin::Core::GameEvents::AllGameEventsData::AssetPath);
        ASSERT_NE(events, nullptr);
        for (auto* type : {&interact, &upgrade, &talk, &defeat, &gather, &use, &dig}) types.push_back(type);
        // The lookup points at the same instances that the builders below hand to their
        // objectives, so an objective made by Dig has exactly the kind found under DigItem.
        lookup.Interact = &interact;
        lookup.Upgrade = &upgrade;
        lookup.NpcTalk = &talk;
        lookup.EnemyDefeat = &defeat;
        lookup.GatherItem = &gather;
        lookup.UseItem = &use;
        lookup.DigItem = &dig;
        sand = Item("Items/Blocks/Sand.json");
        log = Item("Items/Blocks/Log.json");
        fruit = Item("Items/Food/Fruit.json");
        workbench = Item("Items/Things/Workbench.json");
    }
    ItemData* Item(const std::string& path) {
        auto* item = assets->Load<ItemData>(path);
        // An EXPECT, because ASSERT returns without a value and cannot be used in a function that
        // returns one. A missing asset is reported with its path and the null is passed on.
        EXPECT_NE(item, nullptr) << path;
        return item;
    }
    // A quest of the catalogue with the given id; objectives are added by the test.
    QuestData& Quest(int id, QuestRecurrenceType recurrence = QuestRecurrenceType::Once) {
        // Each quest is allocated on its own, so the returned reference and the catalogue's
        // pointer stay valid when the owning vector grows.
        auto quest = std::make_unique<QuestData>();
        quest->Id = id;
        quest->NameLocalized = Engine::LocalizedString("Quests", "quest.palm_sand.name");
        quest->Recurrence = recurrence;
        QuestData& ref = *quest;
        quests.push_back(std::move(quest));
        catalogue.Items.push_back(&ref);
        return ref;
    }
    // Objectives of equal priority are open together, and a lower number opens before a higher
    // one. The default 0 makes an objective live from the start.
    DigItemObjectiveData& Dig(QuestData& quest, const ItemData* item, int count, int priority = 0) {
        auto& o = quest.AddDigItemObjective(&dig);
        o._item = item;
        o._count = count;
        o._priority = priority;
        return o;
    }
    // Judged by what the player holds, so unlike a dig objective it can be met already at
    // registration.
    GatherItemObjectiveData& Gather(QuestData& quest, const ItemData* item, int count, int priority = 0) {
        auto& o = quest.AddGatherItemObjective(&gather);
        o._item = item;
        o._count = count;
        o._priority = priority;
        return o;
    }
    // The members are not owned here: they must come from Quest. Their order is the order in which
    // a sequence is offered.
    QuestGroupData& Group(QuestGroupType type, std::vector<const QuestData*> members) {
        auto group = std::make_unique<QuestGroupData>();
        group->Type = type;
        group->Quests = std::move(members);
        groups.push_back(std::move(group));
        return *groups.back();
    }

    Tolvarin::Core::GameEvents::AllGameEventsData* events = nullptr;
    QuestObjectiveTypeData interact, upgrade, talk, defeat, gather, use, dig;
    std::vector<QuestObjectiveTypeData*> types;
    QuestObjectiveLookup lookup;
    AllQuestsData catalogue;
    // These own what the catalogue only points to, and they keep it until the fixture ends even if
    // a test replaces the catalogue.
    std::vector<std::unique_ptr<QuestData>> quests;
    std::vector<std::unique_ptr<QuestGroupData>> groups;
    ItemData* sand = nullptr;
    ItemData* log = nullptr;
    ItemData* fruit = nullptr;
    ItemData* workbench = nullptr;
};

}  // namespace QuestTest
