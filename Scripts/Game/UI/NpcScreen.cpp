/*
 * Fills the character panel and stops game time while it is up. Show takes the character's asset,
 * puts its description into the labels and hands its quests to the list; Hide lets time run again
 * and forgets the asset. A quest status change while the screen is open only sets _relist, and
 * Update then rebuilds the list from _shown. Until a quest system is set, the list is left as it
 * is.
 */
#include "Scripts/Game/UI/NpcScreen.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/StateReport.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Quests/QuestData.h"
#include "Scripts/Core/Quests/QuestModel.h"
#include "Scripts/Core/Quests/QuestTargets.h"
#include "Scripts/Game/Quests/GameQuestSystem.h"
#include "Scripts/Game/UI/Quests/QuestDetailUI.h"
#include "Scripts/Game/UI/Quests/QuestListUI.h"

namespace Tolvarin::Game::UI {

namespace {

std::string BoldHeader(const Engine::LocalizedString& header) { return "<b>" + header.GetLocalizedString() + ": </b>"; }

}  // namespace

void NpcScreen::Awake() {
    // Who the open screen shows and the quests it lists, for headless runs.
    _stateReport = Engine::StateReport::Add("characterScreen", [this] {
        nlohmann::json offered = nlohmann::json::array();
        // Entries without a quest or with an inactive object are left out, so the report holds
        // only the rows that are switched on.
        if (IsOpen() && _questListUI)
            for (const QuestEntryUI* entry : _questListUI->Entries())
                if (entry->Quest && entry->gameObject()->activeSelf()) offered.push_back(entry->Quest->Data().Id);
        return nlohmann::json{{"open", IsOpen()}, {"character", IsOpen() ? _shownName : std::string()}, {"quests", offered}};
    });
}

void NpcScreen::Start() {
    if (_events && _events->QuestStatusChangedEvent)
        _statusChanged = _events->QuestStatusChangedEvent->Subscribe(this, [this](Core::Quests::QuestModel* const&) { _relist = IsOpen(); });
    _ageHeader = BoldHeader(_ageHeaderLocalized);
    // The role line gets a header too, so the three lines read alike.
    _roleHeader = BoldHeader(_roleHeaderLocalized);
    _backStoryHeader = BoldHeader(_backStoryHeaderLocalized);
}

void NpcScreen::Init(Game::Quests::GameQuestSystem* questSystem) {
    _questSystem = questSystem;
    if (_questListUI) _questListUI->Init(questSystem);
}

bool NpcScreen::IsOpen() const { return _content && _content->activeSelf(); }

std::string NpcScreen::FormatDescription(const Core::Quests::Targets::CharacterInfo& npc) const {
    // The text can be asked for before Start has cached the headers, so an empty one is built on
    // the spot.
    const std::string ageHeader = _ageHeader.empty() ? BoldHeader(_ageHeaderLocalized) : _ageHeader;
    const std::string roleHeader = _roleHeader.empty() ? BoldHeader(_roleHeaderLocalized) : _roleHeader;
    const std::string storyHeader = _backStoryHeader.empty() ? BoldHeader(_backStoryHeaderLocalized) : _backStoryHeader;
    // With the headers "Age" and "Role", an age of 40 begins the text as "<b>Age: </b>40", and the
    // role follows on the next line.
    return ageHeader + std::to_string(npc.Age) + "\n" + roleHeader + npc.Role + "\n\n" + storyHeader + "\n" + npc.BackStory + "\n";
}

void NpcScreen::Update() {
    if (!_relist) return;
    // Cleared before the checks, so a request that cannot be served is dropped instead of being
    // tried again each frame.
    _relist = false;
    if (!IsOpen() || !_questListUI || !_questSystem) return;
    const QuestEntryUI* selected = _questListUI->SelectedEntry();
    // Read before Show rebuilds the list, so the player's selection carries over; 0 is passed when
    // nothing is selected.
    const int selectedId = selected && selected->Quest ? selected->Quest->Data().Id : 0;
    _questListUI->Show(_questSystem->FindNpcQuests(_shown), selectedId);
}

void NpcScreen::Show(const Engine::DataAsset* npc) {
    Engine::Time::SetTimeScale(0.0f);
    _shown = npc;
    Core::Quests::Targets::CharacterInfo info;
    Core::Quests::Targets::TryDescribeCharacter(npc, info);
    _shownName = info.Name;
    if (_npcName) _npcName->SetText(info.Name);
    if (_npcRole) _npcRole->SetText(info.Role);
    if (_description) _description->SetText(FormatDescription(info));
    if (_portrait) {
        Engine::SpritePtr portrait = QuestSprite(info.Icon);
        _portrait->SetSprite(portrait);
        // Without a sprite the whole portrait object is switched off, so no empty image is left on
        // the panel.
        _portrait->gameObject()->SetActive(portrait != nullptr);
    }
    // The list is filled afresh below, so a rebuild still waiting from before is no longer needed.
    _relist = false;
    if (_questListUI && _questSystem) _questListUI->Show(_questSystem->FindNpcQuests(npc), 0);
    if (_content) _content->SetActive(true);
}

void NpcScreen::Hide() {
    // Set before the open check, so Hide puts the time scale back to 1 even when the panel is
    // already closed.
    Engine::Time::SetTimeScale(1.0f);
    if (!IsOpen()) return;
    _content->SetActive(false);
    _shown = nullptr;
    // Reached only when an open panel was closed, so repeated Hide calls do not announce the
    // tracked quest again.
    if (_questSystem && _questSystem->TrackedQuest() && _events && _events->ShowMarkedQuestEvent)
        _events->ShowMarkedQuestEvent->Notify(_questSystem->TrackedQuest());
}

}  // namespace Tolvarin::Game::UI
