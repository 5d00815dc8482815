// Draws the MeshFilter's mesh of its object with one material per sub-mesh; more
// materials than sub-meshes draw the last sub-mesh again, which is how an overlay
// pass (a highlight) is added. Only enabled renderers on active objects are drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Bounds.h"
#include "Engine/Rendering/Material.h"

namespace Engine {

class CullingGrid;
class Mesh;
class MeshFilter;

class MeshRenderer : public Component {
public:
    ~MeshRenderer() override;

    const std::shared_ptr<Material>& sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) { _materials = std::move(materials); }
    // This renderer's own copy of its first material, made on first use.
    Material* material();

    // The mesh drawn (from the MeshFilter), or null.
    Mesh* mesh() const;
    // The mesh bounds in world space.
    Bounds bounds() const;
    // The same for a mesh already looked up, kept while neither the object's pose nor
    // the mesh's bounds change (a rebuilt chunk brings new bounds).
    const Bounds& WorldBounds(const Mesh& mesh) const;

    // Every renderer that is enabled on an active object, in the order they came on.
    static const std::vector<MeshRenderer*>& active();
    // Where each of those sits in a culling grid (no grid: culled on its own).
    struct GridPlace {
        const CullingGrid* grid = nullptr;
        int block = -1;
    };
    static const std::vector<GridPlace>& activePlaces();
    const CullingGrid* cullingGrid() const { return _grid.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CullingGrid;
    static constexpr std::size_t Unlisted = static_cast<std::size_t>(-1);
    void Unlist();
    void NotePlace();  // the grid place changed
    std::vector<std::shared_ptr<Material>> _materials;
    bool _ownsFirst = false;
    mutable Ref<MeshFilter> _filter;
    std::size_t _listIndex = Unlisted;
    std::shared_ptr<CullingGrid> _grid;
    int _gridBlock = -1;
    struct BoundsCache {
        const Mesh* mesh = nullptr;
        Bounds local;
        std::uint64_t poseVersion = 0;
        Bounds world;
    };
    mutable BoundsCache _boundsCache;
};

}  // namespace Engine
