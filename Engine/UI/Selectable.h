// Base of the controls: interactable or not (also through canvas groups), a colour
// tint of its target graphic per state, and gamepad navigation to its neighbours
// (automatic by position, or explicit).
#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UIGeometry.h"

namespace Engine {

// Declares the shared base for controls with its states, colours and navigation settings. Pointer
// and selection events feed three flags, from which the current state and then the tint are
// derived. Settings are stored without immediate effect on screen; the per-frame update applies
// them.
class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// One tint per state, multiplied by colorMultiplier before it reaches the graphic.
struct ColorBlock {
    glm::vec4 normalColor{1.0f};
    glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // With a multiplier of 2 the default disabled alpha of 0.5 becomes 1.
    float colorMultiplier = 1.0f;
};

// Horizontal and Vertical search automatically but only along their own axis; None finds no
// neighbour.
enum class NavigationMode { None, Horizontal, Vertical, Automatic, Explicit };

struct Navigation {
    NavigationMode mode = NavigationMode::Automatic;
    // Read only in Explicit mode. An empty reference means there is no neighbour on that side.
    Ref<class Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    ~Selectable() override;

    bool interactable() const { return _interactable; }
    // Only stores the flag; the tint follows at the next ApplyTransition, and an existing
    // selection is not dropped.
    void SetInteractable(bool v) { _interactable = v; }
    // Interactable here and in every canvas group above.
    bool IsInteractable() const;

    Graphic* targetGraphic() const { return _target.Get(); }
    // Does not reset the previous graphic, which keeps the last tint it was given.
    void SetTargetGraphic(Graphic* g) { _target = Ref<Graphic>(g); }
    ColorBlock& colors() { return _colors; }
    Navigation& navigation() { return _navigation; }

    SelectionState currentState() const;
    bool isPointerInside() const { return _pointerInside; }
    bool isPointerDown() const { return _pointerDown; }
    bool hasSelection() const { return _hasSelection; }

    // Makes this the event system's selection.
    void Select();
    Selectable* FindSelectable(glm::vec2 direction) const;
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;

    // The live list of enabled controls. Enabling or disabling one changes it, so do not do that
    // while iterating over it.
    static const std::vector<Selectable*>& allSelectables();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnMove(AxisEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

protected:
    void ApplyTransition();

private:
    bool _interactable = true;
    Ref<Graphic> _target;
    ColorBlock _colors;
    Navigation _navigation;
    bool _pointerInside = false;
    bool _pointerDown = false;
    // Follows the event system's select and deselect events; Select() does not set it directly.
    bool _hasSelection = false;
};

}  // namespace Engine
