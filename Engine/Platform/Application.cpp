/*
 * Carries a run from its options to an exit status. Run prepares paths, log, input, backend,
 * assets and localization in that order, and returns 1 before a scene is loaded if the data
 * folder, the input script or the backend fails. During a step the begin-frame hook feeds input
 * and the render hook draws; the loop around it then takes the screenshot, presents and paces.
 * Window close, quit request, signal and frame limit are tested between steps, so a frame once
 * begun is completed. Teardown drops callbacks before the objects they use.
 */
#include "Engine/Platform/Application.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/InputScript.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/RawInput.h"
#include "Engine/Core/StringFormat.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/ImageFile.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Platform/StateReport.h"
#include "Engine/Rendering/RenderPipeline.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Serialization/Json.h"
#include "Engine/UI/ErrorScreen.h"

namespace Engine {
namespace {

// Shared between the signal handler and the main loop. The handler does nothing but set it,
// because little else may be done inside a signal handler; the loop reads it between frames.
std::atomic<bool> g_interrupted{false};

void OnInterrupt(int) { g_interrupted = true; }

// In the player's language when the tables could be read; the error may be that they could not.
std::string CannotStartTitle() {
    std::string title;
    if (Localization::TryGetString(Localization::DefaultTable(), "error.cannotStart", Localization::SelectedLocale(), title)) return title;
    return "Tolvarin cannot start";
}

nlohmann::json LocaleState() {
    const Locale& l = Localization::SelectedLocale();
    FontPtr font = Localization::SelectedFont();
    return nlohmann::json{{"code", l.code}, {"name", l.name}, {"index", Localization::SelectedIndex()},
                          {"font", font ? font->path() : std::string()}, {"missingTexts", Localization::MissingTextCount()}};
}

// Ctrl-C or a polite kill ends the run like a closed window: hooks run, files are
// written. Caught for the whole run, so the window backend leaves them to us.
struct InterruptGuard {
    InterruptGuard() {
        // Cleared before the handlers go in, so an interrupt that ended an earlier run in this
        // process does not end this one.
        g_interrupted = false;
        std::signal(SIGINT, OnInterrupt);
        std::signal(SIGTERM, OnInterrupt);
    }
    ~InterruptGuard() {
        // Puts back the system default, not whatever handler was there before the run.
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
    }
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;
};

}  // namespace

// The newest instance becomes the current one.
Application::Application(ApplicationOptions options) : _options(std::move(options)) { s_current = this; }

Application::~Application() {
    // Destroying an older instance must not unregister a newer one, hence the comparison.
    if (s_current == this) s_current = nullptr;
}

int Application::Run(const SceneTable& registerScenes) {
    InterruptGuard interrupts;
    // The folders are set first because the log file, the assets and the localization tables below
    // are all located through them.
    if (!_options.dataDir.empty()) Paths::SetPersistentDataPath(_options.dataDir);
    if (!_options.assetsDir.empty()) Paths::SetAssetsPath(_options.assetsDir);
    std::error_code ec;
    std::filesystem::create_directories(Paths::PersistentDataPath(), ec);
    // The folder test decides, not the result of the creation; the error code only supplies the
    // message.
    if (!std::filesystem::is_directory(Paths::PersistentDataPath())) {
        // Nothing could be saved; better to say so now than to lose a session's progress.
        Log::Error("Cannot use the data folder " + Paths::PersistentDataPath() + ": " +
                   (ec ? ec.message() : std::string("not a folder")));
        return 1;
    }
    std::string logPath = _options.logFile.empty() ? Paths::PersistentDataPath() + "/" + LogFileName : _options.logFile;
    // A run without a log file is still playable, so this only warns.
    if (!Log::StartFile(logPath)) Log::Warning("Cannot open the log file " + logPath);
    Log::Info(std::string("Tolvarin starting") + (_options.headless ? " headless" : "") + ", data folder " +
              Paths::PersistentDataPath());
    PlayerPrefs::Reload();
    RawInput::Get().Reset();
    InputSystem::Get().Reset();

    // The script is read and parsed before the backend exists, so a bad script ends the run
    // without a window having opened.
    std::vector<TimedInputEvent> script;
    if (!_options.inputScript.empty()) {
        std::string text, error;
        if (!Files::ReadAll(_options.inputScript, text, &error)) {
            Log::Error("Input script not read: " + error);
            return 1;
        }
        if (!InputScript::Parse(text, script, error)) {
            Log::Error("Input script " + _options.inputScript + ": " + error);
            return 1;
        }
    }
    InputScriptPlayer player(std::move(script));

    _backend = _options.headless ? CreateHeadlessBackend() : CreateSdlBackend();
    BackendOptions bo;
    bo.width = _options.width;
    bo.height = _options.height;
    bo.mouseAsTouch = _options.mouseAsTouch;
    std::string error;
    if (!_backend->Init(bo, error)) {
        Log::Error("Cannot start: " + error);
        return 1;
    }
    // The handler reaches into _backend, so it is cleared at the end of Run before the backend is
    // destroyed.
    Screen::SetCaptureHandler([this](bool captured) { _backend->SetMouseCaptured(captured); });
    Audio::Open(_backend->headless(), _options.mute);

    _assets = std::make_unique<AssetDatabase>(std::filesystem::path(Paths::AssetsPath()) / "Data");
    AssetDatabase::SetCurrent(_assets.get());
    Localization::Initialize((std::filesystem::path(Paths::AssetsPath()) / "Localization").string());
    // An unknown code is no reason to refuse to play: the run stays in English.
    if (!_options.locale.empty() && !Localization::SelectLocale(_options.locale))
        Log::Error(Format("Failed to set locale {0}", _options.locale));
    auto localeReport = StateReport::Add("locale", [] { return LocaleState(); });

    // An explicit step wins, even in a window. Otherwise a headless run gets 1/60 s, and 0 tells
    // the loop to measure real time.
    double fixedDt = _options.fixedDt > 0.0 ? _options.fixedDt : (_options.headless ? 1.0 / 60.0 : 0.0);
    int status = 0;
    {
        // The enclosing block makes the runtime, its subscriptions and the renderer go away before
        // audio, assets and the backend are torn down.
        Runtime runtime(fixedDt);

        std::string recorded;
        bool recordedQuit = false;
        // Each event becomes a line stamped with unscaled time, the same clock the script player
        // is driven by below. The flag is overwritten per event, so it tells whether the latest
        // one was a quit.
        auto record = [&recorded, &recordedQuit](const InputEvent& e) {
            recorded += InputScript::FormatLine(TimedInputEvent(Time::unscaledTimeAsDouble(), e)) + "\n";
            recordedQuit = e.type == InputEventType::Quit;
        };
        Subscription recordSub;
        if (!_options.recordInput.empty()) recordSub = RawInput::Get().onEvent.Subscribe(record);

        bool windowOpen = true;
        // Order matters: the raw input starts its new frame first, then device events and scripted
        // events are delivered into it. A closed window only sets a flag here, so the current step
        // still runs to its end.
        auto beginSub = runtime.onBeginFrame.Subscribe([&] {
            RawInput::Get().BeginFrame();
            if (!_backend->PollEvents()) windowOpen = false;
            if (player.DeliverDue(Time::unscaledTimeAsDouble())) runtime.Quit();
        });
        auto inputSub = InputSystem::Get().AttachTo(runtime);  // after the devices were fed
        // Every camera draws after LateUpdate; declared after the runtime so it goes first.
        std::unique_ptr<Renderer> renderer = CreateRenderer(_backend->headless());
        Renderer::SetCurrent(renderer.get());
        auto renderSub = runtime.onRender.Subscribe([&] { RenderPipeline::RenderFrame(*renderer, Screen::width(), Screen::height()); });

        registerScenes(runtime);
        // Scene 0 is loaded first in every run that gets here. A requested scene follows only if
        // scene 0 built without error, and a request for 0 does not load it twice.
        runtime.LoadSceneNow(0);
        if (_options.scene >= 0 && _options.scene != 0 && runtime.sceneError().empty()) runtime.LoadSceneNow(_options.scene);
        // A scene that could not be built is shown as an error screen in a window and
        // ends a headless run at once; either way the run ends with status 1.
        bool errorShown = false;
        // Called after loading and again after each step, so a scene that fails later in the run
        // is caught too. The flag keeps the error from being logged and shown every frame.
        auto showSceneError = [&] {
            if (errorShown || runtime.sceneError().empty()) return;
            errorShown = true;
            status = 1;
            Log::Error("Cannot start: " + runtime.sceneError());
            if (_backend->headless()) runtime.Quit();
            else ShowErrorScreen(CannotStartTitle(), runtime.sceneError());
        };
        showSceneError();

        // Differs from an ordinary count, so the first pass hands the setting to the backend;
        // later passes do so only on a change.
        int lastVSync = -2;
        bool shotTaken = false;
        auto last = std::chrono::steady_clock::now();
        while (windowOpen && !runtime.quitRequested() && !g_interrupted) {
            // Tested before stepping, so a limit of 0 ends the run with no frame drawn.
            if (_options.frames >= 0 && Time::frameCount() >= _options.frames) break;
            double dt = fixedDt;
            // Real time runs from the top of one pass to the top of the next, so presenting and
            // sleeping count towards the next step.
            if (fixedDt <= 0.0) {
                auto now = std::chrono::steady_clock::now();
                dt = std::chrono::duration<double>(now - last).count();
                last = now;
            }
            if (Time::vSyncCount() != lastVSync) {
                lastVSync = Time::vSyncCount();
                _backend->SetVSync(lastVSync > 0);
            }
            runtime.Step(dt);
            showSceneError();
            // Worked out again after the step, since the frame count has moved on and this may now
            // be the final pass.
            bool lastFrame = _options.frames >= 0 && Time::frameCount() >= _options.frames;
            // A chosen frame number is matched exactly. Without one, the shot is taken on the pass
            // that reaches the frame limit, a quit request or a closed window.
            const bool shotDue = _options.screenshotFrame >= 0 ? Time::frameCount() == _options.screenshotFrame
                                                               : lastFrame || runtime.quitRequested() || !windowOpen;
            if (!_options.screenshot.empty() && shotDue) {
                shotTaken = true;
                std::vector<std::uint8_t> rgba;
                int w = 0, h = 0;
                // Has to come before Present: once a GL window has swapped its buffers, the drawn
                // frame can no longer be relied on to be there.
                if (_backend->ReadFrame(rgba, w, h)) {
                    std::string err;
                    if (WritePng(_options.screenshot, rgba, w, h, &err)) {
                        Log::Info("Screenshot written to " + _options.screenshot);
                    } else {
                        Log::Error("Screenshot not written: " + err);
                        status = 1;
                    }
                } else {
                    Log::Warning("No screenshot: there is no window (headless run)");
                }
            }
            _backend->Present();
            // The cap applies only to a real-time window with vsync off; a fixed step runs as fast
            // as it can. At a target of 60 the budget is about 16.7 ms, so a pass that has used 5
            // ms sleeps about 11.7 ms.
            if (fixedDt <= 0.0 && !_backend->headless() && Time::targetFrameRate() > 0 && Time::vSyncCount() == 0) {
                auto budget = std::chrono::duration<double>(1.0 / Time::targetFrameRate());
                auto spent = std::chrono::steady_clock::now() - last;
                if (spent < budget) std::this_thread::sleep_for(budget - spent);
            }
        }

        if (g_interrupted) Log::Info("Interrupted; shutting down");
        if (!_options.screenshot.empty() && Time::frameCount() == 0) Log::Warning("No screenshot: no frame was drawn");
        else if (!_options.screenshot.empty() && !shotTaken)
            Log::Warning("No screenshot: the run ended before frame " + std::to_string(_options.screenshotFrame));
        // Written before Shutdown, while the runtime, the renderer and the report callbacks can
        // still be asked.
        if (!_options.stateOut.empty() && !WriteStateOut()) status = 1;
        runtime.Shutdown();
        if (!_options.recordInput.empty()) {
            // However the run ended (window closed, frame limit), its replay ends there too.
            if (!recordedQuit) record(InputEvent{InputEventType::Quit, {}, 0, 0, 0, 0, 0});
            std::string err;
            if (!Files::WriteAtomic(_options.recordInput, recorded, &err)) {
                Log::Error("Recorded input not written: " + err);
                status = 1;
            }
        }
    }
    Audio::Close();
    // Saved after the runtime has shut down, so preferences changed during shutdown are kept. A
    // failed save changes the exit status but does not stop the teardown.
    if (!PlayerPrefs::Save()) status = 1;
    Log::Info("Tolvarin stopped with status " + std::to_string(status));
    // Removed before Localization shuts down, because its callback queries the locale and font.
    localeReport.Reset();
    Localization::Shutdown();
    // The global pointer is cleared before the database it points to is destroyed.
    AssetDatabase::SetCurrent(nullptr);
    _assets.reset();
    Screen::SetCaptureHandler(nullptr);
    _backend.reset();
    Log::SetFile("");
    return status;
}

// Returns false only when the file cannot be written, which Run turns into status 1. The ordered
// JSON type keeps keys as inserted, where the plain one would sort them.
bool Application::WriteStateOut() {
    // What every run has first, then what the game added, in the order it was added.
    nlohmann::ordered_json state;
    auto* rt = Runtime::Current();
    // Without a current runtime the scene index is reported as -1.
    state["scene"] = rt ? rt->activeSceneIndex() : -1;
    state["frameCount"] = Time::frameCount();
    state["timeScale"] = Time::timeScale();
    state["unscaledTime"] = Time::unscaledTime();
    state["headless"] = _options.headless;
    if (auto* runtime = Runtime::Current(); runtime && !runtime->sceneError().empty()) state["sceneError"] = runtime->sceneError();
    // What the last frame drew: a headless run counts what the null renderer was handed.
    if (const Renderer* renderer = Renderer::Current()) {
        const RenderStats& f = renderer->lastFrame();
        state["render"] = {{"renderer", renderer->name()},
                           {"drawCalls", f.drawCalls},
                           {"triangles", f.triangles},
                           {"culled", f.culled},
                           {"meshesAlive", f.meshesAlive}};
    }
    StateReport::CollectInto(state);
    std::string err;
    if (!Files::WriteAtomic(_options.stateOut, Json::Dump(state, 2) + "\n", &err)) {
        Log::Error("State snapshot not written: " + err);
        return false;
    }
    return true;
}

}  // namespace Engine
