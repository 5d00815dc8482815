/*
 * Loads the quest catalogue and answers lookups in it. Read takes in the quests, the island
 * entries and the character entries, and rejects a repeated quest id. The searches then walk these
 * lists in order and stop at the first matching entry, so the order in the asset decides between
 * duplicates. The results are plain pointers that own nothing.
 */
#include "Scripts/Core/Quests/AllQuestsData.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetReader.h"
#include "Scripts/Core/Quests/QuestTargets.h"
#include "Scripts/Core/Worlds/Data/IslandData.h"

namespace Tolvarin::Core::Quests {

ENGINE_REGISTER_ASSET(AllQuestsData);

namespace {

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values other than EOF, and a plain char can be
               // negative, so each one is cast first.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

void IslandQuestsData::Read(const Engine::AssetReader& r) {
    r.Optional("Island", Island);
    r.Field("Group", Group);
}

void NpcQuestsData::Read(const Engine::AssetReader& r) {
    r.Optional("NPC", NPC);
    if (NPC && !Targets::AsCharacter(NPC)) r.Fail("NPC", "is not a character");
    r.Field("Groups", Groups);
}

void AllQuestsData::Read(const Engine::AssetReader& r) {
    r.Field("Items", Items);
    r.Optional("IslandQuests", IslandQuests);
    r.Optional("NpcQuests", NpcQuests);
    // Saved statuses are matched by id, so two quests with one id would share progress.
    std::set<int> ids;
    for (const QuestData* quest : Items) {
        // insert reports false in second when the id is already in the set; null entries are
        // skipped.
        if (quest && !ids.insert(quest->Id).second) r.Fail("Items", "holds quest id " + std::to_string(quest->Id) + " twice");
    }
}

std::vector<const QuestData*> AllQuestsData::FindNewIslandQuests(const std::string& currentIslandName) const {
    std::vector<const QuestData*> quests;
    // Only the first entry for the island counts: when it has no group the result is empty, even
    // if a later entry has one.
    auto it = std::find_if(IslandQuests.begin(), IslandQuests.end(), [&](const IslandQuestsData& entry) {
        return entry.HasIsland() && EqualsIgnoreCase(entry.Island->WorldName, currentIslandName);
    });
    if (it == IslandQuests.end() || !it->Group) return quests;
    for (const QuestData* quest : it->Group->Quests) {
        if (quest && quest->DefaultStatus == QuestStatus::Unknown) quests.push_back(quest);
    }
    return quests;
}

std::vector<const QuestGroupData*> AllQuestsData::FindNpcQuestsGroups(const Engine::DataAsset* npc) const {
    if (!npc) return {};
    for (const NpcQuestsData& entry : NpcQuests) {
        if (entry.HasNPC() && Targets::SameCharacter(entry.NPC, npc)) return entry.Groups;
    }
    return {};
}

const QuestData* AllQuestsData::FindQuest(int id) const {
    for (const QuestData* quest : Items) {
        if (quest && quest->Id == id) return quest;
    }
    return nullptr;
}

}  // namespace Tolvarin::Core::Quests
