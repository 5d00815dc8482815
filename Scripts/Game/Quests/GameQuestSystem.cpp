/*
 * Turns saved quest statuses into live models, feeds their open objectives to trackers, and reacts
 * when a model reports progress. Control starts in OnWorldLoaded: Init ends the old trackers,
 * builds new ones and then loads the quests, an order that matters because loading an active quest
 * registers its objectives at once. From then on a model's progress event reaches
 * HandleQuestProgress, which either opens further objectives or finishes the quest, pays for it
 * and saves. The quest list owns the models, while the tracked quest and the trackers work with
 * raw pointers into them. The quest save, event channels and account may be injected, otherwise
 * they come from the hub.
 */
#include "Scripts/Game/Quests/GameQuestSystem.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/StateReport.h"
#include "Scripts/Core/Accounts/AccountSystem.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Core/Quests/AllQuestsData.h"
#include "Scripts/Core/Quests/MarkCollection.h"
#include "Scripts/Core/Quests/QuestLoadService.h"
#include "Scripts/Core/Quests/QuestModel.h"
#include "Scripts/Core/Quests/QuestObjectiveTrackers.h"
#include "Scripts/Core/Quests/QuestObjectiveTypeData.h"
#include "Scripts/Core/Worlds/SurvivalWorldStateSystem.h"
#include "Scripts/Core/Worlds/WorldModel.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Tolvarin::Game::Quests {

using namespace Core::Quests;
using Core::Persistence::QuestStatusSaveModel;

// Constructor and destructor are defined here because the header only forward-declares the model
// and tracker types, and the unique_ptr members need them complete to be destroyed.
GameQuestSystem::GameQuestSystem() = default;
GameQuestSystem::~GameQuestSystem() = default;

// A failed load is logged and leaves its pointer null instead of stopping creation: without the
// catalogue LoadQuests yields no quests, and without the lookup BuildTrackers makes no trackers.
// Nothing is loaded from the save until Init runs.
GameQuestSystem* GameQuestSystem::CreateInScene() {
    auto* quests = Engine::GameObject::Create("GameQuestSystem")->AddComponent<GameQuestSystem>();
    if (auto* assets = Engine::AssetDatabase::Current()) {
        std::string error;
        quests->_allQuestsData = assets->TryLoad<AllQuestsData>(AllQuestsData::AssetPath, error);
        if (!quests->_allQuestsData) Engine::Log::Error("Quests: " + error);
        quests->_objectiveLookup = assets->TryLoad<QuestObjectiveLookup>(QuestObjectiveLookup::AssetPath, error);
        if (!quests->_objectiveLookup) Engine::Log::Error("Quests: " + error);
    }
    return quests;
}

void GameQuestSystem::Awake() {
    // The lambda reads the members each time it is called, so a report shows the state at that
    // moment. A tracked value of -1 means no quest is tracked.
    _stateReport = Engine::StateReport::Add("quests", [this] {
        nlohmann::json quests = nlohmann::json::array();
        for (const auto& entry : _quests) {
            const QuestModel& quest = *entry->Model;
            nlohmann::json objectives = nlohmann::json::array();
            for (const auto& objective : quest.Objectives())
                objectives.push_back({{"name", objective->Name()},
                                      {"completed", objective->IsCompleted()},
                                      {"progress", objective->CountRequirement()}});
            quests.push_back({{"id", quest.Data().Id},
                              {"name", quest.Data().Name()},
                              {"status", static_cast<int>(quest.Status())},
                              {"objectives", objectives}});
        }
        return nlohmann::json{{"initialized", _initialized},
                              {"tracked", _trackedQuest ? _trackedQuest->Data().Id : -1},
                              {"discovery", static_cast<int>(GetIslandDiscoveryType())},
                              {"heldCoins", _heldCoins},
                              {"heldKeys", _heldKeys},
                              {"quests", quests}};
    });
}

// An injected service wins. Otherwise the hub is asked on each call and nothing is cached, so
// callers must handle null whenever the hub or its survival world state is absent.
QuestLoadService* GameQuestSystem::LoadService() const {
    if (_loadService) return _loadService;
    auto* hub = GameHub::One();
    auto* state = hub ? hub->SurvivalWorldState() : nullptr;
    return state ? &state->QuestService() : nullptr;
}

