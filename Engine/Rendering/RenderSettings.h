// The scene's environment: the ambient light (sky, equator and ground colours,
// blended by a surface's facing), linear fog and the sky material. One set for the
// running scene; Reset() restores the defaults (scene loads, tests).
#pragma once

#include <memory>

#include "Engine/Rendering/Color.h"

namespace Engine {

class Material;

enum class AmbientMode { Trilight, Flat };

struct RenderSettingsState {
    AmbientMode ambientMode = AmbientMode::Trilight;
    Color ambientSkyColor{0.54f, 0.62f, 0.72f, 1.0f};
    Color ambientEquatorColor{0.46f, 0.48f, 0.50f, 1.0f};
    Color ambientGroundColor{0.24f, 0.22f, 0.20f, 1.0f};
    float ambientIntensity = 1.0f;
    bool fog = false;
    Color fogColor{0.62f, 0.74f, 0.86f, 1.0f};
    float fogStartDistance = 60.0f;
    float fogEndDistance = 140.0f;
    std::shared_ptr<Material> skybox;
};

class RenderSettings {
public:
    static RenderSettingsState& state() { return s; }
    static void Reset() { s = RenderSettingsState{}; }

    static const Color& ambientSkyColor() { return s.ambientSkyColor; }
    static void SetAmbientSkyColor(const Color& c) { s.ambientSkyColor = c; }
    static const Color& ambientEquatorColor() { return s.ambientEquatorColor; }
    static void SetAmbientEquatorColor(const Color& c) { s.ambientEquatorColor = c; }
    static const Color& ambientGroundColor() { return s.ambientGroundColor; }
    static void SetAmbientGroundColor(const Color& c) { s.ambientGroundColor = c; }
    // Flat ambient uses the sky colour everywhere.
    static AmbientMode ambientMode() { return s.ambientMode; }
    static void SetAmbientMode(AmbientMode m) { s.ambientMode = m; }

    static bool fog() { return s.fog; }
    static void SetFog(bool on) { s.fog = on; }
    static const Color& fogColor() { return s.fogColor; }
    static void SetFogColor(const Color& c) { s.fogColor = c; }
    static float fogStartDistance() { return s.fogStartDistance; }
    static void SetFogStartDistance(float d) { s.fogStartDistance = d; }
    static float fogEndDistance() { return s.fogEndDistance; }
    static void SetFogEndDistance(float d) { s.fogEndDistance = d; }

    // Drawn behind everything by cameras that clear with the sky; null: solid colour.
    static const std::shared_ptr<Material>& skybox() { return s.skybox; }
    static void SetSkybox(std::shared_ptr<Material> m) { s.skybox = std::move(m); }

private:
    static inline RenderSettingsState s{};
};

}  // namespace Engine
