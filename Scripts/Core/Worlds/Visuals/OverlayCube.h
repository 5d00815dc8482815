// Base of the cubes drawn over one cell (the cracks, the highlight): shown and
// hidden through their renderer, hidden from the start.
#pragma once

#include "Engine/Core/Component.h"

namespace Engine { class MeshRenderer; }

namespace Tolvarin::Core::Worlds {

class OverlayCube : public Engine::Component {
public:
    // Editor-set; the renderer beside the component when not set.
    Engine::MeshRenderer* _renderer = nullptr;

    void Show();
    void Hide();
    bool IsShown() const;

protected:
    void Awake() override;
};

}  // namespace Tolvarin::Core::Worlds
