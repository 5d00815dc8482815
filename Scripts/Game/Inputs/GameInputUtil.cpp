/*
 * Answers the host queries from the desktop's input devices unless a replacement has been set. The
 * replacement is looked up on each call, so setting it takes effect at once.
 */
#include "Scripts/Game/Inputs/GameInputUtil.h"

#include "Engine/Input/InputSystem.h"

namespace Tolvarin::Game {
namespace {

class DesktopQuery final : public IInputPlatformQuery {
public:
    bool HasKeyboard() const override {
        // Forced touch hides an attached keyboard, which makes FindInputType choose Touch.
        if (GameInputUtil::ForceTouch()) return false;
        return Engine::InputSystem::Get().HasDevice("Keyboard");
    }
    // The desktop build is a desktop-class host.
    bool HasSystemFeature(const std::string& feature) const override { return feature == GameInputUtil::DesktopHostFeature; }
};

}  // namespace

const IInputPlatformQuery& GameInputUtil::Platform() {
    static const DesktopQuery desktop;
    return s_platform ? *s_platform : desktop;
}

}  // namespace Tolvarin::Game
