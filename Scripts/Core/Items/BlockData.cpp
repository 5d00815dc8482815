#include "Scripts/Core/Items/BlockData.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Scripts/Core/Blocks/BlockMeshData.h"
#include "Scripts/Core/Players/IDudePlayer.h"

namespace Tolvarin::Core::Items {

ENGINE_REGISTER_ASSET(BlockData);

bool BlockData::TryUse(Players::IDudePlayer* player) const {
    // The player only reads the definition; the catalogue stays untouched.
    if (!player || !player->TryPlaceBlock(const_cast<BlockData*>(this))) return false;
    PlayUseSound();
    return true;
}

glm::vec3 BlockData::GetBlockRotationByOrientation(Utils::GridOrientationType orientationXZ) const {
    // Ordinary cubes never rotate; only see-through shapes turn with the player.
    if (!AlwaysRenderNeighborFace) return glm::vec3(0.0f);
    return ItemData::GetBlockRotationByOrientation(orientationXZ);
}

int BlockData::GetTextureID(int faceIndex) const {
    switch (faceIndex) {
        case 0: return backFaceTexture;
        case 1: return frontFaceTexture;
        case 2: return topFaceTexture;
        case 3: return bottomFaceTexture;
        case 4: return leftFaceTexture;
        case 5: return rightFaceTexture;
        default:
            Engine::Log::Error("Error in GetTextureID; invalid face index");
            return 64;
    }
}

void BlockData::Read(const Engine::AssetReader& r) {
    ItemData::Read(r);
    r.Optional("Mesh", Mesh);  // a block without a mesh draws nothing
    r.Optional("IsSolid", IsSolid);
    r.Optional("IsTransparent", IsTransparent);
    r.Optional("AlwaysRenderNeighborFace", AlwaysRenderNeighborFace);
    // "allFacesTexture" fills every face first, so a plain cube names one tile.
    int all = 0;
    r.Optional("allFacesTexture", all);
    backFaceTexture = frontFaceTexture = topFaceTexture = bottomFaceTexture = leftFaceTexture = rightFaceTexture = all;
    r.Optional("backFaceTexture", backFaceTexture);
    r.Optional("frontFaceTexture", frontFaceTexture);
    r.Optional("topFaceTexture", topFaceTexture);
    r.Optional("bottomFaceTexture", bottomFaceTexture);
    r.Optional("leftFaceTexture", leftFaceTexture);
    r.Optional("rightFaceTexture", rightFaceTexture);
}

}  // namespace Tolvarin::Core::Items
