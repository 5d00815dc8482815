// Keyframed animation of a model's parts, without skinning: each track turns and
// shifts one named part, and a clip says which animator parameters play it (a
// trigger starts it, a bool holds it, a float scales its speed). A set of clips is a
// data asset of its own.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Assets/DataAsset.h"

namespace Engine {

struct PartKeyframe {
    float Time = 0.0f;
    glm::vec3 Rotation{0.0f};  // degrees, on top of the part's rest pose
    glm::vec3 Offset{0.0f};    // local units, on top of the part's rest position

    void Read(const AssetReader& r);
};

struct PartTrack {
    std::string Part;
    std::vector<PartKeyframe> Keys;  // in time order

    void Read(const AssetReader& r);
    // The pose at time t, held before the first and after the last key.
    void Sample(float t, glm::quat& rotation, glm::vec3& offset) const;
};

struct PartAnimationClip {
    std::string Name;
    float Duration = 1.0f;
    bool Loop = true;
    // Animator triggers that start the clip.
    std::vector<std::string> Triggers;
    // A looping clip plays while this animator bool is true (the first such clip wins).
    std::string WhileBool;
    // An animator float that scales the playback speed (1 when empty).
    std::string SpeedFloat;
    // A one-shot that stays in its last pose instead of fading out.
    bool HoldLastPose = false;
    // Raised once when a one-shot reaches its end.
    std::string EndEvent;
    std::vector<PartTrack> Tracks;

    void Read(const AssetReader& r);
};

class PartAnimationSet : public DataAsset {
public:
    std::vector<PartAnimationClip> Clips;
    // The clip playing before any parameter chose one.
    std::string DefaultClip;
    // Seconds over which one clip hands over to the next.
    float BlendTime = 0.2f;

    const PartAnimationClip* Find(const std::string& name) const;
    void Read(const AssetReader& r) override;
};

}  // namespace Engine
