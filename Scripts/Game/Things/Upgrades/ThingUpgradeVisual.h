// The look of an upgradable thing: each level shows its own model, swapped in place
// when the level changes, with the dig-crack overlay drawn over whichever is shown.
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Texture2D;
}  // namespace Engine
namespace Tolvarin::Core::Things { class ThingUpgradeData; }
namespace Tolvarin::Core::Worlds { class ItemModelData; }

namespace Tolvarin::Game::Things {

class ThingUpgradeVisual : public Engine::Component {
public:
    // Editor-set.
    Engine::MeshFilter* _meshFilter = nullptr;
    Engine::MeshRenderer* _renderer = nullptr;
    std::shared_ptr<Engine::Material> _damageMaterial;

    // Shows the level's model; none leaves the look as it is.
    void UpgradeVisual(const Core::Things::ThingUpgradeData* upgrade);
    // The crack overlay over the model (the texture of the crack's stage).
    void ShowDamage(const std::shared_ptr<Engine::Texture2D>& crack);
    void ResetVisual();

    const Core::Things::ThingUpgradeData* Shown() const { return _shown; }
    // The shared mesh of a level model, built once per model.
    static std::shared_ptr<Engine::Mesh> MeshFor(const Core::Worlds::ItemModelData& model);

protected:
    void Awake() override;

private:
    // The level's own materials, then the same with the crack overlay.
    std::vector<std::shared_ptr<Engine::Material>> _materials;
    const Core::Things::ThingUpgradeData* _shown = nullptr;
};

}  // namespace Tolvarin::Game::Things
