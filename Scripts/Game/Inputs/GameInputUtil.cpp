#include "Scripts/Game/Inputs/GameInputUtil.h"

#include <cstdlib>
#include <cstring>

#include "Engine/Input/InputSystem.h"

namespace Tolvarin::Game {
namespace {

class DesktopQuery final : public IInputPlatformQuery {
public:
    bool HasKeyboard() const override {
        if (GameInputUtil::ForceTouch()) return false;
        const char* force = std::getenv("TOLVARIN_FORCE_TOUCH");
        if (force && std::strcmp(force, "1") == 0) return false;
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
