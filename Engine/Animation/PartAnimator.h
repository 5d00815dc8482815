// Poses a model's parts from a clip set, driven by an Animator's parameters: a
// looping base clip (chosen by the last trigger, overridden while a bool holds)
// handed over smoothly, and one-shot clips played on top. Each part is a transform
// whose rest pose is taken when it is bound.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Engine {

class Animator;
class PartAnimationSet;
struct PartAnimationClip;

class PartAnimator : public Component {
public:
    // Raised with a one-shot's end event name.
    Event<const std::string&> OnAnimationEvent;

    void Bind(const PartAnimationSet* set, Animator* animator, std::vector<std::pair<std::string, Transform*>> parts);

    // The one-shot playing, else the base clip; empty before any.
    const std::string& CurrentClipName() const;
    // Poses the parts for this frame's time step; the frame hook calls it.
    void Step(float deltaTime);

    void LateUpdate() override;

private:
    struct Part {
        std::string name;
        Transform* transform = nullptr;
        glm::vec3 restPosition{0.0f};
        glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    struct Playing {
        const PartAnimationClip* clip = nullptr;
        std::vector<int> trackParts;  // part index per track, -1 when the model lacks it
        float time = 0.0f;
    };

    Playing Start(const PartAnimationClip* clip) const;
    float Speed(const PartAnimationClip& clip) const;
    // Adds the clip's pose with the weight into the accumulators.
    void Accumulate(const Playing& playing, float weight);

    const PartAnimationSet* _set = nullptr;
    Animator* _animator = nullptr;
    std::vector<Part> _parts;
    Playing _base, _previousBase, _oneShot;
    const PartAnimationClip* _triggeredBase = nullptr;
    float _baseBlend = 1.0f;     // 0..1 from the previous base to the current one
    bool _oneShotEnded = false;
    std::vector<glm::quat> _rotations;
    std::vector<glm::vec3> _offsets;
    std::vector<float> _weights;
    std::vector<glm::quat> _baseRotations;  // scratch, kept to spare allocations
    std::vector<glm::vec3> _baseOffsets;
};

}  // namespace Engine
