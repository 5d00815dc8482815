// The journal's list: known quests in collapsible groups by status, one entry each,
// the selected entry's detail beside them. The character screen shows its quests in
// the same list.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Localization/LocalizedString.h"
#include "Engine/UI/Sprite.h"
#include "Scripts/Core/Quests/QuestEnums.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace Engine
namespace Tolvarin::Core::Quests { class QuestModel; }
namespace Tolvarin::Game::Quests { class GameQuestSystem; }

namespace Tolvarin::Game::UI {

class QuestStatusUI;
class QuestViewUI;

// One reusable row. Init binds it to a quest and Hide frees it again; the listener on its button
// is held only between OnEnable and OnDisable.
class QuestEntryUI : public Engine::Component {
public:
    // With the entry, or with nothing when the entry goes away.
    Engine::Event<QuestEntryUI*> OnSelectedEvent;
    Engine::Button* _button = nullptr;
    Engine::Image* _buttonImage = nullptr;
    Engine::Text* _nameLabel = nullptr;
    // These tint _buttonImage to show selection; the status colours further down tint the icon and
    // the name instead.
    glm::vec4 _selectedColor{1.0f}, _notSelectedColor{1.0f};
    Engine::Image* _icon = nullptr;
    Engine::GameObject* _trackIcon = nullptr;
    Engine::SpritePtr _newQuestSprite, _activeQuestSprite, _completedQuestSprite;
    glm::vec4 _newBackColor{1.0f}, _activeBackColor{1.0f}, _completedBackColor{1.0f};

    // Not owned. Null while the entry is hidden or not yet initialised.
    Core::Quests::QuestModel* Quest = nullptr;
    bool IsTracked = false;

    void Init(Core::Quests::QuestModel* quest, bool isMarked);
    void Mark(bool isTracked);
    void UpdateStatusView();
    void SetSelected(bool selected);
    void Hide();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Handle returned by AddListener in OnEnable; OnDisable needs it to remove that same listener.
    int _clickListener = 0;
};

namespace Quests {

class QuestListGroupUI : public Engine::Component {
public:
    // Show lists a quest here when its status equals this value, so two groups with the same
    // Status would both list it.
    Core::Quests::QuestStatus Status = Core::Quests::QuestStatus::Unknown;
    Engine::RectTransform* ItemsParent = nullptr;
    Engine::Toggle* _statusToggle = nullptr;
    Engine::Text* _titleLabel = nullptr;
    Engine::GameObject* _emptyLabel = nullptr;
    Engine::LocalizedString _titleLocalized;
    // Copied to _expandState in Awake; the toggle and ForceExpand change the state from there.
    bool _defaultExpand = true;

    void View();
    void HandleToggle(bool expand);
    void ForceExpand();
    bool IsExpanded() const { return _expandState; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool HasEntries() const;
    void Apply();
    bool _expandState = true;
    int _toggleListener = 0;
};

}  // namespace Quests

// Owns a pool of entries that grows as longer lists are shown. Quests, groups and panels are only
// pointed to.
class QuestListUI : public Engine::Component {
public:
    using QuestModel = Core::Quests::QuestModel;

    Engine::RectTransform* _questList = nullptr;
    // Makes an entry under the given parent. Called when the pool has none left for an index; the
    // list then owns the result and destroys it in OnDestroy.
    std::function<QuestEntryUI*(Engine::RectTransform* parent)> _questEntryUiTemplate;
    // Order matters: Show fills the groups in this sequence, and the first quest it places is the
    // fallback selection.
    std::vector<Quests::QuestListGroupUI*> _questGroups;
    Engine::GameObject* _questContent = nullptr;
    QuestViewUI* _questViewUi = nullptr;
    QuestStatusUI* _questStatus = nullptr;
    Game::Quests::GameQuestSystem* _questSystem = nullptr;

    void Init(Game::Quests::GameQuestSystem* questSystem) { _questSystem = questSystem; }
    // Replaces the whole list. An id that matches no listed quest selects the first one placed.
    void Show(const std::vector<QuestModel*>& quests, int selectedQuestId);
    void SelectEntry(QuestEntryUI* entry);
    void SetContentVisible(bool visible);
    void HandleStatusBtnClick();
    void HandleTrackBtnClick();

    QuestEntryUI* SelectedEntry() const { return _selectedEntry; }
    const std::vector<QuestEntryUI*>& Entries() const { return _entries; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SpawnEntry(int entryIndex, QuestModel* quest, Engine::RectTransform* itemsParent);
    bool IsMarked(const QuestModel* quest) const;

    // One of _entries, or null when nothing is selected.
    QuestEntryUI* _selectedEntry = nullptr;
    // Does not shrink before OnDestroy; entries beyond the current list stay hidden with a null
    // Quest.
    std::vector<QuestEntryUI*> _entries;
    std::vector<Engine::Subscription> _entrySelections;  // one per entry
    Engine::Subscription _statusClick, _trackClick;
};

}  // namespace Tolvarin::Game::UI
