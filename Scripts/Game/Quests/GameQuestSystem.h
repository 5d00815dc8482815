// The quest service of a survival world scene: rebuilds the quests from the quest
// save, takes the island's next quest at each load, offers each character's quests,
// keeps the live objectives in the trackers by priority level, pays rewards, keeps one
// tracked quest whose next objective is marked on screen, and writes the quest save
// after every change. It also keeps the island discovery level (the boat's).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Core/Persistence/SaveEnums.h"
#include "Scripts/Game/Modes/IModeService.h"

namespace Engine { class DataAsset; }
namespace Tolvarin::Core::Accounts { class AccountSystem; }
namespace Tolvarin::Core::GameEvents { class AllGameEventsData; }
namespace Tolvarin::Core::Quests {
class AllQuestsData;
class IQuestObjective;
class IQuestObjectiveTracker;
class QuestLoadService;
class QuestModel;
class QuestObjectiveLookup;
class QuestObjectiveTypeData;
}  // namespace Tolvarin::Core::Quests

namespace Tolvarin::Game::Quests {

class GameQuestSystem final : public Engine::Component, public Modes::IModeService {
public:
    using QuestModel = Core::Quests::QuestModel;

    GameQuestSystem();
    ~GameQuestSystem() override;

    // A scene object with the shipped quest catalogue and objective lookup.
    static GameQuestSystem* CreateInScene();

    // Set by the scene builder.
    const Core::Quests::AllQuestsData* _allQuestsData = nullptr;
    const Core::Quests::QuestObjectiveLookup* _objectiveLookup = nullptr;
    // Null: the hub's survival world state, event channels and account.
    Core::Quests::QuestLoadService* _loadService = nullptr;
    Core::GameEvents::AllGameEventsData* _events = nullptr;
    Core::Accounts::AccountSystem* _account = nullptr;

    // islandName: the loaded world's name, whose island quests are handed out.
    void Init(Core::Worlds::World* world, Core::Players::IDudePlayer* dude, const std::string& islandName);
    bool IsInitialized() const { return _initialized; }

    // Known quests (not Unknown), by id descending.
    std::vector<QuestModel*> GetKnownQuests() const;
    // The quests the character offers now; completed ones never.
    std::vector<QuestModel*> FindNpcQuests(const Engine::DataAsset* npc);
    QuestModel* FindQuest(int id) const;
    // Takes the quest when it is new; otherwise nothing.
    void InteractQuest(QuestModel* quest) { TakeQuest(quest); }
    void TakeQuest(QuestModel* quest);
    // Tracks the quest, or untracks it when it is the tracked one; true when one is tracked after.
    bool MarkQuest(QuestModel* quest);
    bool IsMarked(const QuestModel* quest) const { return quest && quest == _trackedQuest; }
    QuestModel* TrackedQuest() const { return _trackedQuest; }

    Core::Worlds::IslandDiscoveryType GetIslandDiscoveryType() const;
    // The boat's new status after an upgrade; written at once.
    void UpdateIslandDiscovery(std::uint8_t boatStatus);

    // Coins and keys earned while no account keeps them (a run without storage).
    int HeldCoins() const { return _heldCoins; }
    int HeldKeys() const { return _heldKeys; }

    // IModeService: starts with the loaded world.
    void OnWorldLoaded(const Modes::ModeContext& context) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    struct Entry {
        std::unique_ptr<QuestModel> Model;
        Engine::Subscription Progress;
    };

    Core::Quests::QuestLoadService* LoadService() const;
    void BuildTrackers();
    void LoadQuests(const std::string& islandName);
    Entry* FindEntry(const QuestModel* quest);
    // Adds a model unless its id is there; an Active one starts listening.
    void AddQuest(std::unique_ptr<QuestModel> model);
    void AttachProgress(Entry& entry);
    void RegisterLiveObjectives(QuestModel& quest);
    void MarkNextObjective(QuestModel& quest);
    void HandleQuestProgress(QuestModel& quest);
    void PayReward(const QuestModel& quest);
    void UntrackQuest(QuestModel& quest);
    void SaveQuests();
    void RaiseEmptyMarks();
    Core::Quests::IQuestObjectiveTracker* TrackerFor(const Core::Quests::QuestObjectiveTypeData* type) const;

    Core::Worlds::World* _world = nullptr;
    Core::Players::IDudePlayer* _dude = nullptr;
    QuestModel* _trackedQuest = nullptr;
    std::vector<std::unique_ptr<Entry>> _quests;  // insertion order
    std::vector<std::pair<const Core::Quests::QuestObjectiveTypeData*, std::unique_ptr<Core::Quests::IQuestObjectiveTracker>>>
        _trackersByType;
    bool _initialized = false;
    int _heldCoins = 0;
    int _heldKeys = 0;
    Engine::Subscription _stateReport;
};

}  // namespace Tolvarin::Game::Quests
