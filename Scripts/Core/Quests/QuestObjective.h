// The runtime objective of one objective data kind: progress text, completion and
// the count that dig, use and defeat objectives raise (not saved).
#pragma once

#include <string>

#include "Scripts/Core/Quests/IQuestObjective.h"

namespace Tolvarin::Core::Quests {

// One template serves each objective kind; T supplies Type, DisplayName, Count and Priority. Name,
// icon and priority are copied at construction, while the count is read from the data each time,
// so the data must outlive the objective.
template <class T>
class QuestObjective final : public IQuestObjective {
public:
    // Never raises OnComplete.
    QuestObjective(const Quests::QuestData* questData, const T& data, std::string icon, bool isCompleted)
        : _questData(questData),
          _data(&data),
          _type(data.Type()),
          _name(data.DisplayName()),
          _icon(std::move(icon)),
          _priority(data.Priority()) {
        // With a count of 5, a finished objective shows 5/5 and an open one starts at 0/5.
        UpdateRequirementText(isCompleted ? data.Count() : 0);
        _isCompleted = isCompleted;
    }

    Engine::Event<IQuestObjective&>& OnComplete() override { return _onComplete; }
    const Quests::QuestData* QuestData() const override { return _questData; }
    const QuestObjectiveTypeData* Type() const override { return _type; }
    const std::string& Name() const override { return _name; }
    const std::string& CountRequirement() const override { return _countRequirement; }
    const std::string& Icon() const override { return _icon; }
    int Priority() const override { return _priority; }
    bool IsCompleted() const override { return _isCompleted; }
    const T& Data() const { return *_data; }
    int CurrentCount() const { return _currentCount; }

    // The flag and text are set before the event, so listeners see a finished objective. A
    // repeated call raises the event again, so QuestModel checks IsCompleted before calling this.
    void Complete() override {
        _isCompleted = true;
        UpdateRequirementText(_data->Count());
        _onComplete.Invoke(*this);
    }

    // Returns the new total but completes nothing, even when the total reaches Count; that takes a
    // call to Complete.
    int IncreaseCount(int addCount) {
        UpdateRequirementText(_currentCount + addCount);
        return _currentCount;
    }

    void UpdateRequirementText(int currentCount) {
        _currentCount = currentCount;
        const int count = _data->Count();
        _countRequirement = count > 1 ? std::to_string(currentCount) + "/" + std::to_string(count) : std::string();
    }

private:
    Engine::Event<IQuestObjective&> _onComplete;
    const Quests::QuestData* _questData;
    const T* _data;
    const QuestObjectiveTypeData* _type;
    std::string _name;
    std::string _icon;
    std::string _countRequirement;
    bool _isCompleted = false;
    int _priority;
    int _currentCount = 0;
};

}  // namespace Tolvarin::Core::Quests
