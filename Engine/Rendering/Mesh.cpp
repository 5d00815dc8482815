/*
 * Stores and edits triangle data in one of two forms, plain float lists or packed lists, with
 * _packed telling which is live. Data is copied in by the setters or swapped in from a builder,
 * and new list data marks the mesh changed. Positions have to be set before triangles, since
 * indices are checked against them, and facing groups after triangles, since they are checked
 * against the index counts. Normals and tangents are worked out from the plain lists.
 */
#include "Engine/Rendering/Mesh.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

template <class T>
void Assign(std::vector<T>& to, std::span<const T> from) {
    to.assign(from.begin(), from.end());
}

}  // namespace

void Mesh::Clear() {
    _vertices.clear();
    _normals.clear();
    _uv.clear();
    _colors.clear();
    _tangents.clear();
    for (auto& s : _subMeshes) s.clear();
    _subMeshes.resize(1);
    _packedVertices.clear();
    _packedSubMeshes.clear();
    _packedCount = 0;
    _packed = false;
    _released = false;
    _subMeshCounts.assign(1, 0);
    ClearFacingGroups();
    _indexCount = 0;
    _bounds = Bounds();
    MarkChanged();
}

void Mesh::SetVertices(std::span<const glm::vec3> v) {
    // Plain positions can't live beside packed vertices, so a packed mesh is emptied first and
    // becomes a plain one.
    if (_packed) Clear();
    Assign(_vertices, v);
    RecalculateBounds();
    MarkChanged();
}
void Mesh::SetNormals(std::span<const glm::vec3> n) {
    Assign(_normals, n);
    MarkChanged();
}
void Mesh::SetUVs(std::span<const glm::vec2> uv) {
    Assign(_uv, uv);
    MarkChanged();
}
void Mesh::SetColors(std::span<const Color> c) {
    Assign(_colors, c);
    MarkChanged();
}
void Mesh::SetTangents(std::span<const glm::vec4> t) {
    Assign(_tangents, t);
    MarkChanged();
}

// After the swap the caller's vectors hold the mesh's former contents, not empty lists, so a
// builder has to clear them before filling them again.
void Mesh::SwapInLists(std::vector<glm::vec3>& vertices, std::vector<glm::vec3>& normals, std::vector<glm::vec2>& uv,
                       std::vector<glm::vec4>& tangents, std::span<std::vector<std::uint32_t>* const> subMeshes,
                       const Bounds& bounds) {
    ClearFacingGroups();
    _vertices.swap(vertices);
    _normals.swap(normals);
    _uv.swap(uv);
    _tangents.swap(tangents);
    _colors.clear();
    _subMeshes.resize(std::max<std::size_t>(subMeshes.size(), 1));
    for (std::size_t s = 0; s < subMeshes.size(); ++s) _subMeshes[s].swap(*subMeshes[s]);
    _bounds = bounds;
    _packedVertices.clear();
    _packedSubMeshes.clear();
    _packedCount = 0;
    _packed = false;
    _released = false;
    CountIndices();
    MarkChanged();
}

void Mesh::SwapInPacked(PackedVertexList& vertices, const glm::vec3& origin, std::span<PackedIndexList* const> subMeshes,
                        const Bounds& bounds) {
    ClearFacingGroups();
    _vertices.clear();
    _normals.clear();
    _uv.clear();
    _colors.clear();
    _tangents.clear();
    _packedVertices.swap(vertices);
    _packedCount = _packedVertices.size();
    _packedOrigin = origin;
    _packedSubMeshes.resize(std::max<std::size_t>(subMeshes.size(), 1));
    for (std::size_t s = 0; s < subMeshes.size(); ++s) _packedSubMeshes[s].swap(*subMeshes[s]);
    // The plain sub-meshes stay empty but equal in number, because subMeshCount() and
    // CountIndices() take the count from them for both forms.
    _subMeshes.resize(_packedSubMeshes.size());
    for (auto& list : _subMeshes) list.clear();
    _packed = true;
    _released = false;
    _bounds = bounds;
    CountIndices();
    MarkChanged();
}

std::span<const std::uint32_t> Mesh::Indices(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) return {};
    const auto s = static_cast<std::size_t>(subMesh);
    if (_packed) return s < _packedSubMeshes.size() ? std::span<const std::uint32_t>(_packedSubMeshes[s]) : std::span<const std::uint32_t>();
    return _subMeshes[s];
}

std::size_t Mesh::IndexCount(int subMesh) const {
    if (subMesh < 0 || static_cast<std::size_t>(subMesh) >= _subMeshCounts.size()) return 0;
    return _subMeshCounts[static_cast<std::size_t>(subMesh)];
}

