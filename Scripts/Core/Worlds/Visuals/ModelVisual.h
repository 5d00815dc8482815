// An item shown by its low-poly model (tools, food, things): the mesh is built once
// per model from "Models/Items/<item Name>.json" and shared by every visual of it.
#pragma once

#include <memory>

#include "Scripts/Core/Worlds/Visuals/ItemVisual.h"

namespace Engine { class Mesh; class MeshFilter; }

namespace Tolvarin::Core::Worlds {

class ItemModelData;

class ModelVisual : public ItemVisual {
public:
    // Editor-set.
    Engine::MeshFilter* _meshFilter = nullptr;

    // A missing or bad model is logged once and shown as a plain block.
    void Init(const Items::ItemData& data) override;
    // Pickers light the whole model up with one glow pass.
    void Highlight() override;
    const ItemModelData* model() const { return _model; }

    // The shared mesh of the item's model, null when it has none.
    static std::shared_ptr<Engine::Mesh> MeshFor(const Items::ItemData& data, const ItemModelData** model = nullptr);

private:
    const ItemModelData* _model = nullptr;
};

}  // namespace Tolvarin::Core::Worlds
