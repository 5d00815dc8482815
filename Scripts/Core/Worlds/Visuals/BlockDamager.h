// Dig feedback on a block: the crack overlay by damage and, when the block breaks,
// a shatter of small pieces textured like it.
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine { class Mesh; class ParticleSystem; }
namespace Tolvarin::Core::Blocks { class WorldBlockSettingsData; }

namespace Tolvarin::Core::Worlds {

class BlockCrack;
class BlockModel;

class BlockDamager : public Engine::Component {
public:
    // Editor-set.
    Engine::ParticleSystem* _shutterParticles = nullptr;
    BlockCrack* _crack = nullptr;
    std::vector<std::shared_ptr<Engine::Mesh>> _particleMeshes;

    // digProgress: the remaining fraction of the dig time, 1 at the start, 0 when done.
    void Damage(const BlockModel& block, float digProgress);
    void ResetDamage();

protected:
    void Start() override;

private:
    void Shatter(const BlockModel& block);
    const Blocks::WorldBlockSettingsData* _blockSettings = nullptr;
    Engine::ParticleSystem* _particlesRenderer = nullptr;
};

}  // namespace Tolvarin::Core::Worlds
