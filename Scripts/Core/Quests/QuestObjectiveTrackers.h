// The seven trackers, one per objective kind. Each handles its notification on a
// snapshot of the matching objectives, since completing one may untrack a whole quest.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Event.h"
#include "Scripts/Core/Quests/IQuestObjectiveTracker.h"
#include "Scripts/Core/Quests/QuestObjective.h"
#include "Scripts/Core/Quests/QuestObjectiveData.h"

namespace Tolvarin::Core::Enemies { class EnemyData; }
namespace Tolvarin::Core::GameEvents { class AllGameEventsData; }
namespace Tolvarin::Core::Players { class IDudePlayer; }
namespace Tolvarin::Core::Worlds { class World; }

namespace Tolvarin::Core::Quests {

struct MarkCollection;

// Keeps the live objectives of one kind, where T is the data class. A derived tracker supplies the
// subscription and the handlers; this base decides what enters the list. Objectives arrive through
// the plain interface, and the dynamic_cast lets a tracker take its own kind and ignore the rest.
template <class T>
class ObjectiveTracker : public IQuestObjectiveTracker {
public:
    using Objective = QuestObjective<T>;

    void RegisterObjective(IQuestObjective* objective) override {
        auto* own = dynamic_cast<Objective*>(objective);
        // The duplicate test comes before CompletesAtRegistration, so an objective already tracked
        // is neither listed twice, which would count each event double, nor tested for completion
        // again.
        if (!own || Holds(own)) return;
        if (CompletesAtRegistration(*own)) return;
        _objectives.push_back(own);
    }
    // Ignores null, another kind and an objective not in the list, so one that has just completed
    // may still be unregistered.
    void UnregisterObjective(IQuestObjective* objective) override {
        if (auto* own = dynamic_cast<Objective*>(objective)) std::erase(_objectives, own);
    }
    // A reference to the live list: completing or unregistering an objective while walking it
    // invalidates the walk. Select gives a copy.
    const std::vector<Objective*>& Objectives() const { return _objectives; }

protected:
    bool Holds(const Objective* objective) const {
        return std::find(_objectives.begin(), _objectives.end(), objective) != _objectives.end();
    }
    // Asked before the objective is listed. An override that returns true must have called
    // Complete itself, as RegisterObjective then simply drops the objective.
    virtual bool CompletesAtRegistration(Objective&) { return false; }
    // Copies pointers, not objectives, in registration order. Match gets a reference without a
    // check, as RegisterObjective never stores null.
    template <class Match>
    std::vector<Objective*> Select(Match match) const {
        std::vector<Objective*> snapshot;
        for (Objective* objective : _objectives)
            if (match(*objective)) snapshot.push_back(objective);
        return snapshot;
    }
    // Logs, drops the objective from the live list, then completes it.
    void CompleteObjective(Objective& objective);
    static void RaiseMarks(GameEvents::AllGameEventsData* events, const MarkCollection& marks);

