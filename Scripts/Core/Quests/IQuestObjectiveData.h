// The authored data of one objective; each of the seven kinds makes its own runtime
// objective.
#pragma once

#include <memory>
#include <string>

namespace Engine { class AssetReader; }

namespace Tolvarin::Core::Quests {

class IQuestObjective;
class QuestData;
class QuestObjectiveTypeData;

class IQuestObjectiveData {
public:
    virtual ~IQuestObjectiveData() = default;

    virtual const QuestObjectiveTypeData* Type() const = 0;
    // The verb phrase, then the target in bold.
    virtual std::string DisplayName() const = 0;
    virtual int Count() const = 0;
    virtual int Priority() const = 0;
    virtual std::unique_ptr<IQuestObjective> Create(const QuestData* questData, bool isCompleted) const = 0;

    virtual void Read(const Engine::AssetReader& r) = 0;
};

}  // namespace Tolvarin::Core::Quests
