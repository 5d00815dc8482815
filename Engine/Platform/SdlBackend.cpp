// The desktop window: SDL2 with an OpenGL ES 3.0 context; keyboard, mouse (with
// relative mode), touch and game controllers turned into RawInput events.
#include <SDL.h>
#include <GLES3/gl3.h>

#include <map>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#endif

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/RawInput.h"
#include "Engine/Platform/Backend.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Platform/SdlPointerEvents.h"

namespace Engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// NOTE: Mesa unloads its GL driver when the context goes, so the leak checker at
// exit cannot name the driver's own small leaks and their suppressions miss. Keep
// every loaded driver mapped until the process ends (sanitizer builds only).
void PinGlDrivers() {
    // Visits every loaded shared object; returning 0 continues to the next.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            // RTLD_NOLOAD only finds a library that is already loaded, and RTLD_NODELETE marks it
            // to stay mapped, so the returned handle need not be kept.
            if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so")) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#else
// Empty in other builds, so Init can call it without a condition.
void PinGlDrivers() {}
#endif

// Scancodes name the physical key, not the letter printed on it, so a name keeps its place on the
// keyboard under any layout. An empty name means the key is not supported, and PollEvents drops
// it.
std::string KeyName(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return std::string(1, static_cast<char>('a' + (sc - SDL_SCANCODE_A)));
    // SDL numbers the digits 1 to 9 and then 0, so 0 needs its own test. SDL_SCANCODE_3 lies 2
    // past SDL_SCANCODE_1 and gives "3".
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return std::string(1, static_cast<char>('1' + (sc - SDL_SCANCODE_1)));
    if (sc == SDL_SCANCODE_0) return "0";
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) {
        // NOTE: built with append, as "f" + to_string trips a false -Wrestrict in GCC 12 at -O2.
        std::string name = "f";
        // SDL_SCANCODE_F5 lies 4 past F1, so 1 + 4 gives "f5".
        name.append(std::to_string(1 + (sc - SDL_SCANCODE_F1)));
        return name;
    }
    switch (sc) {
        case SDL_SCANCODE_SPACE: return "space";
        case SDL_SCANCODE_ESCAPE: return "escape";
        case SDL_SCANCODE_RETURN: return "enter";
        case SDL_SCANCODE_KP_ENTER: return "numpadEnter";
        case SDL_SCANCODE_TAB: return "tab";
        case SDL_SCANCODE_BACKSPACE: return "backspace";
        case SDL_SCANCODE_LSHIFT: return "leftShift";
        case SDL_SCANCODE_RSHIFT: return "rightShift";
        case SDL_SCANCODE_LCTRL: return "leftCtrl";
        case SDL_SCANCODE_RCTRL: return "rightCtrl";
        case SDL_SCANCODE_LALT: return "leftAlt";
        case SDL_SCANCODE_RALT: return "rightAlt";
        case SDL_SCANCODE_UP: return "upArrow";
        case SDL_SCANCODE_DOWN: return "downArrow";
        case SDL_SCANCODE_LEFT: return "leftArrow";
        case SDL_SCANCODE_RIGHT: return "rightArrow";
        case SDL_SCANCODE_MINUS: return "minus";
        case SDL_SCANCODE_EQUALS: return "equals";
        case SDL_SCANCODE_LEFTBRACKET: return "leftBracket";
        case SDL_SCANCODE_RIGHTBRACKET: return "rightBracket";
        case SDL_SCANCODE_SEMICOLON: return "semicolon";
        case SDL_SCANCODE_APOSTROPHE: return "quote";
        case SDL_SCANCODE_COMMA: return "comma";
        case SDL_SCANCODE_PERIOD: return "period";
        case SDL_SCANCODE_SLASH: return "slash";
        case SDL_SCANCODE_BACKSLASH: return "backslash";
        case SDL_SCANCODE_GRAVE: return "backquote";
        case SDL_SCANCODE_DELETE: return "delete";
        case SDL_SCANCODE_HOME: return "home";
        case SDL_SCANCODE_END: return "end";
        case SDL_SCANCODE_PAGEUP: return "pageUp";
        case SDL_SCANCODE_PAGEDOWN: return "pageDown";
        case SDL_SCANCODE_INSERT: return "insert";
        default: return {};
    }
}

