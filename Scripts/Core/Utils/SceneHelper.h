// The scenes by build index, and the one test of which game mode is running.
#pragma once

namespace Tolvarin::Core::Utils {

class SceneHelper {
public:
    static constexpr int MAIN_MENU_SCENE_INDEX = 0;
    static constexpr int SURVIVAL_WORLD_SCENE_INDEX = 1;
    static constexpr int CREATIVE_WORLD_SCENE_INDEX = 2;
    static constexpr int TUTORIAL_SCENE_INDEX = 3;

    // Each replaces every loaded scene at the end of this frame.
    static void LoadMainMenuScene();
    static void LoadSurvivalWorldScene();
    static void LoadCreativeWorldScene();
    static void LoadTutorialScene();

    // True exactly while scene 2 is active; the tutorial counts as survival.
    static bool IsCreativeMode();
};

}  // namespace Tolvarin::Core::Utils
