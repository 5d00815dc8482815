/*
 * Keeps the list of enabled renderers beside a list of their grid places, and answers what a
 * renderer draws and where. Enabling appends to both lists and _listIndex remembers the slot;
 * disabling or destruction takes the same slot out of both. The mesh comes from the MeshFilter on
 * the same object, and its world bounds are cached.
 */
#include "Engine/Rendering/MeshRenderer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/CullingGrid.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"

namespace Engine {
namespace {

// The active renderers and, in step with them, their grid places: the render
// pipeline passes over a renderer in a block out of sight without reading it.
std::vector<MeshRenderer*>& ActiveList() {
    static std::vector<MeshRenderer*> list;
    return list;
}

std::vector<MeshRenderer::GridPlace>& Places() {
    static std::vector<MeshRenderer::GridPlace> places;
    return places;
}

}  // namespace

MeshRenderer::~MeshRenderer() { Unlist(); }

const std::vector<MeshRenderer*>& MeshRenderer::active() { return ActiveList(); }
const std::vector<MeshRenderer::GridPlace>& MeshRenderer::activePlaces() { return Places(); }

void MeshRenderer::OnEnable() {
    // A second entry for the same renderer would be left behind on removal.
    if (_listIndex != Unlisted) return;
    _listIndex = ActiveList().size();
    ActiveList().push_back(this);
    Places().push_back({_grid.get(), _gridBlock});
}

void MeshRenderer::OnDisable() { Unlist(); }

void MeshRenderer::NotePlace() {
    if (_listIndex != Unlisted) Places()[_listIndex] = {_grid.get(), _gridBlock};
}

void MeshRenderer::Unlist() {
    if (_listIndex == Unlisted) return;
    auto& list = ActiveList();
    auto& places = Places();
    // Swap-remove keeps enabling and disabling thousands of chunks cheap.
    list[_listIndex] = list.back();
    places[_listIndex] = places.back();
    // The moved renderer has to learn its new slot: removing A from A, B, C puts C in slot 0. When
    // this renderer is itself the last one, the write lands on its own index, so the reset to
    // Unlisted has to come last.
    list[_listIndex]->_listIndex = _listIndex;
    list.pop_back();
    places.pop_back();
    _listIndex = Unlisted;
}

const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() const {
    static const std::shared_ptr<Material> none;
    return _materials.empty() ? none : _materials.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (_materials.empty()) _materials.push_back(std::move(material));
    else _materials.front() = std::move(material);
    // The new material is shared, so the next material() call makes a fresh copy.
    _ownsFirst = false;
}

Material* MeshRenderer::material() {
    if (_materials.empty() || !_materials.front()) return nullptr;
    if (!_ownsFirst) {
        _materials.front() = std::make_shared<Material>(*_materials.front());
        _ownsFirst = true;
    }
    return _materials.front().get();
}

Mesh* MeshRenderer::mesh() const {
    MeshFilter* f = _filter.Get();
    if (!f && gameObject()) {
        f = gameObject()->GetComponent<MeshFilter>();
        // Kept so that later calls skip the component search; while no filter is found, the search
        // repeats.
        _filter = f;
    }
    return f ? f->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    Mesh* m = mesh();
    if (!m) return Bounds(transform().position(), glm::vec3(0.0f));
    return WorldBounds(*m);
}

// The result refers to the single cache entry, so a call for another mesh overwrites it.
const Bounds& MeshRenderer::WorldBounds(const Mesh& mesh) const {
    const Transform& t = transform();
    const glm::mat4& matrix = t.localToWorldMatrix();
    BoundsCache& c = _boundsCache;
    // The mesh's bounds are compared, not a change count: they are all the result depends on.
    if (c.mesh != &mesh || c.poseVersion != t.worldVersion() || !(c.local == mesh.bounds())) {
        c.mesh = &mesh;
        c.local = mesh.bounds();
        c.poseVersion = t.worldVersion();
        c.world = c.local.Transformed(matrix);
    }
    return c.world;
}

}  // namespace Engine
