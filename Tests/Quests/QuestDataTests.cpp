// The quest assets: island and character lookups, quests that cannot work refused
// at load with the file and field named, and the shipped catalogue.
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Quests/QuestTestSupport.h"
#include "Scripts/Core/Characters/CharacterData.h"
#include "Scripts/Core/Worlds/Data/IslandData.h"
#include "Scripts/Core/Worlds/Data/IslandsData.h"
#include "Support/TempDir.h"

namespace {

using namespace QuestTest;
using Tolvarin::Core::Worlds::Data::IslandData;

// Tests the quest assets at two levels: lookups on a catalogue put together in memory, and loading
// through the asset database. The refusal tests write small JSON files to a temporary directory,
// load each through TryLoad and look for the offending file or field in the error. The last two
// load the shipped catalogue and walk it together with the island list, so a gap in the data, such
// as an island without quests or a talk with a character who stands nowhere, fails here.
class QuestCatalogue : public QuestFixture {};

TEST_F(QuestCatalogue, AnIslandFindsItsNewQuestsIgnoringCase) {
    QuestData& fresh = Quest(1);
    QuestData& started = Quest(2);
    // Any quest whose default status is not the new one must be left out of the lookup, even when
    // it shares a group with quests that are.
    started.DefaultStatus = QuestStatus::Active;
    QuestData& other = Quest(3);
    IslandData cove, bare, ghost;
    cove.WorldName = "PalmCove";
    bare.WorldName = "Windward";
    ghost.WorldName = "Nowhere";
    // The entry without an island comes first, so the search has to step over the null before it
    // can reach a match. Its quest, 3, must not turn up in any result.
    catalogue.IslandQuests = {{nullptr, &Group(QuestGroupType::Sequence, {&other})},  // no island: skipped
                              {&cove, &Group(QuestGroupType::Sequence, {&fresh, &started})},
                              {&bare, &Group(QuestGroupType::Parallel, {&started})}};
    // Reduces the quests found to their ids, so a failed comparison prints readable numbers
    // instead of pointers.
    auto ids = [&](const std::string& island) {
        std::vector<int> out;
        for (const QuestData* q : catalogue.FindNewIslandQuests(island)) out.push_back(q->Id);
        return out;
    };
    EXPECT_EQ(ids("palmcove"), std::vector<int>({1}));
    EXPECT_EQ(ids("PALMCOVE"), std::vector<int>({1}));
    EXPECT_TRUE(ids("Windward").empty());  // only a quest that is not new
    // This island has no entry at all, unlike Windward, whose entry exists but holds no new quest.
    // Both give an empty list.
    EXPECT_TRUE(ids("Nowhere").empty());

    QuestObjectiveTypeData character, stranger;
    // A null character heads the list here too. Looking up null must still return nothing, so it
    // may not be matched against that entry. The objective types merely serve as distinct
    // addresses to look up.
    catalogue.NpcQuests = {{nullptr, {&Group(QuestGroupType::Parallel, {&other})}},
                           {&character, {&Group(QuestGroupType::Parallel, {&fresh})}}};
    ASSERT_EQ(catalogue.FindNpcQuestsGroups(&character).size(), 1u);
    EXPECT_TRUE(catalogue.FindNpcQuestsGroups(&stranger).empty());
    EXPECT_TRUE(catalogue.FindNpcQuestsGroups(nullptr).empty());
}

TEST(QuestAssets, AQuestThatCannotWorkIsRefusedWithItsFieldNamed) {
    TestSupport::TempDir dir;
    std::filesystem::create_directories(dir / "Data");
    // The stream is a temporary and closes at the end of the call, so the file is complete on disk
    // before anything loads it.
    auto write = [&](const std::string& name, const std::string& text) { std::ofstream(dir / "Data" / name) << text; };
    // The objectives below refer to these three assets by file name, so they must exist before the
    // first quest is loaded; otherwise a case could fail for a missing reference instead of the
    // field it is about.
    write("Dig.json", R"({"$type": "QuestObjectiveTypeData", "NameLocalized": "Quests/type.dig"})");
    write("Fruit.json", R"({"$type": "FoodItemData", "Id": 250, "Name": "Fruit"})");
    write("Mara.json", R"({"$type": "CharacterData", "Id": 1, "_nameLocalized": "Things/character.mara.name"})");
    // Left without its closing brace so that a case can append fields: adding a _count of 0 and
    // the brace makes the zero-count case. The talk text below stops even earlier, right before
    // the value of _npc.
    const std::string dig = R"({"$type": "DigItemObjectiveData", "_nameLocalized": "Quests/objective.dig", "_type": "Dig.json", "_item": "Fruit.json")";
    const std::string talk = R"({"$type": "NpcTalkObjectiveData", "_nameLocalized": "Quests/objective.talk", "_type": "Dig.json", "_npc": )";
    const struct {
        const char* name;
        std::string json;
        // The text the error must contain. Null marks a case that has to load.
        const char* problem;
    } cases[] = {
        {"status", R"({"Id": 1, "NameLocalized": "n", "DefaultStatus": 5, "Objectives": [)" + dig + "}]}", "DefaultStatus"},
        {"id", R"({"Id": 0, "NameLocalized": "n", "Objectives": [)" + dig + "}]}", "Id"},
        {"count", R"({"Id": 1, "NameLocalized": "n", "Objectives": [)" + dig + R"(, "_count": 0}]})", "_count"},
        {"kind", R"({"Id": 1, "NameLocalized": "n", "Objectives": [{"$type": "DanceObjectiveData"}]})", "$type"},
        {"empty", R"({"Id": 1, "NameLocalized": "n", "Objectives": []})", "Objectives"},
        {"npc", R"({"Id": 1, "NameLocalized": "n", "Objectives": [)" + talk + R"("Fruit.json"}]})", "_npc"},
        {"talk", R"({"Id": 1, "NameLocalized": "n", "Objectives": [)" + talk + R"("Mara.json"}, )" + dig + R"(, "_count": 4, "_priority": 1}]})", nullptr},
        {"good", R"({"Id": 1, "NameLocalized": "n", "Objectives": [)" + dig + R"(, "_count": 4, "_priority": 1}]})", nullptr},
    };
    Engine::AssetDatabase db(dir / "Data");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a file name of its own, so no load can be answered by the result of an
        // earlier case on the shared database.
        write(std::string(c.name) + ".json", c.json);
        std::string error;
        QuestData* quest = db.TryLoad<QuestData>(std::string(c.name) + ".json", error);
        if (!c.problem) {
            ASSERT_NE(quest, nullptr) << error;
            // The dig objective is the last one in both cases that load. In the talk case it is at
            // index 1, behind a talk objective, so reading the last entry also shows that the
            // order in the file is kept.
            const IQuestObjectiveData& last = quest->Objective(quest->ObjectiveCount() - 1);
            EXPECT_EQ(last.Count(), 4);
            EXPECT_EQ(last.Priority(), 1);
            continue;
        }
        EXPECT_EQ(quest, nullptr);
        // The file must be named along with the field, since a catalogue pulls in many quests and
        // the field alone would not say which one is broken.
        EXPECT_NE(error.find(c.name + std::string(".json")), std::string::npos) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
}

TEST(QuestAssets, ACharacterOfferNamingSomethingElseIsRefused) {
    TestSupport::TempDir dir;
    std::filesystem::create_directories(dir / "Data");
    auto write = [&](const std::string& name, const std::string& text) { std::ofstream(dir / "Data" / name) << text; };
    write("Fruit.json", R"({"$type": "FoodItemData", "Id": 250, "Name": "Fruit"})");
    write("Mara.json", R"({"$type": "CharacterData", "Id": 1, "_nameLocalized": "Things/character.mara.name"})");
    // A group with no quests is accepted here, unlike a quest with no objectives, so it cannot be
    // the cause of a refusal.
    write("Group.json", R"({"$type": "QuestGroupData", "Type": 1, "Quests": []})");
    const struct {
        const char* name;
        const char* npc;
        bool loads;
    } cases[] = {{"fruit", "Fruit.json", false}, {"mara", "Mara.json", true}};
    Engine::AssetDatabase db(dir / "Data");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(std::string(c.name) + ".json", std::string(R"({"$type": "AllQuestsData", "Items": [], "NpcQuests": [{"NPC": ")") + c.npc +
                                                 R"(", "Groups": ["Group.json"]}]})");
        std::string error;
        AllQuestsData* all = db.TryLoad<AllQuestsData>(std::string(c.name) + ".json", error);
        EXPECT_EQ(all != nullptr, c.loads) << error;
        if (!c.loads) {
            EXPECT_NE(error.find("NPC"), std::string::npos) << error;
        }
    }
}