// Face buttons are named by position, so the names hold for pads with other labels. Null means a
// button without a name here, which PollEvents skips.
const char* PadButtonName(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return "buttonSouth";
        case SDL_CONTROLLER_BUTTON_B: return "buttonEast";
        case SDL_CONTROLLER_BUTTON_X: return "buttonWest";
        case SDL_CONTROLLER_BUTTON_Y: return "buttonNorth";
        case SDL_CONTROLLER_BUTTON_BACK: return "select";
        case SDL_CONTROLLER_BUTTON_START: return "start";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "leftStickPress";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "rightStickPress";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "leftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "rightShoulder";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "dpad/up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "dpad/down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "dpad/left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "dpad/right";
        default: return nullptr;
    }
}

// Owns the window, its GL context and the open controllers. Init must succeed before frames are
// drawn or read. PollEvents then passes input to RawInput, the size to Screen, and focus and pause
// changes to the current Runtime. SDL expects events to be polled on the thread that started
// video.
class SdlBackend final : public Backend {
public:
    // Also runs after an Init that stopped halfway, hence the null checks. Controllers and the
    // context go before the window, and SDL itself last, since the earlier calls still need it.
    ~SdlBackend() override {
        for (auto& [id, pad] : _pads) SDL_GameControllerClose(pad);
        if (_context) SDL_GL_DeleteContext(_context);
        if (_window) SDL_DestroyWindow(_window);
        SDL_Quit();
    }

    bool Init(const BackendOptions& options, std::string& error) override {
        _mouseAsFinger = options.mouseAsTouch;
        // Asks for EGL instead of GLX on X11. It must be set before the window is created, as SDL
        // loads its GL library by then.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
            error = std::string("SDL could not start: ") + SDL_GetError();
            return false;
        }
        // These attributes must be set before the window exists: depth and double buffering shape
        // the window's pixel format, and the profile and version are read when the context is
        // made.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.width, options.height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
        if (!_window) {
            error = std::string("the window could not be opened: ") + SDL_GetError();
            return false;
        }
        _context = SDL_GL_CreateContext(_window);
        if (!_context) {
            error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
            return false;
        }
        SDL_GL_MakeCurrent(_window, _context);
        // Typed text reaches the UI's text fields; key presses still come as keys.
        SDL_StartTextInput();
        // Needs the context to exist, because creating it is what loads the driver.
        PinGlDrivers();
        // The system may grant another size than requested, so Screen takes the actual one before
        // the first frame.
        UpdateSize();
        Log::Info(std::string("Window open: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", " +
                  reinterpret_cast<const char*>(glGetString(GL_VERSION)));
        return true;
    }

    bool headless() const override { return false; }

