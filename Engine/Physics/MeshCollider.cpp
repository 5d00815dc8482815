/*
 * Keeps a copy of a mesh's triangles and finds the ones near a box or a ray through a grid of
 * columns over x and z. Both setters and Clear replace the corner list and then call Rebuild,
 * which derives the triangle boxes and column lists from it. CollectShapes and RaycastLocal shift
 * their input into local space and visit candidates through ForEachNear. The visit stamps are
 * shared between queries on one collider, so those queries must not nest or run at the same time.
 */
#include "Engine/Physics/MeshCollider.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StringFormat.h"
#include "Engine/Rendering/Mesh.h"

namespace Engine {

namespace {
constexpr int kMaxColumnsPerSide = 64;
}

// A triangle with an index past the vertices is skipped and the rest are kept, whereas
// SetTriangles refuses the whole mesh. A null mesh empties the collider, and one or two leftover
// indices at the end of a sub-mesh are ignored.
void MeshCollider::SetSharedMesh(const std::shared_ptr<const Mesh>& mesh) {
    _corners.clear();
    if (mesh) {
        const auto& v = mesh->vertices();
        for (int sub = 0; sub < mesh->subMeshCount(); ++sub) {
            const auto& idx = mesh->GetTriangles(sub);
            for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
                if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size()) continue;
                _corners.push_back(v[idx[i]]);
                _corners.push_back(v[idx[i + 1]]);
                _corners.push_back(v[idx[i + 2]]);
            }
        }
    }
    Rebuild();
}

bool MeshCollider::SetTriangles(std::span<const glm::vec3> vertices, std::span<const int> indices) {
    _corners.clear();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        for (std::size_t k = 0; k < 3; ++k) {
            int index = indices[i + k];
            if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
                Log::Error(Format("Collider mesh of \"{0}\" refused: index {1} outside its {2} vertices",
                                  gameObject() ? gameObject()->name() : std::string("?"), index, vertices.size()));
                // Triangles before the bad index were already copied; they are dropped too, so a
                // refused mesh leaves nothing half built.
                _corners.clear();
                Rebuild();
                return false;
            }
            _corners.push_back(vertices[static_cast<std::size_t>(index)]);
        }
    }
    Rebuild();
    return true;
}

void MeshCollider::Clear() {
    _corners.clear();
    Rebuild();
}

// Must run after every change to _corners, because the boxes, stamps and column lists all refer to
// triangles by their position in it.
void MeshCollider::Rebuild() {
    std::size_t count = _corners.size() / 3;
    _boxLo.resize(count);
    _boxHi.resize(count);
    _columnStart.clear();
    _columnItems.clear();
    // Stamps start at 0 and the first query uses 1, so no triangle counts as visited yet.
    _seen.assign(count, 0);
    _visit = 0;
    // Zero columns marks an empty mesh; both ForEachNear and RaycastLocal test for it before
    // touching the lists.
    _columnsX = _columnsZ = 0;
    if (count == 0) {
        _lo = _hi = glm::vec3(0.0f);
        return;
    }
    _lo = glm::vec3(std::numeric_limits<float>::max());
    _hi = glm::vec3(std::numeric_limits<float>::lowest());
    for (std::size_t t = 0; t < count; ++t) {
        const glm::vec3* c = &_corners[t * 3];
        _boxLo[t] = glm::min(c[0], glm::min(c[1], c[2]));
        _boxHi[t] = glm::max(c[0], glm::max(c[1], c[2]));
        _lo = glm::min(_lo, _boxLo[t]);
        _hi = glm::max(_hi, _boxHi[t]);
    }
    glm::vec3 size = _hi - _lo;
    // Columns are at least one unit wide and widen for large meshes. A longer side of 128 gives a
    // width of 2, and the extra column added below takes the points on the far edge.
    _column = std::max(1.0f, std::max(size.x, size.z) / kMaxColumnsPerSide);
    _columnsX = static_cast<int>(size.x / _column) + 1;
    _columnsZ = static_cast<int>(size.z / _column) + 1;
    auto columnOf = [&](float v, float origin, int n) {
        // The clamp puts a point on or beyond an edge into the border column, so callers may pass
        // boxes that reach outside the mesh.
        return std::clamp(static_cast<int>(std::floor((v - origin) / _column)), 0, n - 1);
    };
    // Count, then fill (compressed rows).
    std::vector<std::uint32_t> counts(static_cast<std::size_t>(_columnsX * _columnsZ) + 1, 0);
    // The first pass counts the triangles of each column and the second writes them. A triangle is
    // listed in each column its box reaches.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t t = 0; t < count; ++t) {
            int x0 = columnOf(_boxLo[t].x, _lo.x, _columnsX), x1 = columnOf(_boxHi[t].x, _lo.x, _columnsX);
            int z0 = columnOf(_boxLo[t].z, _lo.z, _columnsZ), z1 = columnOf(_boxHi[t].z, _lo.z, _columnsZ);
            for (int z = z0; z <= z1; ++z) {
                for (int x = x0; x <= x1; ++x) {
                    auto cell = static_cast<std::size_t>(z * _columnsX + x);
                    if (pass == 0) ++counts[cell + 1];
                    else _columnItems[counts[cell]++] = static_cast<std::uint32_t>(t);
                }
            }
        }
        if (pass == 0) {
            // Running sums turn counts into start positions: columns with 2 and 1 triangles give
            // 0, 2, 3. The copy in _columnStart is taken here because the second pass advances
            // counts as it fills.
            for (std::size_t i = 1; i < counts.size(); ++i) counts[i] += counts[i - 1];
            _columnStart = counts;
            _columnItems.resize(counts.back());
        }
    }
}

