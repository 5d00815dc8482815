/*
 * Reads clip sets from assets and samples their tracks. Reading puts keys in time order and gives
 * clips a usable duration, and both sampling and playback rely on this. Sampling returns a turn
 * and a shift relative to the part's rest pose.
 */
#include "Engine/Animation/PartAnimationClip.h"

#include <algorithm>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Transform.h"

namespace Engine {

ENGINE_REGISTER_ASSET(PartAnimationSet);

void PartKeyframe::Read(const AssetReader& r) {
    r.Field("Time", Time);
    r.Optional("Rotation", Rotation);
    r.Optional("Offset", Offset);
}

void PartTrack::Read(const AssetReader& r) {
    r.Field("Part", Part);
    r.Field("Keys", Keys);
    // Sample searches for neighbouring keys and needs them sorted. The stable sort keeps keys of
    // equal time in their file order.
    std::stable_sort(Keys.begin(), Keys.end(), [](const PartKeyframe& a, const PartKeyframe& b) { return a.Time < b.Time; });
}

void PartTrack::Sample(float t, glm::quat& rotation, glm::vec3& offset) const {
    if (Keys.empty()) {
        rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        offset = glm::vec3(0.0f);
        return;
    }
    if (t <= Keys.front().Time || Keys.size() == 1) {
        rotation = EulerToQuat(Keys.front().Rotation);
        offset = Keys.front().Offset;
        return;
    }
    if (t >= Keys.back().Time) {
        rotation = EulerToQuat(Keys.back().Rotation);
        offset = Keys.back().Offset;
        return;
    }
    // Finds the first key at or after t; the checks above ensure there is one. With keys at 0, 0.5
    // and 1, t = 0.75 stops at i = 2 and gives u = 0.5.
    std::size_t i = 1;
    while (i < Keys.size() && Keys[i].Time < t) ++i;
    const PartKeyframe& a = Keys[i - 1];
    const PartKeyframe& b = Keys[i];
    const float span = b.Time - a.Time;
    // Guards the division against keys that lie almost on top of each other; the later key is then
    // taken.
    const float u = span > 1e-6f ? (t - a.Time) / span : 1.0f;
    // Euler angles interpolate linearly, so authored swings of any size keep their way round.
    rotation = EulerToQuat(glm::mix(a.Rotation, b.Rotation, u));
    offset = glm::mix(a.Offset, b.Offset, u);
}

void PartAnimationClip::Read(const AssetReader& r) {
    r.Field("Name", Name);
    r.Optional("Duration", Duration);
    // PartAnimator wraps looping time by Duration, so it must be above zero.
    if (Duration <= 0.0f) Duration = 1.0f;
    r.Optional("Loop", Loop);
    r.Optional("Triggers", Triggers);
    r.Optional("WhileBool", WhileBool);
    r.Optional("SpeedFloat", SpeedFloat);
    r.Optional("HoldLastPose", HoldLastPose);
    r.Optional("EndEvent", EndEvent);
    r.Optional("Tracks", Tracks);
}

// The first clip of that name wins, or null if there is none. The pointer refers into Clips and is
// valid only while that list is unchanged.
const PartAnimationClip* PartAnimationSet::Find(const std::string& name) const {
    for (const PartAnimationClip& clip : Clips)
        if (clip.Name == name) return &clip;
    return nullptr;
}

void PartAnimationSet::Read(const AssetReader& r) {
    r.Field("Clips", Clips);
    r.Optional("DefaultClip", DefaultClip);
    r.Optional("BlendTime", BlendTime);
}

}  // namespace Engine
