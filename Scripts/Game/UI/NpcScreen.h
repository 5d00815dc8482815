// The character screen, opened by talking to an island character: their portrait, name,
// role, age and story, and the quests they offer in the journal's list. Pauses the game.
#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Localization/LocalizedString.h"

namespace Engine {
class DataAsset;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tolvarin::Core::GameEvents { class AllGameEventsData; }
namespace Tolvarin::Core::Quests::Targets { struct CharacterInfo; }
namespace Tolvarin::Game::Quests { class GameQuestSystem; }

namespace Tolvarin::Game::UI {

class QuestListUI;

class NpcScreen : public Engine::Component {
public:
    Engine::GameObject* _content = nullptr;
    Engine::Text* _npcName = nullptr;
    Engine::Text* _npcRole = nullptr;
    Engine::Text* _description = nullptr;
    Engine::Image* _portrait = nullptr;
    Engine::LocalizedString _nameHeaderLocalized{"Quests", "npc.name"};
    Engine::LocalizedString _ageHeaderLocalized{"Quests", "npc.age"};
    Engine::LocalizedString _backStoryHeaderLocalized{"Quests", "npc.story"};
    Engine::LocalizedString _roleHeaderLocalized{"Quests", "npc.role"};
    QuestListUI* _questListUI = nullptr;
    Game::Quests::GameQuestSystem* _questSystem = nullptr;
    Core::GameEvents::AllGameEventsData* _events = nullptr;

    void Init(Game::Quests::GameQuestSystem* questSystem);
    // npc: the character's asset.
    void Show(const Engine::DataAsset* npc);
    void Hide();
    bool IsOpen() const;
    std::string FormatDescription(const Core::Quests::Targets::CharacterInfo& npc) const;
    const Engine::DataAsset* Shown() const { return _shown; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::string _ageHeader, _roleHeader, _backStoryHeader;
    const Engine::DataAsset* _shown = nullptr;
    std::string _shownName;
    // A quest moved while the screen was open (a talk to this character can finish one):
    // the list is built again on the next frame, not inside the handler that moved it.
    bool _relist = false;
    Engine::Subscription _stateReport, _statusChanged;
};

}  // namespace Tolvarin::Game::UI
