/*
 * Finds its renderer on waking unless one was set, and switches it on and off; without a renderer,
 * Show and Hide do nothing and IsShown is false.
 */
#include "Scripts/Core/Worlds/Visuals/OverlayCube.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/MeshRenderer.h"

namespace Tolvarin::Core::Worlds {

void OverlayCube::Awake() {
    if (!_renderer) _renderer = GetComponent<Engine::MeshRenderer>();
    Hide();
}

void OverlayCube::Show() {
    if (_renderer) _renderer->SetEnabled(true);
}

void OverlayCube::Hide() {
    if (_renderer) _renderer->SetEnabled(false);
}

bool OverlayCube::IsShown() const { return _renderer && _renderer->enabled(); }

}  // namespace Tolvarin::Core::Worlds
