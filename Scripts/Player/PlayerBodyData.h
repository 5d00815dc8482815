// The avatar's body as authored: the capsule the character controller moves, the
// eye height of the camera root, and the step, slope and skin of the mover.
#pragma once

#include "Engine/Assets/DataAsset.h"

namespace Engine { class CharacterController; }

namespace Tolvarin::Player {

class PlayerBodyData : public Engine::DataAsset {
public:
    static constexpr const char* AssetPath = "Player/PlayerBody.json";

    float Height = 1.8f;
    float Radius = 0.3f;
    float EyeHeight = 1.6f;
    float StepOffset = 0.3f;
    float SlopeLimit = 45.0f;
    float SkinWidth = 0.02f;

    void Read(const Engine::AssetReader& reader) override;
    // The capsule stands on the object's origin (the avatar's feet).
    void ApplyTo(Engine::CharacterController& controller) const;
};

}  // namespace Tolvarin::Player
