/*
 * Fills the status groups with pooled entries and keeps the selected one in step with the detail
 * and status panels. Show walks the groups in order, places matching quests through SpawnEntry,
 * hides leftover entries and picks a selection. A click travels from an entry's button through
 * OnSelectedEvent to SelectEntry, while the status panel's two buttons come back to the list as
 * handlers acting on that selection. A disabled entry reports a null selection, so Show selects
 * last, after hiding and collapsing. Disabling the list drops the entry subscriptions, which only
 * Show makes again.
 */
#include "Scripts/Game/UI/Quests/QuestListUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Scripts/Core/Quests/QuestData.h"
#include "Scripts/Core/Quests/QuestModel.h"
#include "Scripts/Game/Quests/GameQuestSystem.h"
#include "Scripts/Game/UI/Quests/QuestDetailUI.h"
#include "Scripts/Game/UI/UISound.h"

namespace Tolvarin::Game::UI {

using Core::Quests::QuestStatus;

// --- Entry

void QuestEntryUI::Init(Core::Quests::QuestModel* quest, bool isMarked) {
    Quest = quest;
    // Mark comes before UpdateStatusView: for a marked quest that is Completed, the track icon is
    // first shown and then hidden.
    Mark(isMarked);
    if (_nameLabel) _nameLabel->SetText(quest ? quest->Data().Name() : std::string());
    UpdateStatusView();
    // Activated last, when quest, name and colours are already in place.
    gameObject()->SetActive(true);
}

void QuestEntryUI::Mark(bool isTracked) {
    IsTracked = isTracked;
    if (_trackIcon) _trackIcon->SetActive(isTracked);
}

void QuestEntryUI::UpdateStatusView() {
    if (!Quest) return;
    // Statuses other than Active and Completed keep the new look, Unknown included.
    glm::vec4 color = _newBackColor;
    Engine::SpritePtr sprite = _newQuestSprite;
    if (Quest->Status() == QuestStatus::Active) {
        color = _activeBackColor;
        sprite = _activeQuestSprite;
    } else if (Quest->Status() == QuestStatus::Completed) {
        color = _completedBackColor;
        sprite = _completedQuestSprite;
        // Only the icon goes; IsTracked keeps the value Mark gave it.
        if (_trackIcon) _trackIcon->SetActive(false);
    }
    if (_icon) {
        _icon->SetColor(color);
        _icon->SetSprite(sprite);
    }
    if (_nameLabel) _nameLabel->SetColor(color);
}

void QuestEntryUI::SetSelected(bool selected) {
    if (_buttonImage) _buttonImage->SetColor(selected ? _selectedColor : _notSelectedColor);
}

void QuestEntryUI::Hide() {
    // Cleared before the object goes inactive, so whatever runs from OnDisable finds an entry
    // without a quest.
    Quest = nullptr;
    if (_nameLabel) _nameLabel->SetText("");
    gameObject()->SetActive(false);
}

void QuestEntryUI::OnEnable() {
    if (_button)
        _clickListener = _button->onClick.AddListener([this] {
            UISound::Play(UISoundKind::ButtonClick);
            OnSelectedEvent.Invoke(this);
        });
}

void QuestEntryUI::OnDisable() {
    if (_button) _button->onClick.RemoveListener(_clickListener);
    OnSelectedEvent.Invoke(nullptr);
}

// --- Group

namespace Quests {

void QuestListGroupUI::Awake() {
    _expandState = _defaultExpand;
    if (_titleLabel) _titleLabel->SetText(_titleLocalized.GetLocalizedString());
}

void QuestListGroupUI::OnEnable() {
    if (_statusToggle) _toggleListener = _statusToggle->onValueChanged.AddListener([this](bool on) { HandleToggle(on); });
}

void QuestListGroupUI::OnDisable() {
    if (_statusToggle) _statusToggle->onValueChanged.RemoveListener(_toggleListener);
}

// Entries left over from an earlier list stay parented here, hidden: only shown ones count.
bool QuestListGroupUI::HasEntries() const {
    if (!ItemsParent) return false;
    // activeSelf looks at the entry alone, so a collapsed group, whose ItemsParent is off, still
    // counts its entries and is not taken for an empty one.
    for (Engine::Transform* child : ItemsParent->transform().children())
        if (child->gameObject()->activeSelf()) return true;
    return false;
}

void QuestListGroupUI::Apply() {
    // Expanded with entries shows the items, expanded without them shows the empty label, and
    // collapsed shows neither.
    const bool entries = HasEntries();
    if (ItemsParent) ItemsParent->gameObject()->SetActive(entries && _expandState);
    if (_emptyLabel) _emptyLabel->SetActive(!entries && _expandState);
}

void QuestListGroupUI::View() {
    // Set without notifying, since a change event would come back through HandleToggle and run
    // Apply a second time.
    if (_statusToggle) _statusToggle->SetIsOnWithoutNotify(_expandState);
    Apply();
}

void QuestListGroupUI::HandleToggle(bool expand) {
    _expandState = expand;
    Apply();
}

// For a group that holds an entry or is about to receive one. It does not ask HasEntries, because
// HandleStatusBtnClick calls this before the entry has moved in.
void QuestListGroupUI::ForceExpand() {
    _expandState = true;
    if (_statusToggle) _statusToggle->SetIsOnWithoutNotify(true);
    if (ItemsParent) ItemsParent->gameObject()->SetActive(true);
    if (_emptyLabel) _emptyLabel->SetActive(false);
}

}  // namespace Quests

// --- List

void QuestListUI::OnEnable() {
    if (!_questStatus) return;
    _statusClick = _questStatus->OnStatusBtnClick.Subscribe([this] { HandleStatusBtnClick(); });
    _trackClick = _questStatus->OnMarkBtnClick.Subscribe([this] { HandleTrackBtnClick(); });
}

void QuestListUI::OnDisable() {
    _statusClick.Reset();
    _trackClick.Reset();
    for (auto& selection : _entrySelections) selection.Reset();
}

void QuestListUI::OnDestroy() {
    for (QuestEntryUI* entry : _entries)
        if (entry) Engine::Destroy(entry->gameObject());
    _entries.clear();
    _entrySelections.clear();
}

bool QuestListUI::IsMarked(const QuestModel* quest) const { return _questSystem && _questSystem->IsMarked(quest); }

void QuestListUI::Show(const std::vector<QuestModel*>& quests, int selectedQuestId) {
    _selectedEntry = nullptr;
    int index = -1;
    QuestEntryUI* candidate = nullptr;
    for (Quests::QuestListGroupUI* group : _questGroups) {
        if (!group) continue;
        for (QuestModel* quest : quests) {
            if (!quest || quest->Status() != group->Status) continue;
            SpawnEntry(++index, quest, group->ItemsParent);
            if (index >= static_cast<int>(_entries.size())) continue;
            // The first quest placed is the fallback and a match replaces it; either one expands
            // its group. With Active quests 7 and 9, Unknown quest 12 and selectedQuestId 12,
            // quest 7 opens Active, then 12 opens Unknown and becomes the candidate.
            if (quest->Data().Id == selectedQuestId || !candidate) {
                group->ForceExpand();
                candidate = _entries[static_cast<std::size_t>(index)];
            }
        }
    }
    // With three quests placed, index is 2 and hiding starts at 3; with none it is still -1, so
    // hiding starts at 0.
    for (std::size_t i = static_cast<std::size_t>(index + 1); i < _entries.size(); ++i) _entries[i]->Hide();
    for (Quests::QuestListGroupUI* group : _questGroups)
        if (group) group->View();
    // Comes last because hiding entries or collapsing groups above can raise a null selection. A
    // null candidate, from an empty list, hides the detail.
    SelectEntry(candidate);
}

void QuestListUI::SpawnEntry(int entryIndex, QuestModel* quest, Engine::RectTransform* itemsParent) {
    const auto i = static_cast<std::size_t>(entryIndex);
    QuestEntryUI* entry = nullptr;
    if (i < _entries.size()) {
        entry = _entries[i];
        entry->transform().SetParent(itemsParent ? &itemsParent->transform() : nullptr, false);
        // A reused entry may already sit among this parent's children, so it moves to the end to
        // keep the order in which Show places quests.
        if (itemsParent) entry->transform().SetSiblingIndex(itemsParent->transform().childCount() - 1);
        entry->transform().SetLocalScale(glm::vec3(1.0f));
    } else {
        entry = _questEntryUiTemplate ? _questEntryUiTemplate(itemsParent) : nullptr;
        if (!entry) return;
        _entries.push_back(entry);
        _entrySelections.emplace_back();
    }
    entry->Init(quest, IsMarked(quest));
    // Slot i belongs to _entries[i]. It is filled at each use because OnDisable resets it.
    _entrySelections[i] = entry->OnSelectedEvent.Subscribe([this](QuestEntryUI* e) { SelectEntry(e); });
}

void QuestListUI::SetContentVisible(bool visible) {
    if (_questContent) _questContent->SetActive(visible);
}

void QuestListUI::SelectEntry(QuestEntryUI* entry) {
    SetContentVisible(entry != nullptr);
    // The old highlight goes before the new one is set, so selecting the same entry again leaves
    // it lit.
    if (_selectedEntry) _selectedEntry->SetSelected(false);
    _selectedEntry = entry;
    if (!entry || !entry->Quest) return;
    entry->SetSelected(true);
    if (_questViewUi) _questViewUi->View(*entry->Quest);
    if (_questStatus) _questStatus->ShowStatus(*entry, IsMarked(entry->Quest));
}

void QuestListUI::HandleStatusBtnClick() {
    if (!_selectedEntry || !_selectedEntry->Quest) {
        Engine::Log::Warning("No quest");
        return;
    }
    // Local copies, because the calls below may raise a null selection that empties _selectedEntry
    // while the move is still under way.
    QuestEntryUI* entry = _selectedEntry;
    QuestModel* quest = entry->Quest;
    if (_questSystem) _questSystem->InteractQuest(quest);
    if (_questStatus) _questStatus->ShowStatus(*entry, IsMarked(quest));
    entry->UpdateStatusView();
    for (Quests::QuestListGroupUI* group : _questGroups) {
        // The status is read after InteractQuest, so this finds the group for the status the quest
        // has now, which may be the group it was already in.
        if (!group || group->Status != quest->Status()) continue;
        group->ForceExpand();
        if (!group->ItemsParent) break;
        entry->transform().SetParent(&group->ItemsParent->transform(), false);
        entry->transform().SetLocalScale(glm::vec3(1.0f));
        entry->transform().SetSiblingIndex(group->ItemsParent->transform().childCount() - 1);
        break;
    }
    // The group it left may now be empty.
    for (Quests::QuestListGroupUI* group : _questGroups)
        if (group && group->Status != quest->Status()) group->View();
    if (_questViewUi) _questViewUi->View(*quest);
}

void QuestListUI::HandleTrackBtnClick() {
    if (!_selectedEntry || !_selectedEntry->Quest) {
        Engine::Log::Warning("No quest");
        return;
    }
    for (QuestEntryUI* e : _entries) {
        if (e->IsTracked) {
            e->Mark(false);
            break;
        }
    }
    // MarkQuest's result decides what the status panel shows; without a quest system it is false.
    const bool isMarked = _questSystem && _questSystem->MarkQuest(_selectedEntry->Quest);
    if (_questStatus) _questStatus->ShowStatus(*_selectedEntry, isMarked);
}

}  // namespace Tolvarin::Game::UI
