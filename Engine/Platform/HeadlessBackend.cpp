// No window, no GL: input comes only from scripts and tests.
#include "Engine/Platform/Backend.h"
#include "Engine/Platform/Screen.h"

namespace Engine {
namespace {

// Reads no real device: every call but Init is a fixed answer or does nothing.
class HeadlessBackend final : public Backend {
public:
    bool Init(const BackendOptions& options, std::string&) override {
        // With no window to ask, the requested size becomes the screen size as it stands.
        Screen::SetSize(options.width, options.height);
        return true;
    }
    bool headless() const override { return true; }
    // True means keep running, so a loop on this result must be ended elsewhere.
    bool PollEvents() override { return true; }
    void ClearFrame(float, float, float) override {}
    void Present() override {}
    bool ReadFrame(std::vector<std::uint8_t>&, int&, int&) override { return false; }
    void SetMouseCaptured(bool) override {}
    void SetVSync(bool) override {}
};

}  // namespace

std::unique_ptr<Backend> CreateHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace Engine
