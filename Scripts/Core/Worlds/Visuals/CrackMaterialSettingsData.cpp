/*
 * Loads the crack stages and maps damage progress to one of them in even steps, except that damage
 * above zero skips stage 0 when there is another.
 */
#include "Scripts/Core/Worlds/Visuals/CrackMaterialSettingsData.h"

#include <algorithm>
#include <cmath>

#include "Engine/Assets/AssetDatabase.h"

namespace Tolvarin::Core::Worlds {

ENGINE_REGISTER_ASSET(CrackMaterialSettingsData);

void CrackMaterialModel::Read(const Engine::AssetReader& r) {
    r.Field("MainTexture", MainTexture);
    r.Optional("NormalMap", NormalMap);
    r.Optional("HeightMap", HeightMap);
}

int CrackMaterialSettingsData::GetCrackStage(float damageProgress) const {
    const int n = static_cast<int>(_cracks.size());
    // With no stages, the clamp below would get an upper bound of -1 under its lower bound of 0.
    if (n == 0) return 0;
    // NaN counts as no damage rather than reaching the cast below.
    const float p = std::isnan(damageProgress) ? 0.0f : damageProgress;
    // With five stages, 0.6 gives floor(2.4) = 2, and the last stage needs a full 1.
    const float raw = std::floor(static_cast<float>(n - 1) * std::clamp(p, 0.0f, 1.0f));
    int stage = std::clamp(static_cast<int>(raw), 0, n - 1);
    // With five stages, 0.1 floors to 0 and is lifted to 1; a single stage stays at 0.
    if (stage == 0 && p > 0.0f) stage = std::min(1, n - 1);
    return stage;
}

const CrackMaterialModel& CrackMaterialSettingsData::GetCrackModel(float damageProgress) const {
    // Static, so the returned reference outlives the call.
    static const CrackMaterialModel none;
    if (_cracks.empty()) return none;
    return _cracks[static_cast<std::size_t>(GetCrackStage(damageProgress))];
}

void CrackMaterialSettingsData::Read(const Engine::AssetReader& r) {
    r.Field("_cracks", _cracks);
    if (_cracks.size() < 2) r.Fail("_cracks", "needs at least two stages");
}

}  // namespace Tolvarin::Core::Worlds
