// The quest journal (L): pauses the game while open, lists the known quests and
// selects the one asked for; closing shows the tracked quest's name again.
#pragma once

#include "Engine/Core/Component.h"

namespace Engine { class GameObject; }
namespace Tolvarin::Core::GameEvents { class AllGameEventsData; }
namespace Tolvarin::Game::Quests { class GameQuestSystem; }

namespace Tolvarin::Game::UI {

class QuestListUI;

class QuestListScreen : public Engine::Component {
public:
    Engine::GameObject* _content = nullptr;
    QuestListUI* _questListUi = nullptr;
    Game::Quests::GameQuestSystem* _questSystem = nullptr;
    Core::GameEvents::AllGameEventsData* _events = nullptr;
    // The quest to select at the next show; one-shot.
    int _selectedQuestId = 0;

    void Init(Game::Quests::GameQuestSystem* questSystem);
    void Show();
    void Hide();
    void SetSelectedQuest(int questId) { _selectedQuestId = questId; }
    bool IsOpen() const;
};

}  // namespace Tolvarin::Game::UI
