// Headless input for tests: the input system stepped by the fixture's runtime
// and raw device events injected as a player or a script would send them.
#pragma once

#include <string>

#include "Engine/Input/InputSystem.h"
#include "Engine/Input/RawInput.h"
#include "Support/RuntimeFixture.h"

namespace TestSupport {

class InputFixture : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Engine::InputSystem::Get().Reset();
        inputSub = Engine::InputSystem::Get().AttachTo(*runtime);
    }
    void TearDown() override {
        inputSub.Reset();
        RuntimeFixture::TearDown();
        Engine::InputSystem::Get().Reset();
    }

    static void Send(Engine::InputEventType type, std::string control = {}, float x = 0, float y = 0) {
        Engine::InputEvent e;
        e.type = type;
        e.control = std::move(control);
        e.x = x;
        e.y = y;
        e.dx = x;
        e.dy = y;
        Engine::RawInput::Get().Apply(e);
    }
    static void KeyDown(const std::string& key) { Send(Engine::InputEventType::KeyDown, key); }
    static void KeyUp(const std::string& key) { Send(Engine::InputEventType::KeyUp, key); }
    static void PadDown(const std::string& button) { Send(Engine::InputEventType::PadButtonDown, button); }
    static void PadUp(const std::string& button) { Send(Engine::InputEventType::PadButtonUp, button); }
    static void PadAxis(const std::string& axis, float v) { Send(Engine::InputEventType::PadAxis, axis, v); }
    static void MouseMove(float dx, float dy) { Send(Engine::InputEventType::MouseMove, {}, dx, dy); }
    // Press, hold for the given frames, release; returns after the release frame.
    void Tap(const std::string& key, int heldFrames = 1) {
        KeyDown(key);
        Frames(heldFrames);
        KeyUp(key);
        Frames(1);
    }

    Engine::Subscription inputSub;
};

}  // namespace TestSupport
