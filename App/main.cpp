// The game executable.
#include <cstdlib>
#include <iostream>

#include "App/CommandLine.h"
#include "App/IslandChoice.h"
#include "App/Scenes.h"
#include "App/WorldEnvironment.h"
#include "Scripts/Game/Inputs/GameInputUtil.h"

// Exits with 2 on a bad argument or island name and with 0 after printing help; an error takes
// priority over help. The choices are stored through setters before Run, because RegisterScenes is
// handed over as a plain function and cannot carry them.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto cl = Tolvarin::App::ParseCommandLine(args, std::getenv("TOLVARIN_FORCE_TOUCH"));
    if (!cl.error.empty()) {
        std::cerr << "tolvarin: " << cl.error << "\n" << Tolvarin::App::Usage();
        return 2;
    }
    if (cl.help) {
        std::cout << Tolvarin::App::Usage();
        return 0;
    }
    if (!cl.island.empty()) {
        std::string error;
        // Checked before the application is created, so a wrong name ends with a console message
        // instead of a started game.
        if (!Tolvarin::App::CheckIslandName(cl.app.assetsDir, cl.island, error)) {
            std::cerr << "tolvarin: " << error << "\n";
            return 2;
        }
        Tolvarin::App::SetStartIsland(cl.island);
    }
    Tolvarin::App::SetCreativeSeed(cl.seed);
    Tolvarin::App::SetCreativeSlot(cl.slot);
    Tolvarin::App::SetStartTimeOfDay(cl.timeOfDayHours);
    Tolvarin::Game::GameInputUtil::SetForceTouch(cl.touch);
    Engine::Application app(cl.app);
    return app.Run(Tolvarin::App::RegisterScenes);
}
