// A tracker holds the live objectives of one kind, listens to the one notification
// that can complete them, and raises the marks of the tracked objective.
#pragma once

namespace Tolvarin::Core::Quests {

class IQuestObjective;

class IQuestObjectiveTracker {
public:
    virtual ~IQuestObjectiveTracker() = default;
    virtual void BeginTracking() = 0;
    virtual void EndTracking() = 0;
    virtual void Mark(IQuestObjective* nextObjective) = 0;
    // Objectives of another kind, and ones already held, are ignored.
    virtual void RegisterObjective(IQuestObjective* objective) = 0;
    virtual void UnregisterObjective(IQuestObjective* objective) = 0;
};

}  // namespace Tolvarin::Core::Quests
