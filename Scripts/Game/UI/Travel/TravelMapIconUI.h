// One island on the travel map: its drawing when discovered (a button that selects
// it, enlarged and tinted while selected, dead on the current island), a veiled
// drawing when the boat cannot reach it yet, the boat mark on the current island and
// the island's name bent along a curve.
#pragma once

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Core/Persistence/SaveEnums.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
namespace Tolvarin::Core::Worlds::Data { class IslandData; }

namespace Tolvarin::Game {

namespace UI { class WarpTextExample; }

class TravelMapIconUI : public Engine::Component {
public:
    Engine::Event<TravelMapIconUI*> OnDiscoveredClicked;
    Engine::Event<TravelMapIconUI*> OnUndiscoveredClicked;
    const Core::Worlds::Data::IslandData* IslandData = nullptr;

    // Editor-set.
    Engine::Button* _discoveredButton = nullptr;
    Engine::Button* _undiscoveredButton = nullptr;
    Engine::Image* _discoveredImage = nullptr;
    Engine::Image* _undiscoveredImage = nullptr;
    Engine::Image* _boatIcon = nullptr;
    Engine::Text* _text = nullptr;
    glm::vec4 _selectedColor{1.0f, 0.86f, 0.45f, 1.0f};
    float _selectedScale = 1.2f;
    UI::WarpTextExample* _warpEffect = nullptr;

    // Keeps the island and puts the icon at its place on the map.
    void Init(const Core::Worlds::Data::IslandData* island);
    void UpdateVisual(bool isSelected, bool isCurrent, Core::Worlds::IslandDiscoveryType discoveryType);
    // Both drawings from the island's map data.
    void UpdateSprite();

    bool IsDiscoveredShown() const;
    bool IsSelectedShown() const { return _selectedShown; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int _discoveredListener = 0, _undiscoveredListener = 0;
    bool _selectedShown = false;
};

}  // namespace Tolvarin::Game