void GameQuestSystem::OnWorldLoaded(const Modes::ModeContext& context) {
    Init(context.World, context.Dude, context.Model ? context.Model->WorldName : std::string());
}

void GameQuestSystem::Init(Core::Worlds::World* world, Core::Players::IDudePlayer* dude, const std::string& islandName) {
    // Channels set beforehand are kept; the hub is searched only when there are none. This has to
    // precede BuildTrackers, which hands the pointer to each tracker it makes.
    if (!_events) _events = GameHub::FindEvents();
    _world = world;
    _dude = dude;
    // Old trackers are stopped and then destroyed in BuildTrackers before LoadQuests frees the old
    // models, because they were given raw pointers to those models' objectives.
    for (auto& [type, tracker] : _trackersByType) tracker->EndTracking();
    BuildTrackers();
    LoadQuests(islandName);
    _initialized = true;
}

void GameQuestSystem::BuildTrackers() {
    _trackersByType.clear();
    if (!_objectiveLookup) {
        Engine::Log::Error("Quests: no objective lookup; no objective can be tracked");
        return;
    }
    const QuestObjectiveLookup& l = *_objectiveLookup;
    // The first four kinds are given the world to observe, the last three the player. A new
    // objective kind needs a line here, otherwise TrackerFor returns null for it and its
    // objectives are never registered.
    _trackersByType.emplace_back(l.Interact, std::make_unique<InteractObjectiveTracker>(_world, _events));
    _trackersByType.emplace_back(l.Upgrade, std::make_unique<UpgradeObjectiveTracker>(_world, _events));
    _trackersByType.emplace_back(l.NpcTalk, std::make_unique<NpcTalkObjectiveTracker>(_world, _events));
    _trackersByType.emplace_back(l.EnemyDefeat, std::make_unique<EnemyDefeatObjectiveTracker>(_world, _events));
    _trackersByType.emplace_back(l.GatherItem, std::make_unique<GatherItemObjectiveTracker>(_dude, _events));
    _trackersByType.emplace_back(l.UseItem, std::make_unique<UseItemObjectiveTracker>(_dude, _events));
    _trackersByType.emplace_back(l.DigItem, std::make_unique<DigItemObjectiveTracker>(_dude, _events));
    for (auto& [type, tracker] : _trackersByType) tracker->BeginTracking();
}

// Types are matched by address, not by content, so an objective must refer to the very type object
// that the lookup holds. Callers treat null as an objective that cannot be tracked and skip it.
IQuestObjectiveTracker* GameQuestSystem::TrackerFor(const QuestObjectiveTypeData* type) const {
    for (const auto& [key, tracker] : _trackersByType)
        if (key == type) return tracker.get();
    return nullptr;
}

void GameQuestSystem::LoadQuests(const std::string& islandName) {
    // Cleared before the list, since it points at a model the next line destroys. Destroying the
    // entries also drops their progress subscriptions.
    _trackedQuest = nullptr;
    _quests.clear();
    QuestLoadService* service = LoadService();
    if (!_allQuestsData || !service) {
        Engine::Log::Error("Quests: no quest catalogue or quest save; the island has no quests");
        return;
    }
    // A copy: saving replaces the record's statuses while the loop still runs.
    const Core::Persistence::QuestsSaveModel record = service->Load();
    // If the save holds the same id twice, the first status wins, because AddQuest ignores an id
    // that is already present.
    for (const QuestStatusSaveModel& status : record.Statuses()) {
        const QuestData* data = _allQuestsData->FindQuest(status.QuestId());
        if (!data) {
            Engine::Log::Info("Quests: the save names quest " + std::to_string(status.QuestId()) + ", which no longer exists");
            continue;
        }
        AddQuest(std::make_unique<QuestModel>(*data, status));
    }
    // Done after the loop so that the marked quest has its model. MarkQuest is a toggle, and it
    // turns the mark on here because the tracked quest was reset to null above. A quest that is no
    // longer active is not marked again.
    if (QuestModel* marked = FindQuest(record.MarkedQuestId()); marked && marked->Status() == QuestStatus::Active)
        MarkQuest(marked);

    QuestModel* first = nullptr;
    // Island quests missing from the save are all added, but only the first is taken. With island
    // quests 4, 5 and 6 and only 4 saved, 5 and 6 get models and 5 is taken. SaveQuests leaves out
    // 6 while it is Unknown, so once 5 is in the save, a later load finds 6 as the first new one.
    for (const QuestData* data : _allQuestsData->FindNewIslandQuests(islandName)) {
        if (FindQuest(data->Id)) continue;
        AddQuest(QuestModel::CreateNew(*data));
        if (!first) first = FindQuest(data->Id);
    }
    // Taken after the saved mark is restored, so a new quest becomes the tracked one only if no
    // saved quest holds that place.
    if (first) TakeQuest(first);
}