void Mesh::ReleaseCpuLists() const {
    if (!_packed) return;
    // Swapping with a temporary gives the storage up with it, where clear() could keep the
    // capacity. The counts aren't redone here, so vertexCount() and IndexCount() go on describing
    // the released lists.
    PackedVertexList().swap(_packedVertices);
    for (auto& list : _packedSubMeshes) PackedIndexList().swap(list);
    _released = true;
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 1) count = 1;
    _subMeshes.resize(static_cast<std::size_t>(count));
    // The dropped sub-meshes may have held the last groups, so the flag is worked out again.
    // Growing needs no change here.
    if (_facing.size() > _subMeshes.size()) {
        _facing.resize(_subMeshes.size());
        NoteFacingGroups();
    }
    CountIndices();
    MarkChanged();
}

// Checks everything before writing, so a refused call leaves the old indices and groups in place.
// An empty span passes and empties the sub-mesh. A packed mesh has no plain vertices, so any index
// is refused.
bool Mesh::SetTriangles(std::span<const std::uint32_t> indices, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Log::Error("Mesh " + _name + ": no sub-mesh " + std::to_string(subMesh));
        return false;
    }
    if (indices.size() % 3 != 0) {
        Log::Error("Mesh " + _name + ": index count " + std::to_string(indices.size()) + " is not a multiple of 3");
        return false;
    }
    const auto n = static_cast<std::uint32_t>(_vertices.size());
    for (auto i : indices) {
        if (i >= n) {
            Log::Error("Mesh " + _name + ": index " + std::to_string(i) + " is past the " + std::to_string(n) + " vertices");
            return false;
        }
    }
    Assign(_subMeshes[static_cast<std::size_t>(subMesh)], indices);
    // The old groups describe the old index order and have to go. Passing none skips the cover
    // check, so it doesn't matter that the counts are still the old ones.
    SetFacingGroups(subMesh, {});
    CountIndices();
    MarkChanged();
    return true;
}

bool Mesh::SetTriangles(std::span<const int> indices, int subMesh) {
    if (subMesh < 0 || subMesh >= subMeshCount()) {
        Log::Error("Mesh " + _name + ": no sub-mesh " + std::to_string(subMesh));
        return false;
    }
    const auto n = static_cast<long long>(_vertices.size());
    if (indices.size() % 3 != 0) {
        Log::Error("Mesh " + _name + ": index count " + std::to_string(indices.size()) + " is not a multiple of 3");
        return false;
    }
    for (int i : indices) {
        if (i < 0 || i >= n) {
            Log::Error("Mesh " + _name + ": index " + std::to_string(i) + " is outside the " + std::to_string(n) + " vertices");
            return false;
        }
    }
    auto& out = _subMeshes[static_cast<std::size_t>(subMesh)];
    out.resize(indices.size());
    for (std::size_t k = 0; k < indices.size(); ++k) out[k] = static_cast<std::uint32_t>(indices[k]);
    SetFacingGroups(subMesh, {});
    CountIndices();
    MarkChanged();
    return true;
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int subMesh) const {
    static const std::vector<std::uint32_t> empty;
    if (subMesh < 0 || subMesh >= subMeshCount()) return empty;
    return _subMeshes[static_cast<std::size_t>(subMesh)];
}

void Mesh::ClearFacingGroups() {
    for (auto& f : _facing) {
        f.groups.clear();
        f.steps.clear();
    }
    _hasFacingGroups = false;
}

// Call this after the sub-mesh's indices are set and counted. Groups that fail the checks are
// logged and dropped, leaving the sub-mesh with none; an empty span clears them without a message.
void Mesh::SetFacingGroups(int subMesh, std::span<const FacingGroup> groups, std::span<const FacingStep> steps) {
    if (subMesh < 0 || subMesh >= subMeshCount()) return;
    if (groups.empty() && static_cast<std::size_t>(subMesh) >= _facing.size()) return;
    if (_facing.size() < _subMeshes.size()) _facing.resize(_subMeshes.size());
    Facing& kept = _facing[static_cast<std::size_t>(subMesh)];
    kept.groups.clear();
    kept.steps.clear();
    // The groups stand for the whole sub-mesh when it is split: they must cover its
    // indices in order, and their steps their own indices, or a draw would leave
    // triangles out or read past them.
    std::size_t end = 0;
    bool sound = true;
    for (const FacingGroup& g : groups) {
        // Widened to size_t so that large values can't wrap in 32 bits. Groups of (first 0, count
        // 12) and (first 12, count 6) end at 18; a second one starting at 15 leaves a gap and
        // fails.
        sound = sound && g.first == end && std::size_t{g.firstStep} + g.stepCount <= steps.size();
        end = std::size_t{g.first} + g.count;
        // Steps start at 0, rise strictly and stay inside the group: with a count of 12, offsets
        // 0, 6 pass, while 0, 6, 6 or 0, 12 fail. Testing sound first keeps a bad step range from
        // being read.
        for (std::uint32_t s = 0; sound && s < g.stepCount; ++s) {
            const std::uint32_t offset = steps[g.firstStep + s].offset;
            sound = offset < g.count && (s == 0 ? offset == 0 : offset > steps[g.firstStep + s - 1].offset);
        }
    }
    if (!groups.empty() && (!sound || end != IndexCount(subMesh))) {
        Log::Error("Mesh " + _name + ": facing groups do not cover its " + std::to_string(IndexCount(subMesh)) +
                   " indices in order (they reach " + std::to_string(end) + ")");
    } else {
        kept.groups.assign(groups.begin(), groups.end());
        kept.steps.assign(steps.begin(), steps.end());
    }
    NoteFacingGroups();
}

