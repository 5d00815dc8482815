/*
 * Walks a parent's direct children from the back and passes each one's game object to
 * Engine::Destroy, sparing the parent.
 */
#include "Scripts/Core/Utils/SceneObjectExtensions.h"

#include "Engine/Core/GameObject.h"

namespace Tolvarin::Core::Utils {

void SceneObjectExtensions::DestroyChildrens(Engine::Transform& parent) {
    auto children = parent.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) Engine::Destroy((*it)->gameObject());
}

}  // namespace Tolvarin::Core::Utils