GameQuestSystem::Entry* GameQuestSystem::FindEntry(const QuestModel* quest) {
    for (auto& entry : _quests)
        if (entry->Model.get() == quest) return entry.get();
    return nullptr;
}

QuestModel* GameQuestSystem::FindQuest(int id) const {
    for (const auto& entry : _quests)
        if (entry->Model->Data().Id == id) return entry->Model.get();
    return nullptr;
}

void GameQuestSystem::AddQuest(std::unique_ptr<QuestModel> model) {
    if (!model || FindQuest(model->Data().Id)) return;
    // Each entry has its own heap allocation, so the reference below and the model pointers handed
    // out stay valid when the vector grows.
    _quests.push_back(std::make_unique<Entry>(Entry{std::move(model), {}}));
    Entry& entry = *_quests.back();
    if (entry.Model->Status() != QuestStatus::Active) return;
    // Listening first: an objective met at registration then completes like any other.
    AttachProgress(entry);
    RegisterLiveObjectives(*entry.Model);
}

// Assigning the subscription replaces the entry's earlier one. It lives in the entry, so the
// handler is detached by resetting it or by removing the entry.
void GameQuestSystem::AttachProgress(Entry& entry) {
    entry.Progress = entry.Model->OnProgress().Subscribe([this](QuestModel& quest) { HandleQuestProgress(quest); });
}

// Only an Unknown quest that is already in the list can be taken; null, active, completed or
// foreign models are ignored, which makes a repeated call harmless.
void GameQuestSystem::TakeQuest(QuestModel* quest) {
    if (!quest || quest->Status() != QuestStatus::Unknown) return;
    Entry* entry = FindEntry(quest);
    if (!entry) return;
    // Raised while still Unknown: the tracker shows it as a new quest.
    if (_events && _events->QuestStatusChangedEvent) _events->QuestStatusChangedEvent->Notify(quest);
    quest->Activate();
    AttachProgress(*entry);
    RegisterLiveObjectives(*quest);
    // Registration may already have completed the quest, hence the second status check. A quest
    // that is tracked at this point keeps its place.
    if (!_trackedQuest && quest->Status() == QuestStatus::Active) MarkQuest(quest);
    Engine::Log::Info("Quest Active!");
}

bool GameQuestSystem::MarkQuest(QuestModel* quest) {
    // Null changes nothing and writes nothing; it only answers whether a quest is tracked.
    if (!quest) return _trackedQuest != nullptr;
    if (quest == _trackedQuest) {
        _trackedQuest = nullptr;
        RaiseEmptyMarks();
    } else {
        // Set before the call below, because MarkNextObjective ignores any quest but the tracked
        // one. Switching from one quest to another needs no untracking in between.
        _trackedQuest = quest;
        MarkNextObjective(*quest);
    }
    SaveQuests();
    return _trackedQuest != nullptr;
}

// Runs when a quest becomes live and again after each progress, so an objective that is still open
// is passed to its tracker more than once. Take priorities 0, 0 and 1: at first both 0s are
// registered and the 1 is held back. Once the first 0 is completed the level becomes 1, and the
// last objective opens even though the second 0 is still unfinished.
void GameQuestSystem::RegisterLiveObjectives(QuestModel& quest) {
    // The live level is the highest one reached: a later objective of a lower priority
    // must not hide one that an earlier objective already opened.
    int level = 0;
    for (const auto& objective : quest.Objectives()) {
        // Registering an objective can complete it and with it the whole quest, which runs
        // HandleQuestProgress inside this loop. Without this check, objectives would be registered
        // again after UntrackQuest had removed them.
        if (quest.Status() != QuestStatus::Active) return;
        if (!objective->IsCompleted() && objective->Priority() <= level) {
            if (IQuestObjectiveTracker* tracker = TrackerFor(objective->Type())) tracker->RegisterObjective(objective.get());
        }
        // Checked after registration rather than in an else branch, so an objective completed by
        // the registration itself opens the next level in the same pass. The raised level applies
        // only to the objectives that follow.
        if (objective->IsCompleted()) level = std::max(level, objective->Priority() + 1);
    }
}

