// The platform below the game: a window with a GL context and SDL devices, or a
// headless stand-in. Everything above runs the same on both.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct BackendOptions {
    int width = 1280;
    int height = 720;
    std::string title = "Tolvarin";
    bool mouseAsTouch = false;  // the left mouse button plays one finger
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool Init(const BackendOptions& options, std::string& error) = 0;
    virtual bool headless() const = 0;
    // Delivers pending device and window events to RawInput; returns false when the
    // window was closed.
    virtual bool PollEvents() = 0;
    // Starts a frame's drawing with a cleared screen.
    virtual void ClearFrame(float r, float g, float b) = 0;
    // Shows the frame the renderer drew.
    virtual void Present() = 0;
    // Reads the frame drawn so far as RGBA rows from the top; false when there is none.
    virtual bool ReadFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) = 0;
    virtual void SetMouseCaptured(bool captured) = 0;
    virtual void SetVSync(bool on) = 0;
};

std::unique_ptr<Backend> CreateHeadlessBackend();
std::unique_ptr<Backend> CreateSdlBackend();

}  // namespace Engine
