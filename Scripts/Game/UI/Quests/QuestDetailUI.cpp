/*
 * Draws one quest in parts: the description with its objective rows, the reward lines, and the
 * take and track buttons. QuestViewUI gives each objective a reusable row and passes the reward to
 * QuestRewardUI, which fills a fixed set of lines. QuestStatusUI shows the state it is given and
 * raises click events, without changing the quest itself. Rows and lines with nothing to show are
 * hidden, not destroyed, and sprites named by a path come from one shared cache.
 */
#include "Scripts/Game/UI/Quests/QuestDetailUI.h"

#include <map>

#include "Engine/Core/GameObject.h"
#include "Engine/Localization/LocalizedString.h"
#include "Engine/Platform/Files.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Modules/Inventory/UI/ItemIcons.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Quests/QuestData.h"
#include "Scripts/Core/Quests/QuestModel.h"
#include "Scripts/Core/Quests/QuestObjectiveTypeData.h"
#include "Scripts/Game/UI/Quests/QuestListUI.h"

namespace Tolvarin::Game::UI {

using Core::Quests::QuestStatus;

Engine::SpritePtr QuestSprite(const std::string& path) {
    // The result of a load is kept even when it is null, so a file that cannot be read is not
    // tried again at each view. Entries stay until the program ends, so a picture changed on disk
    // in the meantime is not picked up.
    static std::map<std::string, Engine::SpritePtr> cache;
    if (path.empty()) return nullptr;
    auto it = cache.find(path);
    if (it == cache.end()) it = cache.emplace(path, Engine::LoadSprite(Engine::Paths::AssetsPath() + "/" + path)).first;
    return it->second;
}

void ObjectiveItemUI::View(const Core::Quests::IQuestObjective& objective) {
    const bool done = objective.IsCompleted();
    if (_nameLabel) _nameLabel->SetText(done ? "<s>" + objective.Name() + "</s>" : objective.Name());
    if (_objectiveTypeIcon) {
        Engine::SpritePtr typeIcon = objective.Type() ? QuestSprite(objective.Type()->Icon) : nullptr;
        // Without a check icon a finished objective keeps its type icon, and only the
        // struck-through name marks it as done.
        _objectiveTypeIcon->SetSprite(done && _checkIcon ? _checkIcon : typeIcon);
    }
    if (_itemIcon) {
        Engine::SpritePtr icon = QuestSprite(objective.Icon());
        _itemIcon->SetSprite(icon);
        _itemIcon->gameObject()->SetActive(icon != nullptr);
    }
    const std::string& count = objective.CountRequirement();
    // A count made only of spaces or tabs hides the holder just as an empty one does.
    const bool hasCount = count.find_first_not_of(" \t") != std::string::npos;
    if (_countLabel) _countLabel->SetText(count);
    if (_countHolder) _countHolder->SetActive(hasCount);
    // A reused row may have been hidden for an earlier, shorter quest.
    gameObject()->SetActive(true);
}

void ObjectiveItemUI::Hide() { gameObject()->SetActive(false); }

void QuestRewardItemUI::View(Engine::SpritePtr icon, const std::string& text) {
    if (_icon) _icon->SetSprite(std::move(icon));
    if (_label) _label->SetText(text);
    gameObject()->SetActive(true);
}

void QuestRewardItemUI::Hide() { gameObject()->SetActive(false); }

void QuestRewardUI::View(const Core::Quests::QuestReward& reward) {
    gameObject()->SetActive(true);
    if (_coinRewardUi) {
        // An amount of 0 hides the line, so a quest without coins does not show "0".
        if (reward.Coins >= 1) _coinRewardUi->View(_coinSprite, std::to_string(reward.Coins));
        else _coinRewardUi->Hide();
    }
    if (_keyRewardUi) {
        if (reward.Keys >= 1) _keyRewardUi->View(_keySprite, std::to_string(reward.Keys));
        else _keyRewardUi->Hide();
    }
    for (std::size_t i = 0; i < _rewardUiItems.size(); ++i) {
        if (!_rewardUiItems[i]) continue;
        // Line i shows item i: with three lines and two items the third line is hidden. An empty
        // item hides its own line, and the later items do not move up.
        if (i < reward.Items.size() && !reward.Items[i].IsEmpty()) {
            const auto& item = reward.Items[i];
            // A quantity of 3 puts "  x3" after the item's description.
            _rewardUiItems[i]->View(DudeInventory::ItemIcon(item.Item),
                                    item.Item->Description() + "  x" + std::to_string(item.Quantity));
        } else {
            _rewardUiItems[i]->Hide();
        }
    }
}

void QuestRewardUI::Hide() { gameObject()->SetActive(false); }

void QuestViewUI::View(const Core::Quests::QuestModel& quest) {
    if (_description) {
        _description->SetAlignment(Engine::TextAnchor::UpperLeft);
        _description->SetText(quest.Data().Description());
    }
    const auto& objectives = quest.Objectives();
    for (std::size_t i = 0; i < objectives.size(); ++i) {
        // Rows are made only when a quest needs more than there are: after a quest with two
        // objectives, one with four adds two rows, and a later one with a single objective hides
        // three.
        if (i >= _uiItems.size()) {
            ObjectiveItemUI* row = _objectiveItemUiTemplate ? _objectiveItemUiTemplate(_objectivesParent) : nullptr;
            // With no template, or when it returns no row, the remaining objectives are left out;
            // a null row must not enter the list, as the loops here use its entries unchecked.
            if (!row) break;
            _uiItems.push_back(row);
        }
        _uiItems[i]->View(*objectives[i]);
    }
    // After an early break there are fewer rows than objectives, so this loop has nothing to hide.
    for (std::size_t i = objectives.size(); i < _uiItems.size(); ++i) _uiItems[i]->Hide();
    if (_rewardUi) _rewardUi->View(quest.Data().Reward);
}

void QuestStatusUI::OnEnable() {
    // The ids are kept so that OnDisable can remove exactly these listeners; otherwise each new
    // enable would add another and one click would raise the event several times.
    if (_statusBtn) _statusListener = _statusBtn->onClick.AddListener([this] { OnStatusBtnClick.Invoke(); });
    if (_trackBtn) _trackListener = _trackBtn->onClick.AddListener([this] { OnMarkBtnClick.Invoke(); });
}

void QuestStatusUI::OnDisable() {
    if (_statusBtn) _statusBtn->onClick.RemoveListener(_statusListener);
    if (_trackBtn) _trackBtn->onClick.RemoveListener(_trackListener);
}

void QuestStatusUI::ShowStatus(QuestEntryUI& entry, bool isMarked) {
    const QuestStatus status = entry.Quest ? entry.Quest->Status() : static_cast<QuestStatus>(-1);
    const char* key = status == QuestStatus::Unknown ? "status.take"
                      : status == QuestStatus::Active  ? "status.active"
                      : status == QuestStatus::Completed ? "status.completed"
                                                         : nullptr;
    // Only a quest whose status is Unknown can be taken; the label's colour, the button and its
    // image all follow this one flag.
    const bool canTake = status == QuestStatus::Unknown;
    if (_statusLabel) {
        // A status outside the three above has no key and gives an empty label.
        _statusLabel->SetText(key ? Engine::LocalizedString("Quests", key).GetLocalizedString() : std::string());
        _statusLabel->SetColor(canTake ? _enabledTextColor : _disabledTextColor);
    }
    if (_statusBtn) _statusBtn->SetInteractable(canTake);
    if (_statusBtnImage) _statusBtnImage->SetEnabled(canTake);
    ShowMarker(entry, isMarked);
}

void QuestStatusUI::ShowMarker(QuestEntryUI& entry, bool isMarked) {
    const bool active = entry.Quest && entry.Quest->Status() == QuestStatus::Active;
    // Tracking is offered for active quests only, so the button disappears for one that is not yet
    // taken or already completed.
    if (_trackBtn) _trackBtn->gameObject()->SetActive(active);
    if (_trackBtnIcon) _trackBtnIcon->SetEnabled(isMarked);
    if (_trackLabel)
        _trackLabel->SetText(Engine::LocalizedString("Quests", isMarked ? "button.untrack" : "button.track").GetLocalizedString());
    // The list entry gets the same mark, so the list and this panel agree.
    entry.Mark(isMarked);
}

}  // namespace Tolvarin::Game::UI
