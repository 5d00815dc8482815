// The detail view of a creative slot: its name and biome, play, and delete behind
// a confirmation.
#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tolvarin::Core::Worlds::Data { struct WorldBiomeData; }

namespace Tolvarin::Game::MainMenu {

class SaveSlotViewUI : public Engine::Component {
public:
    // The widgets are wired from outside; each is checked for null before use, so a view without
    // one of them still works.
    Engine::Text* _nameLabel = nullptr;
    Engine::Text* _biomeLabel = nullptr;
    Engine::Image* _backImage = nullptr;
    Engine::Button* _closeButton = nullptr;
    Engine::Button* _playButton = nullptr;
    Engine::GameObject* _deletePanel = nullptr;
    Engine::Button* _deleteButton = nullptr;
    Engine::Button* _yesDeleteButton = nullptr;
    Engine::Button* _noDeleteButton = nullptr;

    // Carries no slot, so the listener has to remember which world it passed to Show.
    Engine::Event<> OnPlayWorldEvent;
    // Raised only by the yes button of the confirmation, never by the first delete button; it
    // carries no slot either.
    Engine::Event<> OnDeleteWorldEvent;

    void Show(const std::string& worldName, const Core::Worlds::Data::WorldBiomeData& biomeData);
    void Hide();
    bool IsShown() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Held only while the component is enabled.
    Engine::Subscription _close, _play, _delete, _yes, _no;
};

}  // namespace Tolvarin::Game::MainMenu
