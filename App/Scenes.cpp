#include "App/Scenes.h"

#include "App/IslandChoice.h"
#include "App/MenuBackdrop.h"
#include "App/MenuScreens.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Localization/LanguagePreference.h"
#include "Scripts/Core/Utils/MainThreadExecutor.h"
#include "Scripts/Game/Audio/AudioSystem.h"
#include "Scripts/Game/Menus/MainMenuController.h"
#include "Scripts/Game/Effects/ScreenEffectSystem.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Hub/GameHubData.h"
#include "Scripts/Game/Inputs/GameInputSystem.h"
#include "Scripts/Game/Inputs/GameStateSystem.h"
#include "Scripts/Player/Inputs/IDudeInput.h"

namespace Tolvarin::App {

void RegisterScenes(Engine::Runtime& runtime) {
    runtime.RegisterScene(0, "MainMenu", BuildMainMenuScene);
    runtime.RegisterScene(1, "SurvivalWorld", BuildSurvivalScene);
    runtime.RegisterScene(2, "CreativeWorld", BuildCreativeScene);
    runtime.RegisterScene(3, "Tutorial", BuildTutorialScene);
}

void BuildMainMenuScene() {
    LanguagePreference::ApplyAtStartup();
    // The hub and the service components that live beside it. Every visit to the
    // menu builds it again; only the first one stays (the others destroy themselves).
    Game::GameHubData* data = nullptr;
    if (auto* assets = Engine::AssetDatabase::Current()) {
        data = assets->Load<Game::GameHubData>(Game::GameHubData::AssetPath);
        if (!data) Engine::Runtime::Get().FailScene("The game's services cannot start: " + assets->lastError());
    }
    Game::GameHub::CreateHubObject(data, [](Engine::GameObject& hub) {
        // Rides along on the persistent object, so queued actions run in every scene.
        hub.AddComponent<Vastel::Common::Threading::MainThreadExecutor>();
        // The optional services (audio, analytics, input, ads, screen effects) go here as they are built.
        hub.AddComponent<Game::Audio::AudioSystem>();
        hub.AddComponent<Game::GameInputSystem>();
        hub.AddComponent<Game::Effects::ScreenEffectSystem>();
    });
    ApplyStartIsland();
    auto* controller = Engine::GameObject::Create("MainMenuController")->AddComponent<Game::Menus::MainMenuController>();
    CreateMainMenuScreen(*controller);
    AddMenuBackdrop();
}

namespace {

// Stands in for the avatar in the scenes that have none yet.
class NoAvatarYet final : public Core::Players::IDudeInputHolder {
public:
    void SetInput(Core::Players::IDudeInput*) override {}
};

}  // namespace

Game::GameStateSystem* AddGameStateRouter(Core::Players::IDudeInputHolder* avatar) {
    static NoAvatarYet noAvatar;
    auto* router = Engine::GameObject::Create("GameStateSystem")->AddComponent<Game::GameStateSystem>();
    router->Init(avatar ? *avatar : noAvatar);
    return router;
}

}  // namespace Tolvarin::App
