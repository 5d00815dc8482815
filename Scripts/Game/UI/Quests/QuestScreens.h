// Builds the survival scene's quest screens in the game's style: the journal, the
// HUD tracker with its status cards, the world markers, the bed's day-period screen
// and the character screen, and hands them to the UI controller.
#pragma once

namespace Tolvarin::Game { class GameStateSystem; }
namespace Tolvarin::Game::Quests { class GameQuestSystem; }

namespace Tolvarin::Game::UI {

class DayPeriodScreen;
class GameUIController;
class NpcScreen;
class QuestListScreen;
class QuestMarkingUI;
class QuestTrackerUI;

struct QuestScreens {
    QuestListScreen* Journal = nullptr;
    QuestTrackerUI* Tracker = nullptr;
    QuestMarkingUI* Markers = nullptr;
    DayPeriodScreen* DayPeriod = nullptr;
    NpcScreen* Character = nullptr;
};

// controller may be null (the screens are then opened by nothing but tests).
QuestScreens CreateQuestScreens(Game::Quests::GameQuestSystem* questSystem, GameStateSystem* router,
                                GameUIController* controller);

}  // namespace Tolvarin::Game::UI
