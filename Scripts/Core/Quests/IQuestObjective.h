// A quest objective at run time: its texts and icon, its progress text, whether it is
// done, and the callback raised when it completes. Trackers complete objectives; the
// quest model listens.
#pragma once

#include <string>

#include "Engine/Core/Event.h"

namespace Tolvarin::Core::Quests {

class QuestData;
class QuestObjectiveTypeData;

class IQuestObjective {
public:
    virtual ~IQuestObjective() = default;

    virtual Engine::Event<IQuestObjective&>& OnComplete() = 0;
    virtual const Quests::QuestData* QuestData() const = 0;
    virtual const QuestObjectiveTypeData* Type() const = 0;
    virtual const std::string& Name() const = 0;
    // "2/5", or empty when the objective is met once.
    virtual const std::string& CountRequirement() const = 0;
    virtual const std::string& Icon() const = 0;  // sprite path
    virtual int Priority() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual void Complete() = 0;
};

}  // namespace Tolvarin::Core::Quests
