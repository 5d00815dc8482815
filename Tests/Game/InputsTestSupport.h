// A world scene's input as the game wires it: the hub with its input service,
// the router initialised with a stand-in avatar, and fake on-screen control sets.
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Input/InputTestSupport.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Inputs/GameDudeInput.h"
#include "Scripts/Game/Inputs/GameInputScreen.h"
#include "Scripts/Game/Inputs/GameInputSystem.h"
#include "Scripts/Game/Inputs/GameInputUtil.h"
#include "Scripts/Game/Inputs/GameStateSystem.h"

namespace TestSupport {

class FakeAvatar final : public Tolvarin::Core::Players::IDudeInputHolder {
public:
    void SetInput(Tolvarin::Core::Players::IDudeInput* in) override { input = in; }
    Tolvarin::Core::Players::IDudeInput* input = nullptr;
};

class FakeInputUI final : public Tolvarin::Player::Inputs::IInputUI {
public:
    explicit FakeInputUI(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    // The entry is the set's name plus a suffix: Enable(true) on the set named "touch" logs
    // "touch.on".
    void Enable(bool on) override { _log.push_back(_name + (on ? ".on" : ".off")); }
    void View(bool on) override { _log.push_back(_name + (on ? ".view" : ".hide")); }
    void ToggleFlyScheme(bool flying, bool) override { _log.push_back(_name + (flying ? ".fly" : ".walk")); }
    void ToggleSwimScheme(bool swimming, bool) override { _log.push_back(_name + (swimming ? ".swim" : ".dry")); }
    // Writes delta even when it returns false, so a caller ignoring the result reads lookZone.
    bool TryGetLookZoneValue(glm::vec2& delta) const override {
        delta = lookZone;
        return hasLookZone;
    }
    bool hasLookZone = false;
    glm::vec2 lookZone{0.0f};

private:
    std::vector<std::string>& _log;
    std::string _name;
};

class FakePlatform final : public Tolvarin::Game::IInputPlatformQuery {
public:
    bool HasKeyboard() const override { return keyboard; }
    bool HasSystemFeature(const std::string&) const override { return false; }
    bool keyboard = true;
};

class WorldInputFixture : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        // Installed before the hub, screen and router exist, so a platform query made while they
        // start reaches the fake.
        Tolvarin::Game::GameInputUtil::SetPlatform(&platform);
        Tolvarin::Game::GameHub::CreateHubObject(nullptr, [](Engine::GameObject& hub) {
            hub.AddComponent<Tolvarin::Game::GameInputSystem>();
        });
        auto* screenObject = Engine::GameObject::Create("InputScreen");
        screen = screenObject->AddComponent<Tolvarin::Game::GameInputScreen>();
        screen->_keyboard = &keyboardUi;
        screen->_touch = &touchUi;
        router = Engine::GameObject::Create("GameStateSystem")->AddComponent<Tolvarin::Game::GameStateSystem>();
        // A fatal failure here leaves SetUp at once; GoogleTest then skips the test body but still
        // runs TearDown.
        ASSERT_TRUE(router->Init(avatar));
        events = assets->Load<Tolvarin::Core::GameEvents::AllGameEventsData>(
            Tolvarin::Core::GameEvents::AllGameEventsData::AssetPath);
        ASSERT_TRUE(events);
        Frames(1);
    }
    void TearDown() override {
        // Shut down first, while the fakes and the platform pointer are still valid. The time
        // scale is global, so it is reset to keep a paused test from slowing the next.
        runtime->Shutdown();
        Tolvarin::Game::GameInputUtil::SetPlatform(nullptr);
        Engine::Time::SetTimeScale(1.0f);
        InputFixture::TearDown();
    }
    Tolvarin::Game::GameDudeInput& Dude() { return *router->DudeInput(); }

    FakePlatform platform;
    // Declared before the two control sets, which hold references to it: members are built in this
    // order and destroyed in reverse.
    std::vector<std::string> uiLog;
    FakeInputUI keyboardUi{uiLog, "keyboard"};
    FakeInputUI touchUi{uiLog, "touch"};
    FakeAvatar avatar;
    Tolvarin::Game::GameInputScreen* screen = nullptr;
    Tolvarin::Game::GameStateSystem* router = nullptr;
    Tolvarin::Core::GameEvents::AllGameEventsData* events = nullptr;
};

}  // namespace TestSupport
