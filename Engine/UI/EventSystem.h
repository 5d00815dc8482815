// The one event system: mouse, touch and gamepad (and keyboard) input turned into UI
// events. Pointers hover, press, click, drag and drop on the front-most graphic of the
// open canvases; the gamepad and arrow keys move the selection between selectables,
// submit and cancel. Input arrives from RawInput (queued in order, processed at the
// start of each frame) or straight through the pointer methods (tests, the driver).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/UI/EventHandlers.h"

namespace Engine {

class EventSystem : public Component {
public:
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return _selected.Get(); }
    void SetSelectedGameObject(GameObject* go);
    GameObject* firstSelectedGameObject() const { return _firstSelected.Get(); }
    void SetFirstSelectedGameObject(GameObject* go) { _firstSelected = Ref<GameObject>(go); }

    // True while the pointer is over a graphic of an open canvas: the world should
    // then ignore the click. Without an id: the mouse or any touch.
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;
    // What a press at this point would hit now.
    static bool IsScreenPointOverUI(glm::vec2 screenPoint);

    int pixelDragThreshold() const { return _dragThreshold; }
    void SetPixelDragThreshold(int px) { _dragThreshold = px; }
    bool sendNavigationEvents() const { return _sendNavigation; }
    void SetSendNavigationEvents(bool v) { _sendNavigation = v; }

    // Direct pointer input (screen pixels, origin bottom-left).
    void PointerMove(int pointerId, glm::vec2 position);
    void PointerDown(int pointerId, glm::vec2 position);
    void PointerUp(int pointerId, glm::vec2 position);
    void Scroll(glm::vec2 position, glm::vec2 delta);
    // Navigation and keyboard input for the selection.
    void Navigate(MoveDirection direction);
    void Submit();
    void Cancel();
    void Key(const std::string& key);
    void Text(const std::string& utf8);

    const PointerEventData* pointer(int pointerId) const;

    // Runs the queued raw input (the UI system calls this at the start of each frame).
    void Process();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    PointerEventData& Data(int pointerId);
    void Hover(PointerEventData& d, GameObject* over);
    void ProcessDrag(PointerEventData& d);
    void DeselectIfChanged(GameObject* pressed);
    void OnRawEvent(const InputEvent& e);
    void NavigateFromPad(const InputEvent& e);

    std::map<int, PointerEventData> _pointers;
    Ref<GameObject> _selected;
    Ref<GameObject> _firstSelected;
    int _dragThreshold = 10;
    bool _sendNavigation = true;
    std::vector<InputEvent> _queue;
    std::vector<std::string> _textQueue;
    Subscription _rawSub;
    Subscription _textSub;
    bool _mouseMoved = false;
    glm::vec2 _mousePosition{0.0f};
    glm::vec2 _stick{0.0f};
};

}  // namespace Engine
