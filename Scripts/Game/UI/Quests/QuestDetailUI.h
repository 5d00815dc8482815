// The journal's detail panel: the selected quest's description, objective rows and
// reward, and the take and track buttons.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tolvarin::Core::Quests {
class IQuestObjective;
class QuestModel;
struct QuestReward;
}  // namespace Tolvarin::Core::Quests

namespace Tolvarin::Game::UI {

class QuestEntryUI;

// The sprite of a path below Assets/, loaded once (null when it cannot be read).
Engine::SpritePtr QuestSprite(const std::string& path);

// One objective line. It is reused from quest to quest, so View sets every part it has from the
// new objective and switches the line on.
class ObjectiveItemUI : public Engine::Component {
public:
    Engine::Text* _nameLabel = nullptr;
    Engine::Image* _objectiveTypeIcon = nullptr;
    Engine::Image* _itemIcon = nullptr;
    Engine::GameObject* _countHolder = nullptr;
    Engine::Text* _countLabel = nullptr;
    // Optional; takes the place of the type icon once the objective is done.
    Engine::SpritePtr _checkIcon;

    void View(const Core::Quests::IQuestObjective& objective);
    void Hide();
};

// One reward line: an icon and an amount.
class QuestRewardItemUI : public Engine::Component {
public:
    Engine::Image* _icon = nullptr;
    Engine::Text* _label = nullptr;

    void View(Engine::SpritePtr icon, const std::string& text);
    void Hide();
};

// The reward block: coins and keys show from an amount of 1 up, and items fill their lines in
// order.
class QuestRewardUI : public Engine::Component {
public:
    QuestRewardItemUI* _coinRewardUi = nullptr;
    QuestRewardItemUI* _keyRewardUi = nullptr;
    // These lines must exist beforehand, since View makes none; null entries are skipped.
    std::vector<QuestRewardItemUI*> _rewardUiItems;
    Engine::SpritePtr _coinSprite, _keySprite;

    void View(const Core::Quests::QuestReward& reward);
    void Hide();
};

// Shows a quest's description, objectives and reward, keeping its rows for the next quest.
class QuestViewUI : public Engine::Component {
public:
    Engine::Text* _description = nullptr;
    QuestRewardUI* _rewardUi = nullptr;
    Engine::RectTransform* _objectivesParent = nullptr;
    // Makes one row under the given parent. It may be unset or return null; View then stops adding
    // rows.
    std::function<ObjectiveItemUI*(Engine::RectTransform* parent)> _objectiveItemUiTemplate;

    void View(const Core::Quests::QuestModel& quest);
    // Includes rows hidden since a longer quest, so its size can exceed the current number of
    // objectives.
    const std::vector<ObjectiveItemUI*>& Rows() const { return _uiItems; }

private:
    // Row i shows objective i; the list only grows.
    std::vector<ObjectiveItemUI*> _uiItems;
};

// The take and track buttons. Clicks are only passed on as events, so whoever handles them must
// call ShowStatus or ShowMarker for the panel to show the result.
class QuestStatusUI : public Engine::Component {
public:
    Engine::Event<> OnStatusBtnClick;
    Engine::Event<> OnMarkBtnClick;
    Engine::Button* _trackBtn = nullptr;
    Engine::Image* _trackBtnIcon = nullptr;
    Engine::Text* _trackLabel = nullptr;
    Engine::Button* _statusBtn = nullptr;
    Engine::Image* _statusBtnImage = nullptr;
    Engine::Text* _statusLabel = nullptr;
    glm::vec4 _enabledTextColor{1.0f};
    glm::vec4 _disabledTextColor{0.6f, 0.6f, 0.6f, 1.0f};

    void ShowStatus(QuestEntryUI& entry, bool isMarked);
    // Refreshes the tracking part alone; ShowStatus ends with this call, so one of the two is
    // enough.
    void ShowMarker(QuestEntryUI& entry, bool isMarked);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Listener ids from OnEnable, needed by OnDisable to remove them.
    int _statusListener = 0, _trackListener = 0;
};

}  // namespace Tolvarin::Game::UI
