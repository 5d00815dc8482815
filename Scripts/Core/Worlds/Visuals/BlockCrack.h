// The crack overlay: a cube a little larger than a block, drawn over the block
// being dug with the crack stage of its damage. Starts hidden.
#pragma once

#include <glm/glm.hpp>

#include "Scripts/Core/Worlds/Visuals/OverlayCube.h"

namespace Engine { class Material; }

namespace Tolvarin::Core::Worlds {

class CrackMaterialSettingsData;
struct CrackMaterialModel;

class BlockCrack : public OverlayCube {
public:
    // Editor-set.
    Engine::Material* _crackMaterial = nullptr;
    const CrackMaterialSettingsData* _crackMaterialSettings = nullptr;

    // position: the block's cell corner; damageProgress 0..1, hidden from 1 on.
    void ShowDamage(const glm::vec3& position, float damageProgress);
    void ShowAt(const glm::vec3& position);

private:
    // The stage the material holds; digging calls every frame, the stage changes seldom.
    const CrackMaterialModel* _shownStage = nullptr;
};

}  // namespace Tolvarin::Core::Worlds