void GameQuestSystem::MarkNextObjective(QuestModel& quest) {
    if (&quest != _trackedQuest) return;
    IQuestObjective* next = nullptr;
    // With no next objective, or no tracker for its type, the function leaves before any
    // notification, and the marks on screen stay as they were.
    if (!quest.TryFindNextObjective(next)) return;
    IQuestObjectiveTracker* tracker = TrackerFor(next->Type());
    if (!tracker) return;
    tracker->Mark(next);
    if (_events && _events->QuestObjectiveChangedEvent) _events->QuestObjectiveChangedEvent->Notify(next);
    if (_events && _events->ShowMarkedQuestEvent) _events->ShowMarkedQuestEvent->Notify(&quest);
}

void GameQuestSystem::HandleQuestProgress(QuestModel& quest) {
    const std::string name = quest.Data().Name();
    if (quest.Status() == QuestStatus::Completed) {
        Engine::Log::Info("Quest " + name + " completed!");
        // Untracking first detaches this handler, so the reward is paid once.
        UntrackQuest(quest);
        PayReward(quest);
        if (_events && _events->QuestStatusChangedEvent) _events->QuestStatusChangedEvent->Notify(&quest);
    } else {
        Engine::Log::Info("Quest " + name + " progress!");
        // New objectives are registered before the mark moves, so the next objective is normally
        // known to its tracker when Mark is called.
        RegisterLiveObjectives(quest);
        MarkNextObjective(quest);
    }
    // Comes last in both branches: after a completion the record then holds the completed status
    // and no longer names this quest as the tracked one.
    SaveQuests();
}

// Coins and keys are settled before the items, so they do not depend on a player being present.
void GameQuestSystem::PayReward(const QuestModel& quest) {
    const QuestReward& reward = quest.Data().Reward;
    auto* hub = GameHub::One();
    Core::Accounts::AccountSystem* account = _account ? _account : (hub ? hub->Account() : nullptr);
    if (account) {
        if (reward.Coins > 0) account->GiveCoins(reward.Coins);
        if (reward.Keys > 0) account->GiveKeys(reward.Keys);
    } else if (reward.Coins > 0 || reward.Keys > 0) {
        // No account (no storage): counted here so the snapshot still shows them.
        _heldCoins += reward.Coins;
        // These totals live in memory only; SaveQuests does not write them.
        _heldKeys += reward.Keys;
        Engine::Log::Warning("Quests: no account keeps the " + std::to_string(reward.Coins) + " coins and " +
                             std::to_string(reward.Keys) + " keys of quest " + std::to_string(quest.Data().Id));
    }
    if (reward.Items.empty() || !_dude) return;
    // The whole list is tried first. The item by item pass below relies on a false result meaning
    // that nothing was added, otherwise items would be given twice.
    if (_dude->TryAddItemsToMainInventory(reward.Items)) return;
    // Whatever does not fit drops as pickers at the player instead of being lost.
    Engine::Log::Info("Can't add quest reward items; what does not fit drops at the player");
    for (const Core::ItemAmount& item : reward.Items) {
        if (!item.IsEmpty()) _dude->TryAddItemToMainInventory(const_cast<Core::Items::ItemData*>(item.Item), item.Quantity);
    }
}

// Objectives are unregistered whether or not they were ever opened, so trackers also receive ones
// they have not seen. The model stays in the list, which keeps a completed quest available for
// saving and for FindNpcQuests.
void GameQuestSystem::UntrackQuest(QuestModel& quest) {
    if (&quest == _trackedQuest) {
        _trackedQuest = nullptr;
        RaiseEmptyMarks();
    }
    if (Entry* entry = FindEntry(&quest)) entry->Progress.Reset();
    for (const auto& objective : quest.Objectives())
        if (IQuestObjectiveTracker* tracker = TrackerFor(objective->Type())) tracker->UnregisterObjective(objective.get());
}

