/*
 * Poses a model's parts each frame by blending a looping base clip, the base it replaced and a
 * one-shot laid over them. Bind comes first: it records the rest pose and picks the default clip.
 * Each Step then reads the animator's parameters to choose clips, advances their times, works out
 * the weights, gathers the poses in per-part arrays and writes them to the transforms.
 */
#include "Engine/Animation/PartAnimator.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/PartAnimationClip.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

namespace Engine {

namespace {
// CurrentClipName returns a reference, so the no-clip case needs a string that outlives the call.
const std::string Empty;
}

// Takes each part's current local pose as its rest pose, so call it while the model is unposed.
// Null transforms are dropped. The set, animator and transforms are kept as plain pointers and
// must outlive their use here.
void PartAnimator::Bind(const PartAnimationSet* set, Animator* animator,
                        std::vector<std::pair<std::string, Transform*>> parts) {
    _set = set;
    _animator = animator;
    _parts.clear();
    for (auto& [name, t] : parts) {
        if (!t) continue;
        _parts.push_back({name, t, t->localPosition(), t->localRotation()});
    }
    _rotations.assign(_parts.size(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    _offsets.assign(_parts.size(), glm::vec3(0.0f));
    _weights.assign(_parts.size(), 0.0f);
    _base = _previousBase = _oneShot = Playing{};
    _triggeredBase = _set ? _set->Find(_set->DefaultClip) : nullptr;
    // Must follow the filling of _parts, since Start looks up track names there. The full blend
    // below shows the first clip at once, without a fade.
    _base = Start(_triggeredBase);
    _baseBlend = 1.0f;
}

// Resolves part names to indices once, so that sampling needs no string lookups. A track without a
// matching part gets -1 and is skipped later; if two parts share a name, the last one is used.
PartAnimator::Playing PartAnimator::Start(const PartAnimationClip* clip) const {
    Playing p;
    p.clip = clip;
    if (!clip) return p;
    p.trackParts.reserve(clip->Tracks.size());
    for (const PartTrack& track : clip->Tracks) {
        int index = -1;
        for (std::size_t i = 0; i < _parts.size(); ++i)
            if (_parts[i].name == track.Part) index = static_cast<int>(i);
        p.trackParts.push_back(index);
    }
    return p;
}

const std::string& PartAnimator::CurrentClipName() const {
    if (_oneShot.clip) return _oneShot.clip->Name;
    return _base.clip ? _base.clip->Name : Empty;
}

float PartAnimator::Speed(const PartAnimationClip& clip) const {
    if (clip.SpeedFloat.empty() || !_animator) return 1.0f;
    // An unset float reads 0 and so freezes the clip; negative values are raised to 0, so time
    // never runs backwards.
    return std::max(0.0f, _animator->GetFloat(clip.SpeedFloat));
}

void PartAnimator::LateUpdate() { Step(Time::deltaTime()); }

void PartAnimator::Step(float dt) {
    if (!_set) return;
    // Triggers start their clips; a looping one becomes the base.
    if (_animator) {
        // Goes through the whole set without stopping. If several clips fire in one step, the last
        // in set order wins; if clips share a trigger, the first consumes it.
        for (const PartAnimationClip& clip : _set->Clips) {
            bool fired = false;
            for (const std::string& trigger : clip.Triggers)
                if (_animator->ConsumeTrigger(trigger)) fired = true;
            if (!fired) continue;
            // A one-shot that holds its last pose blocks later one-shots, though their triggers
            // are still consumed.
            if (clip.Loop) {
                _triggeredBase = &clip;
            } else if (!(_oneShot.clip && _oneShot.clip->HoldLastPose)) {
                _oneShot = Start(&clip);
                _oneShotEnded = false;
            }
        }
    }
    // A true bool overrides the triggered base only for as long as it holds; afterwards the choice
    // falls back to the triggered one.
    const PartAnimationClip* wanted = _triggeredBase;
    if (_animator) {
        for (const PartAnimationClip& clip : _set->Clips) {
            if (clip.Loop && !clip.WhileBool.empty() && _animator->GetBool(clip.WhileBool)) {
                wanted = &clip;
                break;
            }
        }
    }
    if (wanted != _base.clip) {
        // Only one outgoing clip is kept, so a change in the middle of a blend drops the older
        // one.
        _previousBase = std::move(_base);
        _base = Start(wanted);
        _baseBlend = 0.0f;
    }

    // The floor keeps the divisions below valid when BlendTime is 0.
    const float blendTime = std::max(_set->BlendTime, 1e-3f);
    _baseBlend = std::min(1.0f, _baseBlend + dt / blendTime);
    if (_base.clip) _base.time += dt * Speed(*_base.clip);
    if (_previousBase.clip) _previousBase.time += dt * Speed(*_previousBase.clip);

    float oneShotWeight = 0.0f;
    if (_oneShot.clip) {
        const PartAnimationClip& clip = *_oneShot.clip;
        _oneShot.time += dt * Speed(clip);
        // The flag limits the event to one call, although time stays at or past the end during a
        // hold or fade.
        if (_oneShot.time >= clip.Duration && !_oneShotEnded) {
            _oneShotEnded = true;
            if (!clip.EndEvent.empty()) OnAnimationEvent.Invoke(clip.EndEvent);
        }
        if (clip.HoldLastPose) {
            _oneShot.time = std::min(_oneShot.time, clip.Duration);
            oneShotWeight = std::min(1.0f, _oneShot.time / blendTime);
        } else if (_oneShot.time >= clip.Duration + blendTime) {
            _oneShot = Playing{};
        } else {
            const float in = _oneShot.time / blendTime;
            // The fade out begins at the clip's end. With Duration 1 and a blend of 0.2, the
            // weight is 0.5 at time 0.1, 1 from 0.2 to 1.0, 0.5 at 1.1, and the clip is removed at
            // 1.2.
            const float out = (clip.Duration + blendTime - _oneShot.time) / blendTime;
            oneShotWeight = std::clamp(std::min(in, out), 0.0f, 1.0f);
        }
    }

    std::fill(_rotations.begin(), _rotations.end(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    std::fill(_offsets.begin(), _offsets.end(), glm::vec3(0.0f));
    std::fill(_weights.begin(), _weights.end(), 0.0f);
    // The outgoing pose goes in first and the new base is turned in over it. At a blend of 0.25
    // the offsets mix as 0.75 old and 0.25 new.
    if (_baseBlend < 1.0f) Accumulate(_previousBase, 1.0f - _baseBlend);
    Accumulate(_base, _baseBlend);
    if (_oneShot.clip && oneShotWeight > 0.0f) {
        // The one-shot takes over the parts it moves in proportion to its weight.
        for (std::size_t i = 0; i < _weights.size(); ++i) _weights[i] = 0.0f;
        _baseRotations = _rotations;
        _baseOffsets = _offsets;
        std::fill(_rotations.begin(), _rotations.end(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        std::fill(_offsets.begin(), _offsets.end(), glm::vec3(0.0f));
        Accumulate(_oneShot, 1.0f);
        for (std::size_t i = 0; i < _parts.size(); ++i) {
            // The weights were cleared before the one-shot was gathered, so a value above zero
            // marks a part it has a track for. The other parts keep their base pose.
            const float w = _weights[i] > 0.0f ? oneShotWeight : 0.0f;
            _rotations[i] = glm::slerp(_baseRotations[i], _rotations[i], w);
            _offsets[i] = glm::mix(_baseOffsets[i], _offsets[i], w);
        }
    }
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        Part& part = _parts[i];
        // Starts from the stored rest pose each time, so nothing builds up over frames. The
        // rotation is multiplied on the right and so acts in the part's own rest axes.
        part.transform->SetLocalPosition(part.restPosition + _offsets[i]);
        part.transform->SetLocalRotation(part.restRotation * _rotations[i]);
    }
}

void PartAnimator::Accumulate(const Playing& playing, float weight) {
    if (!playing.clip || weight <= 0.0f) return;
    const PartAnimationClip& clip = *playing.clip;
    float t = playing.time;
    // Wraps looping time, so 2.3 in a clip of length 1 samples at 0.3. A one-shot runs past its
    // end and Sample holds the last key.
    if (clip.Loop) t = std::fmod(t, clip.Duration);
    for (std::size_t k = 0; k < clip.Tracks.size(); ++k) {
        const int index = playing.trackParts[k];
        if (index < 0) continue;
        glm::quat r;
        glm::vec3 o;
        clip.Tracks[k].Sample(t, r, o);
        const auto i = static_cast<std::size_t>(index);
        // Parts a clip does not move stay at rest, weighted in like a key of zero.
        _rotations[i] = glm::slerp(_rotations[i], r, weight);
        _offsets[i] += o * weight;
        _weights[i] += weight;
    }
}

}  // namespace Engine
