// The quest enumerations. QuestStatus lives with the save records, which store it.
#pragma once

#include "Scripts/Core/Persistence/SaveEnums.h"

namespace Tolvarin::Core::Quests {

// A completed Infinite quest starts again at the next load.
enum class QuestRecurrenceType : int { Once = 0, Infinite = 1 };

// Parallel: every quest of the group is offered at once; Sequence: one after another.
enum class QuestGroupType : int { Parallel = 0, Sequence = 1 };

// The order of the quest asset types in the authoring menu.
enum class QuestDataOrder : int { AllQuests = 0, Quest = 1, ObjectiveType = 2, QuestObjectiveLookup = 3, QuestGroup = 4 };

inline bool IsValidQuestStatus(int status) { return status >= 0 && status <= 2; }

}  // namespace Tolvarin::Core::Quests
