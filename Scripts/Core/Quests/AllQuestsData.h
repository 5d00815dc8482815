// The quest catalogue: every quest, the group each island hands out by itself when it
// loads, and the groups each island character offers.
#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Scripts/Core/Quests/QuestData.h"

namespace Tolvarin::Core::Worlds::Data { class IslandData; }

namespace Tolvarin::Core::Quests {

struct IslandQuestsData {
    const Worlds::Data::IslandData* Island = nullptr;
    const QuestGroupData* Group = nullptr;

    bool HasIsland() const { return Island != nullptr; }
    void Read(const Engine::AssetReader& r);
};

struct NpcQuestsData {
    const Engine::DataAsset* NPC = nullptr;  // the character's asset
    std::vector<const QuestGroupData*> Groups;

    bool HasNPC() const { return NPC != nullptr; }
    void Read(const Engine::AssetReader& r);
};

class AllQuestsData : public Engine::DataAsset {
public:
    static constexpr const char* AssetPath = "Quests/AllQuests.json";

    std::vector<const QuestData*> Items;
    std::vector<IslandQuestsData> IslandQuests;
    std::vector<NpcQuestsData> NpcQuests;

    // The island's quests that nobody has touched yet (default status Unknown), in group
    // order; the island name is matched ignoring case.
    std::vector<const QuestData*> FindNewIslandQuests(const std::string& currentIslandName) const;
    // The groups the character offers, in authored order.
    std::vector<const QuestGroupData*> FindNpcQuestsGroups(const Engine::DataAsset* npc) const;
    const QuestData* FindQuest(int id) const;

    void Read(const Engine::AssetReader& r) override;
};

}  // namespace Tolvarin::Core::Quests
