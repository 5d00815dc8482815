/*
 * Turns named scene requests into engine loads by build index, so the indices in the header must
 * match the order of scenes in the build.
 */
#include "Scripts/Core/Utils/SceneHelper.h"

#include "Engine/Core/Runtime.h"

namespace Tolvarin::Core::Utils {

namespace {
void Load(int buildIndex) { Engine::Runtime::Get().LoadScene(buildIndex); }
}  // namespace

void SceneHelper::LoadMainMenuScene() { Load(MAIN_MENU_SCENE_INDEX); }
void SceneHelper::LoadSurvivalWorldScene() { Load(SURVIVAL_WORLD_SCENE_INDEX); }
void SceneHelper::LoadCreativeWorldScene() { Load(CREATIVE_WORLD_SCENE_INDEX); }
void SceneHelper::LoadTutorialScene() { Load(TUTORIAL_SCENE_INDEX); }

bool SceneHelper::IsCreativeMode() {
    // Without a current runtime the answer is false, so this can be asked before one exists.
    auto* runtime = Engine::Runtime::Current();
    return runtime && runtime->activeSceneIndex() == CREATIVE_WORLD_SCENE_INDEX;
}

}  // namespace Tolvarin::Core::Utils
