#include "App/Scenes.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"

namespace Tolvarin::App {

void RegisterScenes(Engine::Runtime& runtime) {
    runtime.RegisterScene(0, "MainMenu", BuildMainMenuScene);
    runtime.RegisterScene(1, "SurvivalWorld", BuildSurvivalScene);
    runtime.RegisterScene(2, "CreativeWorld", BuildCreativeScene);
    runtime.RegisterScene(3, "Tutorial", BuildTutorialScene);
}

void BuildMainMenuScene() { Engine::GameObject::Create("MainMenu"); }
void BuildSurvivalScene() { Engine::GameObject::Create("SurvivalWorld"); }
void BuildCreativeScene() { Engine::GameObject::Create("CreativeWorld"); }
void BuildTutorialScene() { Engine::GameObject::Create("Tutorial"); }

}  // namespace Tolvarin::App
