// Hosts one run of the game: sets up the data folder, log, preferences, assets and
// the backend, boots scene 0 (then the requested scene), steps frames until quit or
// the frame limit, and writes the state snapshot, the recorded input and the screenshot.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Backend.h"

namespace Engine {

struct ApplicationOptions {
    bool headless = false;
    std::string dataDir;       // empty: the default data folder
    std::string assetsDir;     // empty: the built-in assets folder
    int scene = -1;            // loaded right after scene 0 booted; -1: stay in scene 0
    long long frames = -1;     // quit after this many frames; -1: run until quit
    double fixedDt = 0.0;      // 0: real time (headless runs default to 1/60)
    std::string inputScript;
    std::string recordInput;
    std::string stateOut;
    std::string logFile;       // empty: tolvarin.log in the data folder
    std::string screenshot;
    long long screenshotFrame = -1;  // the frame the screenshot shows; -1: the last
    int width = 1280;
    int height = 720;
    bool mouseAsTouch = false;  // the window's left mouse button plays one finger
    std::string locale;         // a locale code to run with; empty: the stored language
    bool mute = false;          // a window run opens no sound device
};

class Application {
public:
    static constexpr const char* LogFileName = "tolvarin.log";

    using SceneTable = std::function<void(Runtime&)>;

    explicit Application(ApplicationOptions options);
    ~Application();

    // Returns the process exit status.
    int Run(const SceneTable& registerScenes);

    static Application* Current() { return s_current; }
    Backend& backend() { return *_backend; }
    const ApplicationOptions& options() const { return _options; }

private:
    bool WriteStateOut();

    ApplicationOptions _options;
    std::unique_ptr<Backend> _backend;
    std::unique_ptr<AssetDatabase> _assets;
    static inline Application* s_current = nullptr;
};

}  // namespace Engine
