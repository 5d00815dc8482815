// What the tracked objective points at on screen: the objective's kind (for the icon)
// and the world transforms to mark. The empty collection clears the markers.
#pragma once

#include <optional>
#include <vector>

namespace Engine { class Transform; }

namespace Tolvarin::Core::Quests {

class QuestObjectiveTypeData;

struct MarkCollection {
    const QuestObjectiveTypeData* Type = nullptr;
    std::optional<std::vector<Engine::Transform*>> Marks;

    MarkCollection() = default;
    MarkCollection(const QuestObjectiveTypeData* type, std::vector<Engine::Transform*> marks)
        : Type(type), Marks(std::move(marks)) {}

    bool IsEmpty() const { return Type == nullptr || !Marks.has_value(); }
    static MarkCollection Empty() { return {}; }
};

}  // namespace Tolvarin::Core::Quests