// Every island character offers quests in the catalogue, their talks name characters
// that stand on an island, and every offered quest is one of the catalogue's.
TEST_F(QuestCatalogue, EveryIslandCharacterOffersQuestsThatTheCatalogueHolds) {
    std::string error;
    auto* shipped = assets->TryLoad<AllQuestsData>(AllQuestsData::AssetPath, error);
    ASSERT_NE(shipped, nullptr) << error;
    auto* islands = assets->Load<Tolvarin::Core::Worlds::Data::IslandsData>("World/Islands/AllIslands.json");
    ASSERT_NE(islands, nullptr);
    // The default and tutorial islands are fields of their own beside the list, so they are added
    // by hand to be checked as well.
    std::vector<const IslandData*> all(islands->Islands.begin(), islands->Islands.end());
    all.push_back(islands->DefaultIsland);
    all.push_back(islands->TutorialIsland);
    std::set<const IslandData*> seen;
    std::set<int> standing;
    std::set<QuestGroupType> kinds;
    std::set<int> offered;
    for (const IslandData* island : all) {
        ASSERT_NE(island, nullptr);
        // An island may be both in the list and the default or tutorial one. Walking it twice
        // would report each of its quests as offered twice.
        if (!seen.insert(island).second) continue;
        for (const auto& spawn : island->Characters) {
            ASSERT_NE(spawn.CharacterData, nullptr) << island->WorldName;
            // Collected here for the talk check further down, which needs every island visited
            // before it starts.
            standing.insert(spawn.CharacterData->Id);
            const auto groups = shipped->FindNpcQuestsGroups(spawn.CharacterData);
            EXPECT_FALSE(groups.empty()) << spawn.CharacterData->Name();
            for (const QuestGroupData* group : groups) {
                ASSERT_NE(group, nullptr);
                kinds.insert(group->Type);
                EXPECT_FALSE(group->Quests.empty()) << spawn.CharacterData->Name();
                for (const QuestData* quest : group->Quests) {
                    ASSERT_NE(quest, nullptr);
                    // Compares addresses, not just ids: the offered quest must be the very object
                    // the catalogue holds, and a different asset with the same id fails.
                    EXPECT_EQ(shipped->FindQuest(quest->Id), quest) << quest->Id << " is offered but not in Items";
                    EXPECT_GE(quest->Id, 600) << spawn.CharacterData->Name();
                    // insert reports false for an id already present. The set spans all islands
                    // and characters, so a quest shared by two groups fails, and so does a
                    // character placed on two different islands.
                    EXPECT_TRUE(offered.insert(quest->Id).second) << quest->Id << " offered twice";
                    // A quest must give something: coins, keys or at least one item is enough.
                    EXPECT_FALSE(quest->Reward.Coins == 0 && quest->Reward.Keys == 0 && quest->Reward.Items.empty()) << quest->Id;
                }
            }
        }
    }
    EXPECT_EQ(kinds.size(), 2u) << "both a sequence and a parallel group";
    int talks = 0;
    for (const QuestData* quest : shipped->Items) {
        for (std::size_t i = 0; i < quest->ObjectiveCount(); ++i) {
            auto* talk = dynamic_cast<const NpcTalkObjectiveData*>(&quest->Objective(i));
            if (!talk) continue;
            ++talks;
            auto* who = dynamic_cast<const Tolvarin::Core::Characters::CharacterData*>(talk->NPC());
            ASSERT_NE(who, nullptr) << quest->Id;
            // Matched by id against the characters gathered from the islands, so the quest and the
            // island need not hold the same object.
            EXPECT_TRUE(standing.count(who->Id)) << quest->Id << " sends the player to a character nobody can meet";
        }
    }
    // Without this the loop above would pass on a catalogue that has no talk objectives at all.
    EXPECT_GT(talks, 0);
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
        // Repeated islands do no harm here, as nothing is accumulated, so this walk needs no set
        // of those already seen.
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
            // Names put the target between bold tags, so an empty pair means the objective's item,
            // enemy or character gave no name.
            EXPECT_EQ(objective.DisplayName().find("<b></b>"), std::string::npos) << quest->Id;
        }
    }
    EXPECT_TRUE(infinite);
    // Each of these kinds must occur at least once among the shipped quests. Further kinds are
    // allowed, since only these are looked up.
    for (const char* kind : {"Dig", "Gather", "Use", "Defeat", "Interact", "Talk", "Upgrade"}) EXPECT_TRUE(kinds.count(kind)) << kind;
}

}  // namespace
