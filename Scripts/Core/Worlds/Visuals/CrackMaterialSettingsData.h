// The dig-crack stages shared by blocks and things: stage 0 (no damage) first.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/DataAsset.h"

namespace Engine { class Texture2D; }

namespace Tolvarin::Core::Worlds {

// The textures of one crack stage, as paths below Assets/.
struct CrackMaterialModel {
    std::string MainTexture;
    std::string NormalMap;
    std::string HeightMap;
    void Read(const Engine::AssetReader& r);
};

class CrackMaterialSettingsData : public Engine::DataAsset {
public:
    static constexpr const char* AssetPath = "Settings/CrackMaterialSettings.json";

    std::vector<CrackMaterialModel> _cracks;

    // The stage for a damage progress 0..1: any started damage shows at least stage 1.
    int GetCrackStage(float damageProgress) const;
    const CrackMaterialModel& GetCrackModel(float damageProgress) const;

    void Read(const Engine::AssetReader& r) override;
};

}  // namespace Tolvarin::Core::Worlds
