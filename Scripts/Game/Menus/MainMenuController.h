// The controller of the main-menu scene: the menu's frame rate, time scale, music
// and cursor, and the menu's commands forwarded to the hub (continue, new game,
// play a creative slot) and to the creative world state (delete a slot).
#pragma once

#include "Engine/Core/Component.h"

namespace Engine { class AudioClip; }
namespace Tolvarin::Core::Persistence { class CreativeSlotSaveModel; }

namespace Tolvarin::Game::Menus {

class MainMenuController : public Engine::Component {
public:
    // Null: the music track's own clip.
    const Engine::AudioClip* _mainMenuMusicClip = nullptr;

    void ContinueGame();
    void NewGame();
    void PlayCreativeMode(const Core::Persistence::CreativeSlotSaveModel& saveSlot);
    void DeleteCreativeSave(const Core::Persistence::CreativeSlotSaveModel& saveSlot);

    // True once a command has started a scene load: later commands are ignored.
    bool IsLeaving() const { return _leaving; }

protected:
    void Awake() override;
    void Start() override;

private:
    bool Leave();
    bool _leaving = false;
};

}  // namespace Tolvarin::Game::Menus