    bool PollEvents() override {
        SDL_Event ev;
        auto& input = RawInput::Get();
        bool open = true;
        // Drains the whole queue, so input does not lag behind by frames. Each event starts from a
        // fresh InputEvent, so no field carries over from the one before.
        while (SDL_PollEvent(&ev)) {
            InputEvent e;
            switch (ev.type) {
                // Only notes the request: events still queued are handled before false is
                // returned.
                case SDL_QUIT: open = false; break;
                case SDL_WINDOWEVENT:
                    // SIZE_CHANGED comes for resizes by the user and by the program alike, so one
                    // case covers both.
                    if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSize();
                    if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SendFocus(true);
                    if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SendFocus(false);
                    // A minimised window is the desktop's form of an app sent to the background.
                    if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) SendPause(true);
                    // RESTORED also arrives when a maximised window returns to normal size;
                    // SendPause ignores it then, as nothing was paused.
                    if (ev.window.event == SDL_WINDOWEVENT_RESTORED) SendPause(false);
                    break;
                case SDL_APP_WILLENTERBACKGROUND: SendPause(true); break;
                case SDL_APP_DIDENTERFOREGROUND: SendPause(false); break;
                case SDL_KEYDOWN:
                case SDL_KEYUP: {
                    // Holding a key makes the system repeat KEYDOWN. Dropping repeats leaves one
                    // KeyDown for each KeyUp; text fields still get repeated letters through
                    // SDL_TEXTINPUT.
                    if (ev.key.repeat) break;
                    auto name = KeyName(ev.key.keysym.scancode);
                    if (name.empty()) break;
                    e.type = ev.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
                    e.control = name;
                    input.Apply(e);
                    break;
                }
                case SDL_TEXTINPUT:
                    // Typing "a" gives both a KeyDown named "a" and this UTF-8 text, which follows
                    // the keyboard layout where the key name does not.
                    input.ApplyText(ev.text.text);
                    break;
                case SDL_MOUSEMOTION:
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                case SDL_MOUSEWHEEL:
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP:
                    // The event is applied only when the translation returns true. The size is
                    // read anew each time, so a resize handled earlier in this loop already
                    // counts.
                    if (TranslateSdlPointerEvent(ev, Screen::width(), Screen::height(), _mouseAsFinger, e)) input.Apply(e);
                    break;
                case SDL_CONTROLLERDEVICEADDED: {
                    // Here "which" is a device index, while the removal event carries an instance
                    // id, so the pad is stored under the id asked for below. SDL also sends this
                    // event for pads connected before the start.
                    SDL_GameController* pad = SDL_GameControllerOpen(ev.cdevice.which);
                    if (!pad) break;
                    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                    _pads[id] = pad;
                    const char* name = SDL_GameControllerName(pad);
                    e.type = InputEventType::PadAdded;
                    e.control = name ? name : "Gamepad";
                    _padNames[id] = e.control;
                    input.Apply(e);
                    break;
                }
                case SDL_CONTROLLERDEVICEREMOVED: {
                    // A pad that failed to open was never stored, so its removal is ignored and
                    // PadRemoved always follows a PadAdded.
                    auto it = _pads.find(ev.cdevice.which);
                    if (it == _pads.end()) break;
                    SDL_GameControllerClose(it->second);
                    _pads.erase(it);
                    e.type = InputEventType::PadRemoved;
                    // Taken from the saved names, so it equals the text sent with PadAdded even
                    // though the pad is already closed.
                    e.control = _padNames[ev.cdevice.which];
                    input.Apply(e);
                    break;
                }
                case SDL_CONTROLLERBUTTONDOWN:
                case SDL_CONTROLLERBUTTONUP: {
                    const char* name = PadButtonName(ev.cbutton.button);
                    if (!name) break;
                    // The event carries no pad id: the same button on two pads gives the same
                    // control name.
                    e.type = ev.type == SDL_CONTROLLERBUTTONDOWN ? InputEventType::PadButtonDown : InputEventType::PadButtonUp;
                    e.control = name;
                    input.Apply(e);
                    break;
                }
                case SDL_CONTROLLERAXISMOTION: {
                    // SDL's range is -32768 to 32767, so full left gives about -1.00003 and the
                    // clamp makes it -1.
                    float v = static_cast<float>(ev.caxis.value) / 32767.0f;
                    v = v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v);
                    e.type = InputEventType::PadAxis;
                    switch (ev.caxis.axis) {
                        case SDL_CONTROLLER_AXIS_LEFTX: e.control = "leftStick/x"; e.x = v; break;
                        // SDL counts down as positive; the sign is turned so that pushing the
                        // stick up gives a positive value. Both directions travel in e.x, as each
                        // axis is its own control.
                        case SDL_CONTROLLER_AXIS_LEFTY: e.control = "leftStick/y"; e.x = -v; break;
                        case SDL_CONTROLLER_AXIS_RIGHTX: e.control = "rightStick/x"; e.x = v; break;
                        case SDL_CONTROLLER_AXIS_RIGHTY: e.control = "rightStick/y"; e.x = -v; break;
                        // Triggers rest at 0 and reach 32767, so they give 0 to 1.
                        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: e.control = "leftTrigger"; e.x = v; break;
                        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: e.control = "rightTrigger"; e.x = v; break;
                        default: break;
                    }
                    // An axis not listed above leaves the name empty and sends nothing.
                    if (!e.control.empty()) input.Apply(e);
                    break;
                }
                default: break;
            }
        }
        return open;
    }

    void ClearFrame(float r, float g, float b) override {
        // Set every frame, so a resize seen in PollEvents takes effect with the next clear.
        glViewport(0, 0, Screen::width(), Screen::height());
        glClearColor(r, g, b, 1.0f);
        // glClear obeys the scissor box and the write masks: code that narrows them must restore
        // them before the next frame, or parts of the old picture or depth remain.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // Shows the back buffer, whose contents are undefined afterwards.
    void Present() override { SDL_GL_SwapWindow(_window); }

    // Reads whichever framebuffer is bound for reading. For the window's picture call it after
    // drawing and before Present. The outputs change only on success.
    bool ReadFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) override {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(_window, &w, &h);
        if (w <= 0 || h <= 0) return false;
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        // Rows are packed without padding, matching the w * 4 bytes a row used below. The setting
        // stays in the context afterwards.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // GL rows start at the bottom.
        rgba.resize(pixels.size());
        std::size_t row = static_cast<std::size_t>(w) * 4;
        for (int y = 0; y < h; ++y) {
            // Turns the picture over: with h = 3, output row 0 comes from GL row 2, row 1 from row
            // 1 and row 2 from row 0.
            std::copy_n(pixels.data() + static_cast<std::size_t>(h - 1 - y) * row, row, rgba.data() + static_cast<std::size_t>(y) * row);
        }
        width = w;
        height = h;
        return true;
    }

    // Changes only SDL's mode; the flag in Screen is kept by Screen::SetMouseCaptured.
    void SetMouseCaptured(bool captured) override { SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE); }

    // The swap interval belongs to the current GL context, so Init must have run first.
    void SetVSync(bool on) override { SDL_GL_SetSwapInterval(on ? 1 : 0); }

