/*
 * Turns the argument list into a CommandLine. Plain switches are handled directly in the loop,
 * while options with a value go through a table that maps each name to a function which checks the
 * text and stores it. Parsing stops at the first bad argument with a message in error, and what
 * was read before it stays in the result, so callers must look at error first. The number helpers
 * accept a text only if it is used up to its last character.
 */
#include "App/CommandLine.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

namespace Tolvarin::App {
namespace {

// stoll stops quietly at the first character that doesn't fit, so the count of used characters is
// compared with the length: "12abc" uses 2 of 5 and fails. Empty and overflowing texts throw and
// end as false. out may have been written even when the result is false.
bool ToInt(const std::string& s, long long& out) {
    try {
        std::size_t used = 0;
        out = std::stoll(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

bool ToDouble(const std::string& s, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(s, &used);
        // stod also reads "inf" and "nan"; the finite test keeps them out of the range checks of
        // the callers.
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

}  // namespace

// Needs exactly five characters, so "07:30" gives 7.5 but "7:30" fails, and so does "24:00". hours
// is written only on success.
bool ParseTimeOfDay(const std::string& text, float& hours) {
    if (text.size() != 5 || text[2] != ':') return false;
    // The digits are checked before the arithmetic below, which would turn other characters into
    // meaningless numbers.
    for (std::size_t i : {0u, 1u, 3u, 4u}) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    const int h = (text[0] - '0') * 10 + (text[1] - '0');
    const int m = (text[3] - '0') * 10 + (text[4] - '0');
    if (h > 23 || m > 59) return false;
    hours = static_cast<float>(h) + static_cast<float>(m) / 60.0f;
    return true;
}

// Written by hand, not made from the option table, so a new option or a changed default has to be
// entered here too.
std::string Usage() {
    return "usage: tolvarin [options]\n"
           "  --headless            no window, null renderer and audio (fixed 1/60 s steps)\n"
           "  --data-dir DIR        save folder (default $XDG_DATA_HOME/tolvarin, else\n"
           "                        ~/.local/share/tolvarin)\n"
           "  --assets DIR          content folder (default: the built-in Assets)\n"
           "  --scene N             boot the main menu, then load scene N at once (0 main menu,\n"
           "                        1 survival, 2 creative, 3 tutorial); without it the game\n"
           "                        stays in the main menu\n"
           "  --frames N            quit after N frames\n"
           "  --seed N              seed of a new creative world that --scene 2 starts (default 7)\n"
           "  --slot N              the creative slot --scene 2 plays (default: the newest of\n"
           "                        that seed, else a new one)\n"
           "  --lang CODE           play in this language (en, de, fr, es, pt-BR, ru, ja)\n"
           "  --island NAME         the survival island scene 1 plays (default: the stored choice)\n"
           "  --time HH:MM          start every world at this time of day (00:00-23:59)\n"
           "  --touch               play with the on-screen touch controls, the mouse as a finger\n"
           "                        (also TOLVARIN_FORCE_TOUCH=1)\n"
           "  --mute                no sound (the game plays as usual, silently)\n"
           "  --fixed-dt S          every frame lasts S seconds (deterministic runs)\n"
           "  --input-script FILE   replay timed input events (see docs/INPUT_SCRIPT.md)\n"
           "  --record-input FILE   write the input events of this run in the same format\n"
           "  --state-out FILE      write a JSON snapshot of the game state at exit\n"
           "  --log FILE            log file (default tolvarin.log in the data folder)\n"
           "  --screenshot FILE     save the last frame as PNG (window only)\n"
           "  --screenshot-frame N  save frame N instead of the last\n"
           "  --size WxH            window size (default 1280x720)\n"
           "  --help                show this text\n";
}

// The environment is applied first and can only switch touch on; no flag switches it off again.
CommandLine ParseCommandLine(const std::vector<std::string>& args, const char* forceTouch) {
    CommandLine cl;
    // The environment's switch for the same, from before the flag.
    if (forceTouch && std::string(forceTouch) == "1") cl.touch = cl.app.mouseAsTouch = true;
    auto& o = cl.app;
    using Setter = std::function<bool(const std::string&)>;
    // Makes a setter for a plain text option. It holds a reference into cl, which is fine because
    // the table lives no longer than this call. An empty value is refused, so "--log=" is an
    // error.
    auto text = [](std::string& field) { return Setter([&field](const std::string& v) { field = v; return !v.empty(); }); };
    std::map<std::string, Setter> withValue = {
        {"--data-dir", text(o.dataDir)},
        {"--assets", text(o.assetsDir)},
        {"--input-script", text(o.inputScript)},
        {"--record-input", text(o.recordInput)},
        {"--state-out", text(o.stateOut)},
        {"--log", text(o.logFile)},
        {"--screenshot", text(o.screenshot)},
        {"--lang", text(o.locale)},
        {"--island", text(cl.island)},
        {"--scene", [&o](const std::string& v) {
             long long n = 0;
             if (!ToInt(v, n) || n < 0 || n > 3) return false;
             o.scene = static_cast<int>(n);
             return true;
         }},
        {"--screenshot-frame", [&o](const std::string& v) {
             long long n = 0;
             if (!ToInt(v, n) || n < 1) return false;
             o.screenshotFrame = n;
             return true;
         }},
        {"--frames", [&o](const std::string& v) {
             long long n = 0;
             if (!ToInt(v, n) || n < 0) return false;
             o.frames = n;
             return true;
         }},
        {"--seed", [&cl](const std::string& v) {
             long long n = 0;
             // The range is tested while the number is still a long long; after the cast an
             // overflow could no longer be seen.
             if (!ToInt(v, n) || n < INT32_MIN || n > INT32_MAX) return false;
             cl.seed = static_cast<int>(n);
             return true;
         }},
        {"--slot", [&cl](const std::string& v) {
             long long n = 0;
             if (!ToInt(v, n) || n < 0 || n > 999) return false;
             cl.slot = static_cast<int>(n);
             return true;
         }},
        {"--time", [&cl](const std::string& v) {
             float hours = 0.0f;
             if (!ParseTimeOfDay(v, hours)) return false;
             cl.timeOfDayHours = hours;
             return true;
         }},
        {"--fixed-dt", [&o](const std::string& v) {
             double d = 0;
             // Zero and negative steps are refused, and so are steps longer than one second.
             if (!ToDouble(v, d) || d <= 0.0 || d > 1.0) return false;
             o.fixedDt = d;
             return true;
         }},
        {"--size", [&o](const std::string& v) {
             auto x = v.find('x');
             long long w = 0, h = 0;
             // "1280x720" splits into 1280 and 720. Only a small x counts, and "800x600x2" fails
             // because "600x2" is not a number. Width and height are stored only after both have
             // passed.
             if (x == std::string::npos || !ToInt(v.substr(0, x), w) || !ToInt(v.substr(x + 1), h)) return false;
             if (w < 64 || h < 64 || w > 8192 || h > 8192) return false;
             o.width = static_cast<int>(w);
             o.height = static_cast<int>(h);
             return true;
         }},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            // Help does not end the parsing, so a bad argument after it still sets error.
            cl.help = true;
            continue;
        }
        if (a == "--headless") {
            o.headless = true;
            continue;
        }
        if (a == "--mute") {
            o.mute = true;
            continue;
        }
        if (a == "--touch") {
            cl.touch = true;
            cl.app.mouseAsTouch = true;
            continue;
        }
        std::string name = a, value;
        bool inlineValue = false;
        // Splits "--name=value" at the first equals sign, so the value may contain more of them:
        // "--log=a=b" gives "a=b". The switches above match only as whole words; "--mute=1" gets
        // this far and ends as an unknown option.
        if (auto eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = a.substr(0, eq);
            value = a.substr(eq + 1);
            inlineValue = true;
        }
        auto it = withValue.find(name);
        if (it == withValue.end()) {
            cl.error = "unknown option " + a;
            return cl;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                cl.error = name + " needs a value";
                return cl;
            }
            // Takes the next argument as it stands, even with a leading dash, which lets "--seed
            // -5" work. Moving i on keeps the value from being read as an option. If an option is
            // repeated, the later value wins.
            value = args[++i];
        }
        if (!it->second(value)) {
            cl.error = "bad value for " + name + ": '" + value + "'";
            return cl;
        }
    }
    return cl;
}

}  // namespace Tolvarin::App