    // Not owned. Whoever destroys an objective has to unregister it first, or a later event would
    // read a dead pointer.
    std::vector<Objective*> _objectives;
};

class DigItemObjectiveTracker final : public ObjectiveTracker<DigItemObjectiveData> {
public:
    DigItemObjectiveTracker(Players::IDudePlayer* player, GameEvents::AllGameEventsData* events)
        : _player(player), _events(events) {}
    void BeginTracking() override;
    // Stops the events but leaves _objectives in place, so a later BeginTracking goes on with the
    // same list.
    void EndTracking() override { _subscription.Reset(); }
    void Mark(IQuestObjective* nextObjective) override;
    void HandleDestroyBlock(glm::ivec3 cell, int itemId);

private:
    Players::IDudePlayer* _player;
    GameEvents::AllGameEventsData* _events;
    Engine::Subscription _subscription;
};

// Keeps no count of its own: the player's inventory decides, asked at registration and after each
// inventory event. Items spent before the goal is reached therefore lower the progress.
class GatherItemObjectiveTracker final : public ObjectiveTracker<GatherItemObjectiveData> {
public:
    GatherItemObjectiveTracker(Players::IDudePlayer* player, GameEvents::AllGameEventsData* events)
        : _player(player), _events(events) {}
    void BeginTracking() override;
    void EndTracking() override { _subscription.Reset(); }
    void Mark(IQuestObjective* nextObjective) override;
    void HandleInventoryItem(int itemId);

protected:
    bool CompletesAtRegistration(Objective& objective) override;

private:
    Players::IDudePlayer* _player;
    GameEvents::AllGameEventsData* _events;
    Engine::Subscription _subscription;
};

// Unlike gathering, progress is added up in the objective, one per event, so merely owning the
// item counts for nothing.
class UseItemObjectiveTracker final : public ObjectiveTracker<UseItemObjectiveData> {
public:
    UseItemObjectiveTracker(Players::IDudePlayer* player, GameEvents::AllGameEventsData* events)
        : _player(player), _events(events) {}
    void BeginTracking() override;
    void EndTracking() override { _subscription.Reset(); }
    void Mark(IQuestObjective* nextObjective) override;
    void HandleUseItem(int itemId);

private:
    Players::IDudePlayer* _player;
    GameEvents::AllGameEventsData* _events;
    Engine::Subscription _subscription;
};

class EnemyDefeatObjectiveTracker final : public ObjectiveTracker<EnemyDefeatObjectiveData> {
public:
    EnemyDefeatObjectiveTracker(Worlds::World* world, GameEvents::AllGameEventsData* events)
        : _world(world), _events(events) {}
    void BeginTracking() override;
    void EndTracking() override { _subscription.Reset(); }
    void Mark(IQuestObjective* nextObjective) override;
    // One defeat adds one to each matching objective, so two quests after the same enemy both
    // advance. A null enemy is ignored.
    void HandleEnemyDefeated(const Enemies::EnemyData* enemy);

private:
    Worlds::World* _world;
    GameEvents::AllGameEventsData* _events;
    Engine::Subscription _subscription;
};

class InteractObjectiveTracker final : public ObjectiveTracker<InteractObjectiveData> {
public:
    InteractObjectiveTracker(Worlds::World* world, GameEvents::AllGameEventsData* events)
        : _world(world), _events(events) {}
    void BeginTracking() override;
    void EndTracking() override { _subscription.Reset(); }
    void Mark(IQuestObjective* nextObjective) override;
    void HandleInteractItem(int itemId);

private:
    // Used only to find marks: with a null world, events still complete objectives and Mark sends
    // an empty collection.
    Worlds::World* _world;
    GameEvents::AllGameEventsData* _events;
    Engine::Subscription _subscription;
};

// Matches through Targets::SameCharacter, so another copy of the character's asset with the same
// id also completes the objective.
class NpcTalkObjectiveTracker final : public ObjectiveTracker<NpcTalkObjectiveData> {
public:
    NpcTalkObjectiveTracker(Worlds::World* world, GameEvents::AllGameEventsData* events)
        : _world(world), _events(events) {}
    void BeginTracking() override;
    void EndTracking() override { _subscription.Reset(); }
    void Mark(IQuestObjective* nextObjective) override;
    // npc: the character's asset.
    void HandleNpcTalk(const Engine::DataAsset* npc);

private:
    Worlds::World* _world;
    GameEvents::AllGameEventsData* _events;
    Engine::Subscription _subscription;
};

class UpgradeObjectiveTracker final : public ObjectiveTracker<UpgradeObjectiveData> {
public:
    // The statuses of the placed things of an item (null: the world's).
    using StatusSource = std::function<std::vector<int>(const Items::ThingItemData&)>;

    // The default leaves _statuses empty, which tests false and selects Targets::PlacedStatuses. A
    // callable passed here is used instead, and _world then serves only Mark.
    UpgradeObjectiveTracker(Worlds::World* world, GameEvents::AllGameEventsData* events, StatusSource statuses = {})
        : _world(world), _events(events), _statuses(std::move(statuses)) {}
    void BeginTracking() override;
    void EndTracking() override { _subscription.Reset(); }
    void Mark(IQuestObjective* nextObjective) override;
    void HandleUpgrade(int itemId, int status);

protected:
    // A thing already at (or past) the status completes the objective at once.
    bool CompletesAtRegistration(Objective& objective) override;

private:
    Worlds::World* _world;
    GameEvents::AllGameEventsData* _events;
    StatusSource _statuses;
    Engine::Subscription _subscription;
};

}  // namespace Tolvarin::Core::Quests
