// The scene table: build index 0 main menu, 1 survival world, 2 creative world,
// 3 tutorial. Each entry is a function that builds the scene's objects.
#pragma once

#include <optional>

namespace Engine { class Runtime; }
namespace Tolvarin::Core::Players { class IDudeInputHolder; }
namespace Tolvarin::Game { class GameStateSystem; }

namespace Tolvarin::App {

void RegisterScenes(Engine::Runtime& runtime);

void BuildMainMenuScene();
void BuildSurvivalScene();
void BuildCreativeScene();
void BuildTutorialScene();

// The game-state router every world scene carries; it hands the player's input to
// the avatar (a scene without one yet passes none).
Game::GameStateSystem* AddGameStateRouter(Core::Players::IDudeInputHolder* avatar = nullptr);


// The seed of the creative world that scene 2 builds (--seed N).
constexpr int DefaultCreativeSeed = 7;
void SetCreativeSeed(int seed);
// The slot that scene 2 plays when started straight into (--slot N); none: see UseSlotForDirectStart.
void SetCreativeSlot(std::optional<int> number);

}  // namespace Tolvarin::App
