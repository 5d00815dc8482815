// A block definition: its mesh template, whether it is solid and whether it hides
// its neighbours' faces, and the atlas tile of each face.
#pragma once

#include "Scripts/Core/Items/ItemData.h"

namespace Tolvarin::Core::Blocks { class BlockMeshData; }

namespace Tolvarin::Core::Items {

class BlockData : public ItemData {
public:
    const Blocks::BlockMeshData* Mesh = nullptr;
    bool IsSolid = true;
    bool IsTransparent = false;
    bool AlwaysRenderNeighborFace = false;
    int backFaceTexture = 0, frontFaceTexture = 0, topFaceTexture = 0, bottomFaceTexture = 0, leftFaceTexture = 0,
        rightFaceTexture = 0;

    DudeItemType ItemType() const override { return DudeItemType::Block; }
    bool TryUse(Players::IDudePlayer* player) const override;
    glm::vec3 GetBlockRotationByOrientation(Utils::GridOrientationType orientationXZ) const override;
    // Faces 0..5: back, front, top, bottom, left, right; 64 (off the atlas) otherwise.
    int GetTextureID(int faceIndex) const;
    // As a neighbour: whether the face toward this block stays visible.
    bool ShowsNeighborFaces() const { return IsTransparent || AlwaysRenderNeighborFace; }

    void Read(const Engine::AssetReader& r) override;
};

}  // namespace Tolvarin::Core::Items
