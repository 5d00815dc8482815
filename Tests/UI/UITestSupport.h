// A headless runtime with a 1280 x 720 screen, an event system and helpers to build
// small screens of widgets.
#pragma once

#include <string>

#include "Engine/Core/Time.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Engine/UI/UITestDriver.h"
#include "Support/RuntimeFixture.h"

namespace TestSupport {

// Every test starts from the same state, whatever an earlier one left in the engine's statics: the
// runtime comes up first, then the screen size, time scale and pointer id are set, and after that
// the two shared objects are created. A derived fixture that overrides SetUp must call this one
// before it uses events or canvas, which are null until then.
class UIFixture : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Engine::Screen::SetSize(1280, 720);
        Engine::Time::SetTimeScale(1.0f);
        // The id is static and outlives a fixture, so a value set by one test would carry over
        // into the next.
        Engine::UITestDriver::pointerId = -1;
        events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        canvas = MakeCanvas("Screen", 0);
    }
    void TearDown() override {
        // Tweens sit in a static manager, so they are ended while the runtime still exists.
        Engine::TweenManager::KillAll();
        Engine::Time::SetTimeScale(1.0f);
        Engine::Screen::SetSize(1280, 720);
        RuntimeFixture::TearDown();
    }

    Engine::Canvas* MakeCanvas(const std::string& name, int order) {
        auto* go = Engine::GameObject::Create(name);
        auto* c = go->AddComponent<Engine::Canvas>();
        c->SetSortingOrder(order);
        return c;
    }
    // Null stands for the fixture's own canvas, so one-canvas tests can call Root() bare.
    Engine::RectTransform* Root(Engine::Canvas* c = nullptr) { return (c ? c : canvas)->rectTransform(); }

    // A widget of a size at a position (anchored at the parent's centre).
    Engine::RectTransform* Box(const std::string& name, Engine::RectTransform* parent, glm::vec2 pos, glm::vec2 size) {
        auto* rt = Engine::CreateUIObject(name, parent);
        rt->SetAnchoredPosition(pos);
        rt->SetSizeDelta(size);
        return rt;
    }
    Engine::Image* Panel(const std::string& name, Engine::RectTransform* parent, glm::vec2 pos, glm::vec2 size) {
        return Box(name, parent, pos, size)->gameObject()->AddComponent<Engine::Image>();
    }
    // The listener keeps the pointer, so the counter must outlive the button; with null no
    // listener is added.
    Engine::Button* MakeButton(const std::string& name, Engine::RectTransform* parent, glm::vec2 pos, glm::vec2 size, int* clicks) {
        auto* img = Panel(name, parent, pos, size);
        auto* b = img->gameObject()->AddComponent<Engine::Button>();
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    // Screen position of a point relative to the screen centre.
    static glm::vec2 Center(glm::vec2 offset = glm::vec2(0.0f)) { return glm::vec2(640.0f, 360.0f) + offset; }
    // Updates the layout at once, without stepping a frame.
    void Layout() { Engine::UISystem::UpdateLayout(); }

    Engine::EventSystem* events = nullptr;
    Engine::Canvas* canvas = nullptr;
};

}  // namespace TestSupport
