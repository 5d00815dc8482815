// Small meshes built in code: the unit cube (overlays, item visuals, tests) and a
// flat quad. Faces wind clockwise seen from outside, the engine's front faces.
#pragma once

#include <glm/glm.hpp>

namespace Engine {

class Mesh;

namespace Primitives {

// Corners of a unit cube and, per face (back, front, top, bottom, left, right), its
// four corners in the order (0,0), (0,1), (1,0), (1,1) of the face's UV square.
extern const glm::vec3 CubeCorners[8];
extern const int CubeFaceCorners[6][4];
extern const glm::ivec3 CubeFaceNormals[6];

// Replaces the mesh with a box from `min` to `max`; each face maps the UV rectangle
// (u0, v0, u1, v1). Normals, tangents and bounds included.
void Box(Mesh& mesh, const glm::vec3& min, const glm::vec3& max, const glm::vec4& uvRect = {0, 0, 1, 1});
// The same with one UV rectangle per face, in face order.
void Box(Mesh& mesh, const glm::vec3& min, const glm::vec3& max, const glm::vec4 (&faceUv)[6]);
// The UV rectangle of tile `index` of a square atlas `tilesPerRow` wide, tile 0 at
// the top left (textures keep v = 0 at the bottom).
glm::vec4 AtlasTile(int index, int tilesPerRow);
// A quad in the XZ plane facing up, centred on the origin.
void PlaneXZ(Mesh& mesh, float size);

}  // namespace Primitives
}  // namespace Engine
