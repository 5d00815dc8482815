/*
 * Reads item models made of box and wedge parts and turns them into bounds and a mesh. BuildMesh
 * sends each part through AddPart, which lists the shape's faces in a unit box, and on to AddFace,
 * which scales, turns and textures a face and appends it to the shared lists. Triangles are split
 * by whether the part has an atlas tile. Bounds and AddFace both turn a part about its own centre,
 * so a change to one needs the same change in the other.
 */
#include "Scripts/Core/Worlds/Visuals/ItemModelData.h"

#include <algorithm>
#include <array>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Mesh.h"
#include "Scripts/Core/Blocks/WorldBlockSettingsData.h"

namespace Tolvarin::Core::Worlds {

ENGINE_REGISTER_ASSET(ItemModelData);

void ItemModelPart::Read(const Engine::AssetReader& r) {
    std::string shape = "Box";
    r.Optional("Shape", shape);
    if (shape == "Box") Shape = ItemModelShape::Box;
    else if (shape == "Wedge") Shape = ItemModelShape::Wedge;
    else r.Fail("Shape", "must be Box or Wedge, not " + shape);
    r.Field("From", From);
    r.Field("To", To);
    r.Optional("Rotation", Rotation);
    r.Optional("Color", Color);
    r.Optional("Tile", Tile);
    // A part with no thickness on some axis would have faces without area, whose normal AddFace
    // could not normalise.
    if (!glm::all(glm::lessThan(From, To))) r.Fail("To", "must lie above From on every axis");
    if (Tile < -1 || Tile > 63) r.Fail("Tile", "must be an atlas tile 0..63, or -1 for a flat colour");
}

void ItemModelData::Read(const Engine::AssetReader& r) {
    r.Field("Parts", Parts);
    if (Parts.empty()) r.Fail("Parts", "must hold at least one part");
}

void ItemModelData::Bounds(glm::vec3& min, glm::vec3& max) const {
    // The limits start inside out, so the first corner replaces both.
    min = glm::vec3(1e9f);
    max = glm::vec3(-1e9f);
    for (const ItemModelPart& part : Parts) {
        const glm::vec3 centre = (part.From + part.To) * 0.5f;
        const glm::quat rotation = Engine::EulerToQuat(part.Rotation);
        // The three bits of corner choose From or To per axis: 5 takes To.x, From.y and To.z. A
        // wedge is measured by its whole box.
        for (int corner = 0; corner < 8; ++corner) {
            glm::vec3 p((corner & 1) ? part.To.x : part.From.x, (corner & 2) ? part.To.y : part.From.y, (corner & 4) ? part.To.z : part.From.z);
            p = centre + rotation * (p - centre);
            min = glm::min(min, p);
            max = glm::max(max, p);
        }
    }
    if (Parts.empty()) min = max = glm::vec3(0.0f);
}

namespace {

struct MeshLists {
    std::vector<glm::vec3> vertices, normals;
    std::vector<glm::vec2> uvs;
    std::vector<Engine::Color> colors;
    // List 0 takes the tiled faces and list 1 the flat-coloured ones; both index the same
    // vertices.
    std::array<std::vector<std::uint32_t>, 2> triangles;
};

// One flat polygon (3 or 4 corners in the unit box of the part) turned outward.
void AddFace(MeshLists& out, const ItemModelPart& part, const Blocks::WorldBlockSettingsData& atlas, std::vector<glm::vec3> unit) {
    const glm::vec3 size = part.To - part.From;
    const glm::vec3 centre = (part.From + part.To) * 0.5f;
    const glm::quat rotation = Engine::EulerToQuat(part.Rotation);
    std::vector<glm::vec3> points;
    glm::vec3 centroid(0.0f);
    for (const glm::vec3& u : unit) {
        points.push_back(part.From + u * size);
        centroid += points.back();
    }
    centroid /= static_cast<float>(points.size());
    // The outward test runs on unrotated points, against the centre of the unrotated box; the
    // rotation is applied to the normal and the points afterwards.
    glm::vec3 normal = glm::cross(points[1] - points[0], points[2] - points[0]);
    if (glm::dot(normal, centroid - centre) < 0.0f) {
        std::reverse(points.begin(), points.end());
        // Reversed along with the points, because the texture step below pairs points[i] with
        // unit[i].
        std::reverse(unit.begin(), unit.end());
        normal = -normal;
    }
    normal = rotation * glm::normalize(normal);
    // Texture across the face's two widest axes, a unit of model space per tile.
    const glm::vec3 n = glm::abs(glm::normalize(glm::cross(points[1] - points[0], points[2] - points[0])));
    // The axis the normal leans to most is dropped: a top face, with normal (0, 1, 0), drops y and
    // takes its texture from x and z. A tie between y and z drops y.
    const int drop = n.x >= n.y && n.x >= n.z ? 0 : (n.y >= n.z ? 1 : 2);
    const int a = drop == 0 ? 2 : 0, b = drop == 1 ? 2 : 1;
    const bool tiled = part.Tile >= 0;
    const std::uint32_t first = static_cast<std::uint32_t>(out.vertices.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        out.vertices.push_back(centre + rotation * (points[i] - centre));
        out.normals.push_back(normal);
        out.colors.push_back(Engine::Color::FromVec4(part.Color));
        glm::vec2 uv(0.0f);
        if (tiled) {
            // A side 0.5 long shows half a tile, while a side 3 long is capped at 1 and stretches
            // one tile over its whole length.
            glm::vec2 local(unit[i][a] * std::min(size[a], 1.0f), unit[i][b] * std::min(size[b], 1.0f));
            // Staying a little inside the tile keeps texture filtering from picking up its
            // neighbours in the atlas.
            uv = atlas.AtlasUV(part.Tile, glm::clamp(local, 0.02f, 0.98f));
        }
        out.uvs.push_back(uv);
    }
    auto& tris = out.triangles[tiled ? 0 : 1];
    // A fan from the first corner: four corners give 0, 1, 2 and 0, 2, 3, and three give one
    // triangle. This needs convex faces.
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) tris.insert(tris.end(), {first, first + i, first + i + 1});
}

void AddPart(MeshLists& out, const ItemModelPart& part, const Blocks::WorldBlockSettingsData& atlas) {
    using V = glm::vec3;
    if (part.Shape == ItemModelShape::Box) {
        const std::vector<V> faces[6] = {
            {V(0, 0, 0), V(0, 1, 0), V(1, 1, 0), V(1, 0, 0)}, {V(0, 0, 1), V(1, 0, 1), V(1, 1, 1), V(0, 1, 1)},
            {V(0, 1, 0), V(0, 1, 1), V(1, 1, 1), V(1, 1, 0)}, {V(0, 0, 0), V(1, 0, 0), V(1, 0, 1), V(0, 0, 1)},
            {V(0, 0, 0), V(0, 0, 1), V(0, 1, 1), V(0, 1, 0)}, {V(1, 0, 0), V(1, 1, 0), V(1, 1, 1), V(1, 0, 1)}};
        for (const auto& face : faces) AddFace(out, part, atlas, face);
        return;
    }
    // The third face is the slope. On a unit-sized part its centroid is the box centre, so the
    // outward test in AddFace yields 0 and the order listed here stands; its corners must
    // therefore be listed facing outward.
    const std::vector<V> faces[5] = {
        {V(0, 0, 0), V(1, 0, 0), V(1, 0, 1), V(0, 0, 1)}, {V(0, 0, 0), V(0, 1, 0), V(1, 1, 0), V(1, 0, 0)},
        {V(0, 0, 1), V(1, 0, 1), V(1, 1, 0), V(0, 1, 0)}, {V(0, 0, 0), V(0, 0, 1), V(0, 1, 0)},
        {V(1, 0, 0), V(1, 1, 0), V(1, 0, 1)}};
    for (const auto& face : faces) AddFace(out, part, atlas, face);
}

}  // namespace

void ItemModelData::BuildMesh(Engine::Mesh& mesh, const Blocks::WorldBlockSettingsData& atlas) const {
    MeshLists lists;
    for (const ItemModelPart& part : Parts) AddPart(lists, part, atlas);
    mesh.SetVertices(lists.vertices);
    mesh.SetNormals(lists.normals);
    mesh.SetUVs(lists.uvs);
    mesh.SetColors(lists.colors);
    mesh.SetSubMeshCount(3);
    mesh.SetTriangles(std::span<const std::uint32_t>(lists.triangles[0]), 0);
    mesh.SetTriangles(std::span<const std::uint32_t>(lists.triangles[1]), 1);
    // Submesh 2 repeats the triangles of the other two, so the whole model can also be drawn as
    // one submesh; drawing it together with 0 and 1 would draw each face twice.
    std::vector<std::uint32_t> all = lists.triangles[0];
    all.insert(all.end(), lists.triangles[1].begin(), lists.triangles[1].end());
    mesh.SetTriangles(std::span<const std::uint32_t>(all), 2);
    mesh.RecalculateBounds();
}

}  // namespace Tolvarin::Core::Worlds
