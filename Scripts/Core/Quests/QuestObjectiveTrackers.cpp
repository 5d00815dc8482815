/*
 * Completes quest objectives when a matching game event arrives, and publishes the transforms for
 * markers to point at. BeginTracking subscribes a handler; the handler gets the matching
 * objectives from Select, then counts, compares a total or completes at once, ending in
 * CompleteObjective. Gather and upgrade objectives are also tested as they register, because their
 * goal may already be met. Mark works apart from this: it turns the next objective into a
 * MarkCollection and sends it through the events object, leaving world lookups to Targets.
 */
#include "Scripts/Core/Quests/QuestObjectiveTrackers.h"

#include "Engine/Core/Log.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Core/Quests/MarkCollection.h"
#include "Scripts/Core/Quests/QuestTargets.h"

namespace Tolvarin::Core::Quests {

// The log line comes first and nothing follows Complete, which may untrack the whole quest. The
// objective leaves the list beforehand, so an UnregisterObjective call made during completion
// finds nothing to erase and later events no longer reach it.
template <class T>
void ObjectiveTracker<T>::CompleteObjective(Objective& objective) {
    Engine::Log::Info("Quest Objective " + objective.Name() + " event was processed");
    std::erase(_objectives, &objective);
    objective.Complete();
}

// Without an events object or its MarkObjectiveEvent the marks are dropped silently; counting does
// not depend on them.
template <class T>
void ObjectiveTracker<T>::RaiseMarks(GameEvents::AllGameEventsData* events, const MarkCollection& marks) {
    if (events && events->MarkObjectiveEvent) events->MarkObjectiveEvent->Notify(marks);
}

namespace {

int ItemId(const Items::ItemData* item) { return item ? item->Id : -1; }

}  // namespace

// Dig: one count per destroyed block of the item.
void DigItemObjectiveTracker::BeginTracking() {
    // Digging is reported by the player, not by the events object, so without a player nothing is
    // subscribed. The callback captures this, so the subscription must not outlive the tracker.
    if (_player)
        _subscription = _player->OnDestroyBlockEvent().Subscribe([this](glm::ivec3 cell, int id) { HandleDestroyBlock(cell, id); });
}

void DigItemObjectiveTracker::HandleDestroyBlock(glm::ivec3, int itemId) {
    for (Objective* objective : Select([&](const Objective& o) { return ItemId(o.Data().Item()) == itemId; })) {
        if (objective->IncreaseCount(1) >= objective->Data().Count()) CompleteObjective(*objective);
    }
}

// Sends an empty collection whatever the objective is, so listeners are still told that there is
// nothing to point at.
void DigItemObjectiveTracker::Mark(IQuestObjective*) { RaiseMarks(_events, MarkCollection::Empty()); }

// Gather: the player's total of the item.
void GatherItemObjectiveTracker::BeginTracking() {
    if (_events && _events->InventoryItemEvent)
        _subscription = _events->InventoryItemEvent->Subscribe(this, [this](const int& id) { HandleInventoryItem(id); });
}

void GatherItemObjectiveTracker::HandleInventoryItem(int itemId) {
    auto snapshot = Select([&](const Objective& o) { return ItemId(o.Data().Item()) == itemId; });
    // The event carries only the item id, so the new total is read from the player, once for all
    // matches. No player counts as 0.
    const int quantity = _player ? _player->FindItemQuantity(itemId) : 0;
    for (Objective* objective : snapshot) {
        // Runs before the test so the shown amount also follows a total that is too low: with a
        // count of 5, a total of 3 only updates the text, and 6 updates it and completes.
        objective->UpdateRequirementText(quantity);
        if (quantity >= objective->Data().Count()) CompleteObjective(*objective);
    }
}

// Calls Complete directly instead of CompleteObjective, because the objective is not in the list
// yet; returning true keeps RegisterObjective from adding it.
bool GatherItemObjectiveTracker::CompletesAtRegistration(Objective& objective) {
    const int quantity = _player ? _player->FindItemQuantity(ItemId(objective.Data().Item())) : 0;
    objective.UpdateRequirementText(quantity);
    if (quantity < objective.Data().Count()) return false;
    objective.Complete();
    return true;
}

void GatherItemObjectiveTracker::Mark(IQuestObjective*) { RaiseMarks(_events, MarkCollection::Empty()); }

// Use: one count per use of the item.
void UseItemObjectiveTracker::BeginTracking() {
    if (_events && _events->UseItemEvent)
        _subscription = _events->UseItemEvent->Subscribe(this, [this](const int& id) { HandleUseItem(id); });
}

void UseItemObjectiveTracker::HandleUseItem(int itemId) {
    for (Objective* objective : Select([&](const Objective& o) { return ItemId(o.Data().Item()) == itemId; })) {
        if (objective->IncreaseCount(1) >= objective->Data().Count()) CompleteObjective(*objective);
    }
}

void UseItemObjectiveTracker::Mark(IQuestObjective*) { RaiseMarks(_events, MarkCollection::Empty()); }

// Defeat: one count per defeated enemy of the kind.
void EnemyDefeatObjectiveTracker::BeginTracking() {
    if (_events && _events->EnemyDefeatedEvent)
        _subscription = _events->EnemyDefeatedEvent->Subscribe(
            this, [this](const Enemies::EnemyData* const& enemy) { HandleEnemyDefeated(enemy); });
}

void EnemyDefeatObjectiveTracker::HandleEnemyDefeated(const Enemies::EnemyData* enemy) {
    // Without this check a null enemy would match objectives whose own _enemy is null.
    if (!enemy) return;
    for (Objective* objective : Select([&](const Objective& o) { return o.Data().Enemy() == enemy; })) {
        if (objective->IncreaseCount(1) >= objective->Data().Count()) CompleteObjective(*objective);
    }
}

void EnemyDefeatObjectiveTracker::Mark(IQuestObjective* nextObjective) {
    // The cast yields null for a null argument or another kind's objective; then no event is sent
    // and the markers stay as they were.
    auto* objective = dynamic_cast<Objective*>(nextObjective);
    if (!objective) return;
    RaiseMarks(_events, MarkCollection(objective->Type(), Targets::EnemyMarks(_world, objective->Data().Enemy())));
}

// Interact: the first interaction with a placed thing of the item.
void InteractObjectiveTracker::BeginTracking() {
    if (_events && _events->InteractItemEvent)
        _subscription = _events->InteractItemEvent->Subscribe(this, [this](const int& id) { HandleInteractItem(id); });
}

// One event completes every match, even when several objectives name the same item; there is no
// count to raise.
void InteractObjectiveTracker::HandleInteractItem(int itemId) {
    for (Objective* objective : Select([&](const Objective& o) { return ItemId(o.Data().InteractTarget()) == itemId; }))
        CompleteObjective(*objective);
}

void InteractObjectiveTracker::Mark(IQuestObjective* nextObjective) {
    auto* objective = dynamic_cast<Objective*>(nextObjective);
    if (!objective) return;
    RaiseMarks(_events, MarkCollection(objective->Type(), Targets::ThingMarks(_world, ItemId(objective->Data().InteractTarget()))));
}

// Talk: the first talk with the character.
void NpcTalkObjectiveTracker::BeginTracking() {
    if (_events && _events->NpcTalkEvent)
        _subscription = _events->NpcTalkEvent->Subscribe(
            this, [this](const Characters::CharacterData* const& npc) { HandleNpcTalk(Targets::AsAsset(npc)); });
}

void NpcTalkObjectiveTracker::HandleNpcTalk(const Engine::DataAsset* npc) {
    if (!npc) return;
    for (Objective* objective : Select([&](const Objective& o) { return Targets::SameCharacter(o.Data().NPC(), npc); }))
        CompleteObjective(*objective);
}

void NpcTalkObjectiveTracker::Mark(IQuestObjective* nextObjective) {
    auto* objective = dynamic_cast<Objective*>(nextObjective);
    if (!objective) return;
    // A character on another island leaves the markers as they are.
    Engine::Transform* mark = nullptr;
    if (Targets::TryFindCharacterMark(_world, objective->Data().NPC(), mark))
        RaiseMarks(_events, MarkCollection(objective->Type(), {mark}));
}

// Upgrade: the thing upgraded to at least the status.
void UpgradeObjectiveTracker::BeginTracking() {
    if (_events && _events->UpgradeItemEvent)
        _subscription = _events->UpgradeItemEvent->Subscribe(this, [this](Things::IUpgradable* const& upgraded) {
            int id = 0, status = 0;
            if (Targets::TryReadUpgraded(upgraded, id, status)) HandleUpgrade(id, status);
        });
}

void UpgradeObjectiveTracker::HandleUpgrade(int itemId, int status) {
    for (Objective* objective : Select([&](const Objective& o) {
             // At least, not equal: if 2 is wanted, a thing that goes straight to 3 still
             // completes the objective.
             return ItemId(o.Data().UpgradeTarget()) == itemId && status >= o.Data().UpgradeStatus();
         }))
        CompleteObjective(*objective);
}

bool UpgradeObjectiveTracker::CompletesAtRegistration(Objective& objective) {
    const Items::ThingItemData* target = objective.Data().UpgradeTarget();
    if (!target) return false;
    // A source given to the constructor replaces the world lookup. One placed thing is enough:
    // with statuses 0 and 2 and 2 wanted, the first fails and the second completes.
    for (int status : _statuses ? _statuses(*target) : Targets::PlacedStatuses(_world, *target)) {
        if (status >= objective.Data().UpgradeStatus()) {
            objective.Complete();
            return true;
        }
    }
    return false;
}

void UpgradeObjectiveTracker::Mark(IQuestObjective* nextObjective) {
    auto* objective = dynamic_cast<Objective*>(nextObjective);
    if (!objective) return;
    RaiseMarks(_events, MarkCollection(objective->Type(), Targets::ThingMarks(_world, ItemId(objective->Data().UpgradeTarget()))));
}

// CompleteObjective and RaiseMarks have their bodies in this file only, so these instantiations
// give other source files something to link to. A tracker for a new kind written elsewhere needs
// its line here.
template class ObjectiveTracker<DigItemObjectiveData>;
template class ObjectiveTracker<GatherItemObjectiveData>;
template class ObjectiveTracker<UseItemObjectiveData>;
template class ObjectiveTracker<EnemyDefeatObjectiveData>;
template class ObjectiveTracker<InteractObjectiveData>;
template class ObjectiveTracker<NpcTalkObjectiveData>;
template class ObjectiveTracker<UpgradeObjectiveData>;

}  // namespace Tolvarin::Core::Quests
