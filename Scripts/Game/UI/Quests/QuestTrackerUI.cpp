/*
 * Turns quest events into three HUD displays: a one-use card per status change, a timed label with
 * the marked quest's name, and a lasting view of one objective. QuestTrackerUI subscribes while
 * enabled and passes events to its Show methods. A card ends by being deactivated, through its
 * effect's callback or a click, and its OnDisable then destroys it. The objective view instead
 * stays up, rereading its count, until an empty mark collection clears it.
 */
#include "Scripts/Game/UI/Quests/QuestTrackerUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Localization/LocalizedString.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Quests/MarkCollection.h"
#include "Scripts/Core/Quests/QuestData.h"
#include "Scripts/Core/Quests/QuestModel.h"
#include "Scripts/Core/Quests/QuestObjectiveTypeData.h"
#include "Scripts/Game/UI/Effects/FadeInOutEffectUI.h"
#include "Scripts/Game/UI/Quests/QuestDetailUI.h"
#include "Scripts/Game/UI/UISound.h"

namespace Tolvarin::Game::UI {

using Core::Quests::QuestStatus;

namespace Quests {

void QuestStatusPopupUI::Awake() {
    if (_canvasGroup) _canvasGroup->SetAlpha(0.0f);
}

void QuestStatusPopupUI::OnEnable() {
    if (!_openQuestBtn) return;
    _openListener = _openQuestBtn->onClick.AddListener([this] {
        // Notify has to come before Hide: Hide deactivates the card, and OnDisable then sets
        // _questId to 0. The test for an id above 0 keeps a card that Show has not filled from
        // opening anything.
        if (_questId > 0 && _events && _events->OpenQuestViewEvent) _events->OpenQuestViewEvent->Notify(_questId);
        Hide();
    });
}

void QuestStatusPopupUI::OnDisable() {
    // A card lives for one change: once it goes, it is gone.
    _questId = 0;
    if (_openQuestBtn) _openQuestBtn->onClick.RemoveListener(_openListener);
    // Only a card that Show has filled is destroyed; one deactivated before its first Show
    // survives.
    if (_shown) Engine::Destroy(gameObject());
}

void QuestStatusPopupUI::Show(const Core::Quests::QuestModel& quest) {
    _questId = quest.Data().Id;
    _shown = true;
    if (_questNameLabel) _questNameLabel->SetText(quest.Data().Name());
    const QuestStatus status = quest.Status();
    if (_questStatusIcon)
        _questStatusIcon->SetSprite(status == QuestStatus::Completed ? _completedStatusSprite
                                    : status == QuestStatus::Active  ? _activeStatusSprite
                                                                     : _newStatusSprite);
    // The label has two texts where the icon has three states: an Active quest gets the active
    // sprite but still reads tracker.new.
    if (_statusLabel)
        _statusLabel->SetText(Engine::LocalizedString("Quests", status == QuestStatus::Completed ? "tracker.completed" : "tracker.new")
                                  .GetLocalizedString());
    if (status == QuestStatus::Completed) {
        if (_rewardUi) _rewardUi->View(quest.Data().Reward);
    } else if (_rewardUi) {
        _rewardUi->Hide();
    }
    gameObject()->SetActive(true);
    // Hide is the effect's callback; without a _popEffect nothing here times the card out.
    if (_popEffect) _popEffect->PlayPopInOutEffect(_hideTimeSeconds, [this] { Hide(); });
    if (status == QuestStatus::Completed) UISound::Play(UISoundKind::RewardEarned);
}

void QuestStatusPopupUI::Hide() { gameObject()->SetActive(false); }

}  // namespace Quests

// Keeps the objective's address, not a copy, for LateUpdate to read, so the objective has to stay
// alive until Clear or the next Init.
void QuestObjectivePopupUI::Init(const Core::Quests::IQuestObjective& objective) {
    _objective = &objective;
    if (_objectiveNameLabel) _objectiveNameLabel->SetText(objective.Name());
    if (_objectiveIcon) {
        Engine::SpritePtr icon = QuestSprite(objective.Icon());
        // The objective's own icon wins and its type's icon is the fallback; with neither, a null
        // sprite replaces the previous objective's icon.
        if (!icon && objective.Type()) icon = QuestSprite(objective.Type()->Icon);
        _objectiveIcon->SetSprite(icon);
    }
    if (_countLabel) _countLabel->SetText(objective.CountRequirement());
    gameObject()->SetActive(true);
}

void QuestObjectivePopupUI::Clear() {
    _objective = nullptr;
    gameObject()->SetActive(false);
}

void QuestObjectivePopupUI::LateUpdate() {
    if (_objective && _countLabel) _countLabel->SetText(_objective->CountRequirement());
}

void QuestTrackerUI::OnEnable() {
    if (!_events) return;
    if (_events->QuestStatusChangedEvent)
        _status = _events->QuestStatusChangedEvent->Subscribe(this, [this](Core::Quests::QuestModel* const& q) { ShowQuestStatusPopup(q); });
    if (_events->ShowMarkedQuestEvent)
        _marked = _events->ShowMarkedQuestEvent->Subscribe(this, [this](Core::Quests::QuestModel* const& q) { ShowMarkedQuestPopup(q); });
    if (_events->QuestObjectiveChangedEvent)
        _objective = _events->QuestObjectiveChangedEvent->Subscribe(
            this, [this](Core::Quests::IQuestObjective* const& o) { ShowQuestObjectivePopup(o); });
    // Another kind's key: the markers listen to the same channel.
    if (_events->MarkObjectiveEvent)
        _marks = _events->MarkObjectiveEvent->Subscribe(&_marks, [this](const Core::Quests::MarkCollection& marks) {
            // A non-empty collection is ignored here, as the objective to show arrives through
            // QuestObjectiveChangedEvent.
            if (marks.IsEmpty() && _questObjectiveUi) _questObjectiveUi->Clear();
        });
}

void QuestTrackerUI::OnDisable() {
    _status.Reset();
    _marked.Reset();
    _objective.Reset();
    _marks.Reset();
}

void QuestTrackerUI::ShowQuestStatusPopup(Core::Quests::QuestModel* quest) {
    if (!quest || !_questPopupUiTemplate) return;
    if (Quests::QuestStatusPopupUI* card = _questPopupUiTemplate(_parent)) {
        card->_events = _events;
        card->Show(*quest);
    }
}

void QuestTrackerUI::ShowMarkedQuestPopup(Core::Quests::QuestModel* quest) {
    if (!quest) {
        if (_markedQuestNameLabel) _markedQuestNameLabel->SetText("");
        if (_markedQuestPopup) _markedQuestPopup->ResetEffect();
        return;
    }
    if (_markedQuestNameLabel) _markedQuestNameLabel->SetText(quest->Data().Name());
    // The empty callback leaves the popup object in place for the next marked quest, unlike a
    // card, whose callback hides and so destroys it.
    if (_markedQuestPopup) _markedQuestPopup->PlayPopInOutEffect(7.0f, {});
}

void QuestTrackerUI::ShowQuestObjectivePopup(Core::Quests::IQuestObjective* objective) {
    if (objective && _questObjectiveUi) _questObjectiveUi->Init(*objective);
}

}  // namespace Tolvarin::Game::UI