template <class Visit>
void MeshCollider::ForEachNear(const glm::vec3& lo, const glm::vec3& hi, Visit&& visit) const {
    if (_columnsX == 0) return;
    if (lo.x > _hi.x || lo.y > _hi.y || lo.z > _hi.z || hi.x < _lo.x || hi.y < _lo.y || hi.z < _lo.z) return;
    if (++_visit == 0) {  // the stamp wrapped: start over
        std::fill(_seen.begin(), _seen.end(), 0);
        _visit = 1;
    }
    auto columnOf = [&](float v, float origin, int n) {
        return std::clamp(static_cast<int>(std::floor((v - origin) / _column)), 0, n - 1);
    };
    int x0 = columnOf(lo.x, _lo.x, _columnsX), x1 = columnOf(hi.x, _lo.x, _columnsX);
    int z0 = columnOf(lo.z, _lo.z, _columnsZ), z1 = columnOf(hi.z, _lo.z, _columnsZ);
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            auto cell = static_cast<std::size_t>(z * _columnsX + x);
            for (std::uint32_t i = _columnStart[cell]; i < _columnStart[cell + 1]; ++i) {
                std::uint32_t t = _columnItems[i];
                // A triangle listed in several columns carries the current stamp after its first
                // visit and is passed over in the others.
                if (_seen[t] == _visit) continue;
                _seen[t] = _visit;
                // Columns ignore height and are coarse, so each triangle's own box still has to
                // meet the query box.
                if (glm::any(glm::lessThan(hi, _boxLo[t])) || glm::any(glm::lessThan(_boxHi[t], lo))) continue;
                visit(t);
            }
        }
    }
}

Bounds MeshCollider::bounds() const {
    // Only the position is applied. An empty mesh gives a box of zero size at the object's
    // position.
    glm::vec3 offset = transform().position();
    return Bounds::FromMinMax(_lo + offset, _hi + offset);
}

void MeshCollider::CollectShapes(const glm::vec3& lo, const glm::vec3& hi, std::vector<PhysicsShape>& out) const {
    glm::vec3 offset = transform().position();
    ForEachNear(lo - offset, hi - offset, [&](std::uint32_t t) {
        out.push_back(PhysicsShape::Box(_boxLo[t] + offset, _boxHi[t] + offset));
    });
}

bool MeshCollider::RaycastLocal(const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
                                ShapeMath::RayResult& out) const {
    if (_columnsX == 0) return false;
    glm::vec3 offset = transform().position();
    glm::vec3 o = origin - offset;
    // Clip the ray to the mesh box so an endless ray visits only the columns it crosses.
    float t0 = 0.0f, t1 = maxDistance;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(dir[i]) < 1e-12f) {
            // A ray parallel to these two faces never crosses them, so it misses unless it already
            // runs between them.
            if (o[i] < _lo[i] || o[i] > _hi[i]) return false;
            continue;
        }
        // Distances at which the ray meets the two faces. From x 6 heading down x at a box
        // spanning 2 to 4, a is 4 and b is 2, hence the swap.
        float a = (_lo[i] - o[i]) / dir[i], b = (_hi[i] - o[i]) / dir[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        // The spans on the axes tried so far no longer overlap, so the ray passes beside the box.
        if (t0 > t1) return false;
    }
    glm::vec3 p0 = o + dir * t0, p1 = o + dir * t1;
    bool found = false;
    float best = maxDistance;
    // The box around the clipped ray selects the candidates. They come in column order, not by
    // distance, so all are tested, with best as the shrinking reach.
    ForEachNear(glm::min(p0, p1), glm::max(p0, p1), [&](std::uint32_t t) {
        ShapeMath::RayResult hit;
        const glm::vec3* c = &_corners[t * 3];
        if (ShapeMath::RayTriangle(o, dir, c[0], c[1], c[2], best, hit)) {
            best = hit.t;
            out = hit;
            found = true;
        }
    });
    return found;
}

}  // namespace Engine
