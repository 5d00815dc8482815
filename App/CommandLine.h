// The executable's flags. A bad or unknown flag is a usage error (exit status 2).
#pragma once

#include <string>
#include <vector>

#include "Engine/Platform/Application.h"

namespace Tolvarin::App {

struct CommandLine {
    Engine::ApplicationOptions app;
    bool help = false;
    int seed = 7;  // the creative world of scene 2
    std::string island;  // the survival island to start on, empty for the stored choice
    bool touch = false;  // play with the on-screen touch controls (the mouse plays a finger)
    std::string error;  // set when the flags could not be parsed
};

// forceTouch: the value of TOLVARIN_FORCE_TOUCH ("1" is the same as --touch), or null.
CommandLine ParseCommandLine(const std::vector<std::string>& args, const char* forceTouch = nullptr);
std::string Usage();

}  // namespace Tolvarin::App
