/*
 * Fills the sky's settings from their asset and reports values the sky could not work with. Read
 * takes the keys in order, and the two small checks report a bad range or axis through the reader
 * under the key's own name. They look at the members after those are read, so a header default is
 * held to the same rules as an authored value.
 */
#include "Scripts/Core/Environment/SkyboxSettingsData.h"

#include "Engine/Assets/AssetDatabase.h"

namespace Tolvarin::Core::Environment {

ENGINE_REGISTER_ASSET(SkyboxSettingsData);

namespace {

// Equal limits pass, so a range such as 1 to 1 can hold a value constant.
void CheckRange(const Engine::AssetReader& reader, const char* name, const Vastel::Common::Utils::FloatRange& range) {
    if (range.Min > range.Max) reader.Fail(name, "has Min above Max");
}

// Compares the squared length, so an axis shorter than 0.0001 counts as zero: (0.00005, 0, 0)
// gives 2.5e-9 and fails. The axis need not have unit length.
void CheckAxis(const Engine::AssetReader& reader, const char* name, const glm::vec3& axis) {
    if (glm::dot(axis, axis) < 1e-8f) reader.Fail(name, "must not be the zero vector");
}

}  // namespace

void SkyboxSettingsData::Read(const Engine::AssetReader& reader) {
    reader.Optional("TimeUpdateWaitSeconds", TimeUpdateWaitSeconds);
    // The negated test also rejects NaN, which a plain "<= 0" would let through.
    if (!(TimeUpdateWaitSeconds > 0.0f)) reader.Fail("TimeUpdateWaitSeconds", "must be above 0");
    reader.Field("AmbientSkyGradient", AmbientSkyGradient);
    reader.Field("AmbientEquatorGradient", AmbientEquatorGradient);
    reader.Field("AmbientGroundGradient", AmbientGroundGradient);
    reader.Optional("SunAxis", SunAxis);
    reader.Optional("MoonAxis", MoonAxis);
    CheckAxis(reader, "SunAxis", SunAxis);
    CheckAxis(reader, "MoonAxis", MoonAxis);
    reader.Optional("SunIntensity", SunIntensity);
    reader.Optional("MoonIntensity", MoonIntensity);
    reader.Optional("FogRange", FogRange);
    reader.Field("FogGradient", FogGradient);
    reader.Optional("UnderwaterFogRange", UnderwaterFogRange);
    reader.Field("UnderwaterFogGradient", UnderwaterFogGradient);
    reader.Field("SkyTopGradient", SkyTopGradient);
    reader.Field("SkyHorizonGradient", SkyHorizonGradient);
    reader.Field("SunColorGradient", SunColorGradient);
    reader.Optional("MoonColor", MoonColor);
    CheckRange(reader, "SunIntensity", SunIntensity);
    CheckRange(reader, "MoonIntensity", MoonIntensity);
    CheckRange(reader, "FogRange", FogRange);
    CheckRange(reader, "UnderwaterFogRange", UnderwaterFogRange);
}

}  // namespace Tolvarin::Core::Environment
