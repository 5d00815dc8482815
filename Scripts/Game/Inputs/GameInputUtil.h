// The host queries the input service decides with: is a keyboard attached, and
// is this a desktop-class host. On the desktop a keyboard is always present
// unless touch play is forced (--touch).
#pragma once

#include <string>

namespace Tolvarin::Game {

class IInputPlatformQuery {
public:
    virtual ~IInputPlatformQuery() = default;
    virtual bool HasKeyboard() const = 0;
    virtual bool HasSystemFeature(const std::string& feature) const = 0;
};

class GameInputUtil {
public:
    static constexpr const char* DesktopHostFeature = "com.google.android.play.feature.HPE_EXPERIENCE";
    static constexpr const char* ChromeOsFeature = "org.chromium.arc";

    static bool HasKeyboard() { return Platform().HasKeyboard(); }
    static bool IsGooglePlayGames() { return Platform().HasSystemFeature(DesktopHostFeature); }
    static bool IsChromeOS() { return Platform().HasSystemFeature(ChromeOsFeature); }

    // Desktop play with the touch controls, as on a phone without a keyboard.
    static void SetForceTouch(bool force) { s_forceTouch = force; }
    static bool ForceTouch() { return s_forceTouch; }

    // Replaces the host queries (tests); null goes back to the desktop's.
    static void SetPlatform(const IInputPlatformQuery* platform) { s_platform = platform; }

private:
    static const IInputPlatformQuery& Platform();
    static inline const IInputPlatformQuery* s_platform = nullptr;
    static inline bool s_forceTouch = false;
};

}  // namespace Tolvarin::Game
