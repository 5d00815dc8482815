// The executable's flags. A bad or unknown flag is a usage error (exit status 2).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Platform/Application.h"

namespace Tolvarin::App {

struct CommandLine {
    Engine::ApplicationOptions app;
    bool help = false;
    int seed = 7;  // the creative world of scene 2
    std::optional<int> slot;  // --slot N: the creative slot scene 2 plays
    std::string island;  // the survival island to start on, empty for the stored choice
    bool touch = false;  // play with the on-screen touch controls (the mouse plays a finger)
    std::optional<float> timeOfDayHours;  // --time HH:MM: every world starts at this hour
    std::string error;  // set when the flags could not be parsed
};

// forceTouch: the value of TOLVARIN_FORCE_TOUCH ("1" is the same as --touch), or null.
CommandLine ParseCommandLine(const std::vector<std::string>& args, const char* forceTouch = nullptr);
std::string Usage();
// "HH:MM" (00:00 to 23:59) as hours; false for anything else.
bool ParseTimeOfDay(const std::string& text, float& hours);

}  // namespace Tolvarin::App
