// The HUD's quest tracker: a card for every quest status change (new, completed with
// its reward) that opens the journal on that quest when clicked, the tracked quest's
// name, and the tracked objective.
#pragma once

#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tolvarin::Core::GameEvents { class AllGameEventsData; }
namespace Tolvarin::Core::Quests {
class IQuestObjective;
class QuestModel;
}  // namespace Tolvarin::Core::Quests
namespace Tolvarin::Game::UI::Effects { class FadeInOutEffectUI; }

namespace Tolvarin::Game::UI {

class QuestRewardUI;

namespace Quests {

class QuestStatusPopupUI : public Engine::Component {
public:
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::Button* _openQuestBtn = nullptr;
    Effects::FadeInOutEffectUI* _popEffect = nullptr;
    Engine::Text* _questNameLabel = nullptr;
    Engine::Text* _statusLabel = nullptr;
    QuestRewardUI* _rewardUi = nullptr;
    float _hideTimeSeconds = 15.0f;
    Engine::Image* _questStatusIcon = nullptr;
    Engine::SpritePtr _newStatusSprite, _activeStatusSprite, _completedStatusSprite;
    Core::GameEvents::AllGameEventsData* _events = nullptr;

    void Show(const Core::Quests::QuestModel& quest);
    void Hide();
    int QuestId() const { return _questId; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int _questId = 0;
    int _openListener = 0;
    bool _shown = false;
};

}  // namespace Quests

class QuestObjectivePopupUI : public Engine::Component {
public:
    Engine::Text* _objectiveNameLabel = nullptr;
    Engine::Text* _countLabel = nullptr;
    Engine::Image* _objectiveIcon = nullptr;
    float _hideTimeSeconds = 7.0f;

    void Init(const Core::Quests::IQuestObjective& objective);
    // Nothing tracked: the popup goes.
    void Clear();
    const Core::Quests::IQuestObjective* Objective() const { return _objective; }

protected:
    // Dig and use counts change without a quest change: the count is read each frame.
    void LateUpdate() override;

private:
    const Core::Quests::IQuestObjective* _objective = nullptr;
};

class QuestTrackerUI : public Engine::Component {
public:
    Engine::RectTransform* _parent = nullptr;
    std::function<Quests::QuestStatusPopupUI*(Engine::RectTransform* parent)> _questPopupUiTemplate;
    Effects::FadeInOutEffectUI* _markedQuestPopup = nullptr;
    Engine::Text* _markedQuestNameLabel = nullptr;
    QuestObjectivePopupUI* _questObjectiveUi = nullptr;
    Core::GameEvents::AllGameEventsData* _events = nullptr;

    void ShowQuestStatusPopup(Core::Quests::QuestModel* quest);
    void ShowQuestObjectivePopup(Core::Quests::IQuestObjective* objective);
    void ShowMarkedQuestPopup(Core::Quests::QuestModel* quest);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription _status, _marked, _objective, _marks;
};

}  // namespace Tolvarin::Game::UI
