#include "Scripts/Core/Blocks/BlockMeshData.h"

#include "Engine/Assets/AssetDatabase.h"

namespace Tolvarin::Core::Blocks {

ENGINE_REGISTER_ASSET(BlockMeshData);

void VertexData::Read(const Engine::AssetReader& r) {
    r.Field("Position", Position);
    r.Field("UV", UV);
    r.Field("Normal", Normal);
}

void FaceMeshData::Read(const Engine::AssetReader& r) {
    r.Optional("FaceName", FaceName);
    r.Field("Normal", Normal);
    r.Field("VerticesData", VerticesData);
    r.Field("Triangles", Triangles);
    for (int t : Triangles) {
        if (t < 0 || t >= static_cast<int>(VerticesData.size())) r.Fail("Triangles", "refers to a vertex the face does not have");
    }
    if (Triangles.size() % 3 != 0) r.Fail("Triangles", "must hold three indices per triangle");
}

void BlockMeshData::Init(std::string meshName, std::vector<FaceMeshData> facesData) {
    MeshName = std::move(meshName);
    FacesData = std::move(facesData);
}

void BlockMeshData::Read(const Engine::AssetReader& r) {
    r.Optional("MeshName", MeshName);
    r.Field("FacesData", FacesData);
    // The neighbour test knows six directions only.
    if (FacesData.size() > 6) r.Fail("FacesData", "holds more than six faces");
}

}  // namespace Tolvarin::Core::Blocks
