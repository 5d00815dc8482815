// The quest assets: island and character lookups, quests that cannot work refused
// at load with the file and field named, and the shipped catalogue.
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Quests/QuestTestSupport.h"
#include "Scripts/Core/Worlds/Data/IslandData.h"
#include "Scripts/Core/Worlds/Data/IslandsData.h"
#include "Support/TempDir.h"

namespace {

using namespace QuestTest;
using Tolvarin::Core::Worlds::Data::IslandData;

class QuestCatalogue : public QuestFixture {};

TEST_F(QuestCatalogue, AnIslandFindsItsNewQuestsIgnoringCase) {
    QuestData& fresh = Quest(1);
    QuestData& started = Quest(2);
    started.DefaultStatus = QuestStatus::Active;
    QuestData& other = Quest(3);
    IslandData cove, bare, ghost;
    cove.WorldName = "PalmCove";
    bare.WorldName = "Windward";
    ghost.WorldName = "Nowhere";
    catalogue.IslandQuests = {{nullptr, &Group(QuestGroupType::Sequence, {&other})},  // no island: skipped
                              {&cove, &Group(QuestGroupType::Sequence, {&fresh, &started})},
                              {&bare, &Group(QuestGroupType::Parallel, {&started})}};
    auto ids = [&](const std::string& island) {
        std::vector<int> out;
        for (const QuestData* q : catalogue.FindNewIslandQuests(island)) out.push_back(q->Id);
        return out;
    };
    EXPECT_EQ(ids("palmcove"), std::vector<int>({1}));
    EXPECT_EQ(ids("PALMCOVE"), std::vector<int>({1}));
    EXPECT_TRUE(ids("Windward").empty());  // only a quest that is not new
    EXPECT_TRUE(ids("Nowhere").empty());

    QuestObjectiveTypeData character, stranger;
    catalogue.NpcQuests = {{nullptr, {&Group(QuestGroupType::Parallel, {&other})}},
                           {&character, {&Group(QuestGroupType::Parallel, {&fresh})}}};
    ASSERT_EQ(catalogue.FindNpcQuestsGroups(&character).size(), 1u);
    EXPECT_TRUE(catalogue.FindNpcQuestsGroups(&stranger).empty());
    EXPECT_TRUE(catalogue.FindNpcQuestsGroups(nullptr).empty());
}

TEST(QuestAssets, AQuestThatCannotWorkIsRefusedWithItsFieldNamed) {
    TestSupport::TempDir dir;
    std::filesystem::create_directories(dir / "Data");
    auto write = [&](const std::string& name, const std::string& text) { std::ofstream(dir / "Data" / name) << text; };
    write("Dig.json", R"({"$type": "QuestObjectiveTypeData", "NameLocalized": "Quests/type.dig"})");
    write("Fruit.json", R"({"$type": "FoodItemData", "Id": 250, "Name": "Fruit"})");
    const std::string dig = R"({"$type": "DigItemObjectiveData", "_nameLocalized": "Quests/objective.dig", "_type": "Dig.json", "_item": "Fruit.json")";
    const struct {
        const char* name;
        std::string json;
        const char* problem;
    } cases[] = {
        {"status", R"({"Id": 1, "NameLocalized": "n", "DefaultStatus": 5, "Objectives": [)" + dig + "}]}", "DefaultStatus"},
        {"id", R"({"Id": 0, "NameLocalized": "n", "Objectives": [)" + dig + "}]}", "Id"},
        {"count", R"({"Id": 1, "NameLocalized": "n", "Objectives": [)" + dig + R"(, "_count": 0}]})", "_count"},
        {"kind", R"({"Id": 1, "NameLocalized": "n", "Objectives": [{"$type": "DanceObjectiveData"}]})", "$type"},
        {"empty", R"({"Id": 1, "NameLocalized": "n", "Objectives": []})", "Objectives"},
        {"good", R"({"Id": 1, "NameLocalized": "n", "Objectives": [)" + dig + R"(, "_count": 4, "_priority": 1}]})", nullptr},
    };
    Engine::AssetDatabase db(dir / "Data");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(std::string(c.name) + ".json", c.json);
        std::string error;
        QuestData* quest = db.TryLoad<QuestData>(std::string(c.name) + ".json", error);
        if (!c.problem) {
            ASSERT_NE(quest, nullptr) << error;
            EXPECT_EQ(quest->Objective(0).Count(), 4);
            EXPECT_EQ(quest->Objective(0).Priority(), 1);
            continue;
        }
        EXPECT_EQ(quest, nullptr);
        EXPECT_NE(error.find(c.name + std::string(".json")), std::string::npos) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
}

TEST_F(QuestCatalogue, TheShippedQuestsCoverEveryIslandAndLoadInEveryLanguage) {
    std::string error;
    auto* shipped = assets->TryLoad<AllQuestsData>(AllQuestsData::AssetPath, error);
    ASSERT_NE(shipped, nullptr) << error;
    ASSERT_NE(assets->TryLoad<QuestObjectiveLookup>(QuestObjectiveLookup::AssetPath, error), nullptr) << error;
    auto* islands = assets->Load<Tolvarin::Core::Worlds::Data::IslandsData>("World/Islands/AllIslands.json");
    ASSERT_NE(islands, nullptr);
    std::vector<const IslandData*> all(islands->Islands.begin(), islands->Islands.end());
    all.push_back(islands->DefaultIsland);
    all.push_back(islands->TutorialIsland);
    for (const IslandData* island : all) {
        ASSERT_NE(island, nullptr);
        EXPECT_FALSE(shipped->FindNewIslandQuests(island->WorldName).empty()) << island->WorldName;
    }
    std::set<std::string> kinds;
    bool infinite = false;
    for (const QuestData* quest : shipped->Items) {
        ASSERT_NE(quest, nullptr);
        infinite |= quest->Recurrence == QuestRecurrenceType::Infinite;
        EXPECT_NE(quest->Name(), quest->NameLocalized.entry) << quest->Id;  // found in the table
        EXPECT_FALSE(quest->Description().empty()) << quest->Id;
        for (std::size_t i = 0; i < quest->ObjectiveCount(); ++i) {
            const IQuestObjectiveData& objective = quest->Objective(i);
            ASSERT_NE(objective.Type(), nullptr);
            kinds.insert(objective.Type()->SystemName);
            EXPECT_EQ(objective.DisplayName().find("<b></b>"), std::string::npos) << quest->Id;
        }
    }
    EXPECT_TRUE(infinite);
    for (const char* kind : {"Dig", "Gather", "Use", "Defeat", "Interact", "Upgrade"}) EXPECT_TRUE(kinds.count(kind)) << kind;
}

}  // namespace
