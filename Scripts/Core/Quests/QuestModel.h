// One quest at run time: its data, its save record, its status and its objectives.
// Completing the last objective completes the quest (once); every change raises
// OnProgress.
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Scripts/Core/Persistence/QuestsSaveModel.h"
#include "Scripts/Core/Quests/IQuestObjective.h"
#include "Scripts/Core/Quests/QuestEnums.h"

namespace Tolvarin::Core::Quests {

class QuestData;

class QuestModel {
public:
    // An Infinite quest saved Completed starts again with fresh objectives.
    QuestModel(const QuestData& data, Persistence::QuestStatusSaveModel saveModel);
    // A model for a quest never touched: its default status, nothing done.
    static std::unique_ptr<QuestModel> CreateNew(const QuestData& data);

    Engine::Event<QuestModel&>& OnProgress() { return _onProgress; }
    const QuestData& Data() const { return *_data; }
    const Persistence::QuestStatusSaveModel& SaveModel() const { return _saveModel; }
    QuestStatus Status() const { return _status; }
    const std::vector<std::unique_ptr<IQuestObjective>>& Objectives() const { return _objectives; }
    bool IsKnown() const { return _status != QuestStatus::Unknown; }
    bool IsCompleted() const { return _status == QuestStatus::Completed; }

    void Activate();
    // The first objective that is not completed.
    bool TryFindNextObjective(IQuestObjective*& objective) const;
    void ChangeStatus(QuestStatus status, std::vector<bool> objectivesSave);

private:
    void HandleObjectiveComplete(IQuestObjective& objective);
    std::vector<bool> CompletedFlags() const;

    Engine::Event<QuestModel&> _onProgress;
    const QuestData* _data;
    Persistence::QuestStatusSaveModel _saveModel;
    QuestStatus _status = QuestStatus::Unknown;
    std::vector<std::unique_ptr<IQuestObjective>> _objectives;
    // One completion handler per objective, in objective order; reset once it has run.
    std::vector<Engine::Subscription> _completionHandlers;
};

}  // namespace Tolvarin::Core::Quests
