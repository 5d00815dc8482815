// Drives the UI in tests without rendering: finds widgets by object name on the open
// canvases and clicks, drags and types on them through the event system, exactly as
// a pointer at the widget's centre would.
#pragma once

#include <string>

#include <glm/glm.hpp>

namespace Engine {

class GameObject;
class EventSystem;

class UITestDriver {
public:
    // The first active object of that name under an open canvas (draw order), or null.
    // "Parent/Child" names a child of that name below a parent of that name.
    static GameObject* Find(const std::string& name);
    // Centre of the object's rectangle in screen pixels.
    static bool ScreenCenter(const std::string& name, glm::vec2& out);

    // Each returns false (and logs) when the widget is missing or something else is
    // in front of it at its centre.
    static bool Click(const std::string& name);
    static bool Drag(const std::string& from, const std::string& to, int steps = 5);
    static bool DragBy(const std::string& name, glm::vec2 delta, int steps = 5);
    // Clicks the field, types the text, and presses Enter when submit is set.
    static bool Type(const std::string& name, const std::string& text, bool submit = true);
    static void Key(const std::string& key);
    static bool Hovered(const std::string& name);

    // The event system in use (one is made when the scene has none).
    static EventSystem& Events();
    static int pointerId;  // -1 the mouse; set a finger id to drive as touch
};

}  // namespace Engine