void GameQuestSystem::RaiseEmptyMarks() {
    if (_events && _events->MarkObjectiveEvent) _events->MarkObjectiveEvent->Notify(MarkCollection::Empty());
}

void GameQuestSystem::SaveQuests() {
    QuestLoadService* service = LoadService();
    if (!service) return;
    std::vector<QuestStatusSaveModel> saved;
    // Offers not yet taken are left out, so they are created afresh after a load. Completed quests
    // are kept, which stops them from being handed out as new.
    for (const auto& entry : _quests)
        if (entry->Model->Status() != QuestStatus::Unknown) saved.push_back(entry->Model->SaveModel());
    service->Save(std::move(saved), _trackedQuest ? _trackedQuest->Data().Id : -1);
}

std::vector<QuestModel*> GameQuestSystem::GetKnownQuests() const {
    std::vector<QuestModel*> known;
    for (const auto& entry : _quests)
        if (entry->Model->IsKnown()) known.push_back(entry->Model.get());
    // Ids are unique in the list, so the order is fully determined: 3, 9 and 5 come out as 9, 5,
    // 3.
    std::stable_sort(known.begin(), known.end(), [](QuestModel* a, QuestModel* b) { return a->Data().Id > b->Data().Id; });
    return known;
}

// Not a pure query: a quest offered for the first time gets a model in the list, so the returned
// pointers stay usable for TakeQuest and a second call finds the same models.
std::vector<QuestModel*> GameQuestSystem::FindNpcQuests(const Engine::DataAsset* npc) {
    std::vector<QuestModel*> offers;
    if (!_allQuestsData) return offers;
    auto modelOf = [this](const QuestData& data) {
        if (QuestModel* model = FindQuest(data.Id)) return model;
        // Offered, not taken: nothing listens until the player takes it.
        _quests.push_back(std::make_unique<Entry>(Entry{QuestModel::CreateNew(data), {}}));
        return _quests.back()->Model.get();
    };
    for (const QuestGroupData* group : _allQuestsData->FindNpcQuestsGroups(npc)) {
        if (!group) continue;
        if (group->Type == QuestGroupType::Parallel) {
            for (const QuestData* data : group->Quests) {
                if (!data) continue;
                QuestModel* model = modelOf(*data);
                if (!model->IsCompleted()) offers.push_back(model);
            }
            continue;
        }
        // Any other group is walked in order, and remembered holds the last quest that has a
        // model. For quests 1, 2, 3 with none known, 1 is created and offered and the walk stops.
        // While 1 is unfinished it is offered alone, because 2 and 3 fail the test below. When 1
        // is completed, 2 is created and offered, and 3 has to wait.
        const QuestModel* remembered = nullptr;
        for (const QuestData* data : group->Quests) {
            if (!data) continue;
            if (QuestModel* model = FindQuest(data->Id)) {
                remembered = model;
                if (!model->IsCompleted()) offers.push_back(model);
            } else if (!remembered || remembered->IsCompleted()) {
                offers.push_back(modelOf(*data));
                break;
            }
        }
    }
    return offers;
}

Core::Worlds::IslandDiscoveryType GameQuestSystem::GetIslandDiscoveryType() const {
    QuestLoadService* service = LoadService();
    return service ? service->GetIslandDiscoveryType() : Core::Worlds::IslandDiscoveryType::Default;
}

void GameQuestSystem::UpdateIslandDiscovery(std::uint8_t boatStatus) {
    if (QuestLoadService* service = LoadService()) service->UpdateIslandDiscovery(boatStatus);
}

// Stops both directions of traffic, trackers and progress handlers, but keeps the models, so the
// quest list can still be read. Init builds new trackers and subscriptions.
void GameQuestSystem::OnDisable() {
    for (auto& [type, tracker] : _trackersByType) tracker->EndTracking();
    for (auto& entry : _quests) entry->Progress.Reset();
}

}  // namespace Tolvarin::Game::Quests
