/*
 * Opens and closes the journal, stopping game time while it is up and filling the list from the
 * known quests at each Show. Init supplies the quest system and ends with Hide, so the journal
 * starts closed and time runs.
 */
#include "Scripts/Game/UI/Quests/QuestListScreen.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Game/Quests/GameQuestSystem.h"
#include "Scripts/Game/UI/Quests/QuestListUI.h"

namespace Tolvarin::Game::UI {

void QuestListScreen::Init(Game::Quests::GameQuestSystem* questSystem) {
    _questSystem = questSystem;
    if (_questListUi) _questListUi->Init(questSystem);
    Hide();
}

bool QuestListScreen::IsOpen() const { return _content && _content->activeSelf(); }

void QuestListScreen::Show() {
    Engine::Time::SetTimeScale(0.0f);
    if (_questListUi && _questSystem) _questListUi->Show(_questSystem->GetKnownQuests(), _selectedQuestId);
    _selectedQuestId = 0;
    if (_content) _content->SetActive(true);
}

void QuestListScreen::Hide() {
    // Done before the open check, so the call from Init sets the scale even when the panel is
    // already inactive.
    Engine::Time::SetTimeScale(1.0f);
    if (!IsOpen()) return;
    _content->SetActive(false);
    if (_questSystem && _questSystem->TrackedQuest() && _events && _events->ShowMarkedQuestEvent)
        _events->ShowMarkedQuestEvent->Notify(_questSystem->TrackedQuest());
}

}  // namespace Tolvarin::Game::UI
