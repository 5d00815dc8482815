// Alpha, interactability and pointer blocking for a whole subtree of the UI. Groups
// multiply down the tree unless one ignores its parents.
#pragma once

#include "Engine/Core/Component.h"

namespace Engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float a) { _alpha = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a); }
    bool interactable() const { return _interactable; }
    void SetInteractable(bool v) { _interactable = v; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { _blocksRaycasts = v; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { _ignoreParentGroups = v; }

    // The combined effect of the enabled groups on an object and its parents.
    static float AlphaOf(const GameObject* go);
    static bool InteractableOf(const GameObject* go);
    static bool BlocksRaycastsOf(const GameObject* go);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Engine
