// How the sky looks over a day: the turn axes and intensity limits of the sun and
// moon, the ambient, sky and fog colours over the day (0 midnight, 1 the end of
// the day), and the fog distances above and under water.
#pragma once

#include <glm/glm.hpp>

#include "Engine/Assets/DataAsset.h"
#include "Scripts/Core/Environment/ColorGradientData.h"
#include "Scripts/Core/Utils/FloatRange.h"

namespace Tolvarin::Core::Environment {

class SkyboxSettingsData : public Engine::DataAsset {
public:
    static constexpr const char* AssetPath = "World/Skybox.json";

    float TimeUpdateWaitSeconds = 5.0f;
    ColorGradientData AmbientSkyGradient;
    ColorGradientData AmbientEquatorGradient;
    ColorGradientData AmbientGroundGradient;
    glm::vec3 SunAxis{1.0f, 0.0f, 0.0f};
    glm::vec3 MoonAxis{1.0f, 0.0f, 0.0f};
    Vastel::Common::Utils::FloatRange SunIntensity{0.0f, 1.5f};
    Vastel::Common::Utils::FloatRange MoonIntensity{0.0f, 0.3f};
    Vastel::Common::Utils::FloatRange FogRange{60.0f, 140.0f};
    ColorGradientData FogGradient;
    Vastel::Common::Utils::FloatRange UnderwaterFogRange{8.0f, 20.0f};
    ColorGradientData UnderwaterFogGradient;

    // The sky shader's colours: the zenith, the horizon, and the sun's light.
    ColorGradientData SkyTopGradient;
    ColorGradientData SkyHorizonGradient;
    ColorGradientData SunColorGradient;
    glm::vec3 MoonColor{0.62f, 0.70f, 0.95f};

    void Read(const Engine::AssetReader& reader) override;
};

}  // namespace Tolvarin::Core::Environment