private:
    void UpdateSize() {
        int w = 0, h = 0;
        // The drawable size is in pixels, the unit glViewport and ReadFrame use; the window size
        // may be in other units.
        SDL_GL_GetDrawableSize(_window, &w, &h);
        Screen::SetSize(w, h);
    }
    void SendFocus(bool focused) {
        // Frees the cursor for other windows while the game is in the background. Only SDL's mode
        // changes, not Screen's flag.
        if (!focused && Screen::mouseCaptured()) SDL_SetRelativeMouseMode(SDL_FALSE);
        // Without a running Runtime the change is simply dropped.
        if (auto* rt = Runtime::Current()) rt->SendApplicationFocus(focused);
    }
    void SendPause(bool paused) {
        // Minimising and the app background events can report the same change, so only a real
        // change goes on: two pauses in a row send one.
        if (paused == _paused) return;
        _paused = paused;
        if (auto* rt = Runtime::Current()) rt->SendApplicationPause(paused);
    }

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    bool _paused = false;
    // Keyed by instance id, which stays the same while a pad is connected. Each entry is an open
    // controller that removal or the destructor must close.
    std::map<SDL_JoystickID, SDL_GameController*> _pads;
    bool _mouseAsFinger = false;
    std::map<SDL_JoystickID, std::string> _padNames;
};

}  // namespace

std::unique_ptr<Backend> CreateSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace Engine