void Mesh::NoteFacingGroups() {
    _hasFacingGroups = std::any_of(_facing.begin(), _facing.end(), [](const Facing& f) { return !f.groups.empty(); });
}

// Refreshes the count of each sub-mesh and their sum from whichever form is live, so it has to run
// after _packed and the lists are set.
void Mesh::CountIndices() {
    _indexCount = 0;
    _subMeshCounts.assign(_subMeshes.size(), 0);
    for (std::size_t s = 0; s < _subMeshes.size(); ++s) {
        const std::size_t n = _packed ? (s < _packedSubMeshes.size() ? _packedSubMeshes[s].size() : 0) : _subMeshes[s].size();
        _subMeshCounts[s] = n;
        _indexCount += n;
    }
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = Bounds();
        return;
    }
    glm::vec3 mn = _vertices[0], mx = _vertices[0];
    for (auto& v : _vertices) {
        mn = glm::min(mn, v);
        mx = glm::max(mx, v);
    }
    _bounds = Bounds::FromMinMax(mn, mx);
}

void Mesh::RecalculateNormals() {
    _normals.assign(_vertices.size(), glm::vec3(0.0f));
    for (auto& s : _subMeshes) {
        for (std::size_t k = 0; k + 2 < s.size(); k += 3) {
            auto a = s[k], b = s[k + 1], c = s[k + 2];
            // Front faces wind clockwise seen from outside; in left-handed space that
            // makes (b - a) x (c - a) point outward.
            glm::vec3 n = glm::cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
            _normals[a] += n;
            _normals[b] += n;
            _normals[c] += n;
        }
    }
    for (auto& n : _normals) {
        float len = glm::length(n);
        // A vertex with no triangles, or whose normals cancel out, would divide by zero here; it
        // gets an upward normal instead.
        n = len > 1e-20f ? n / len : glm::vec3(0, 1, 0);
    }
    MarkChanged();
}

void Mesh::RecalculateTangents() {
    const std::size_t n = _vertices.size();
    if (_normals.size() != n) RecalculateNormals();
    std::vector<glm::vec3> tan(n, glm::vec3(0.0f)), bit(n, glm::vec3(0.0f));
    const bool hasUv = _uv.size() == n;
    for (auto& s : _subMeshes) {
        for (std::size_t k = 0; k + 2 < s.size(); k += 3) {
            auto a = s[k], b = s[k + 1], c = s[k + 2];
            glm::vec3 e1 = _vertices[b] - _vertices[a], e2 = _vertices[c] - _vertices[a];
            // Without matching UVs the edges themselves act as the axes: det is 1, so t becomes e1
            // and bt becomes e2.
            glm::vec2 d1(1, 0), d2(0, 1);
            if (hasUv) {
                d1 = _uv[b] - _uv[a];
                d2 = _uv[c] - _uv[a];
            }
            float det = d1.x * d2.y - d2.x * d1.y;
            // UVs that fall on one line or point give no direction to solve for, and dividing by
            // det would blow up.
            if (std::fabs(det) < 1e-20f) continue;
            float r = 1.0f / det;
            // Solves e1 = t * d1.x + bt * d1.y and e2 = t * d2.x + bt * d2.y for t and bt.
            glm::vec3 t = (e1 * d2.y - e2 * d1.y) * r;
            glm::vec3 bt = (e2 * d1.x - e1 * d2.x) * r;
            for (auto v : {a, b, c}) {
                tan[v] += t;
                bit[v] += bt;
            }
        }
    }
    _tangents.resize(n);
    for (std::size_t v = 0; v < n; ++v) {
        const glm::vec3& nrm = _normals[v];
        // Removes the part along the normal, since a smoothed normal need not be at right angles
        // to the summed tangent.
        glm::vec3 t = tan[v] - nrm * glm::dot(nrm, tan[v]);
        float len = glm::length(t);
        if (len < 1e-20f) {
            // No UV gradient: any vector at right angles to the normal will do.
            t = std::fabs(nrm.x) < 0.9f ? glm::cross(nrm, glm::vec3(1, 0, 0)) : glm::cross(nrm, glm::vec3(0, 1, 0));
            len = glm::length(t);
        }
        t /= len;
        // Mirrored UVs turn the summed bitangent against cross(normal, tangent), which gives -1; a
        // zero sum counts as +1.
        float w = glm::dot(glm::cross(nrm, t), bit[v]) < 0.0f ? -1.0f : 1.0f;
        _tangents[v] = glm::vec4(t, w);
    }
    MarkChanged();
}

}  // namespace Engine
