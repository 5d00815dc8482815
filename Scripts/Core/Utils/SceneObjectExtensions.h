// Helpers on scene objects.
#pragma once

namespace Engine { class Transform; }

namespace Tolvarin::Core::Utils {

class SceneObjectExtensions {
public:
    // Destroys every child object, last child first, at the end of this frame.
    static void DestroyChildrens(Engine::Transform& parent);
};

}  // namespace Tolvarin::Core::Utils
