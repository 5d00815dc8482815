// One row of the creative slot browser: the world's name and when it was last
// played; a click selects it.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Core/Persistence/AllCreativeSlotsSaveModel.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Tolvarin::Game::MainMenu {

class SaveSlotItemUI : public Engine::Component {
public:
    Engine::Button* _selectButton = nullptr;
    Engine::Text* _nameLabel = nullptr;
    Engine::Text* _lastPlayedLabel = nullptr;

    Engine::Event<SaveSlotItemUI*> OnSelectEvent;
    Core::Persistence::CreativeSlotSaveModel SaveModel;

    void Init(const Core::Persistence::CreativeSlotSaveModel& saveSlot);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void WriteLabels();
    bool _hasSlot = false;
    Engine::Subscription _click;
};

}  // namespace Tolvarin::Game::MainMenu
