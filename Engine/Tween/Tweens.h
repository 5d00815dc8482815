// Ready-made tweens of the UI and of transforms. Each starts at once (next frame),
// belongs to what it moves (Kill with the same pointer, or TweenManager::KillAllOf
// the scene object) and dies with it. Transform tweens use the object's life.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "Engine/Tween/Tween.h"
#include "Engine/UI/UIGeometry.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Transform;

// Authored timing of a tween (editor data of effects).
struct TweenSettings {
    float duration = 1.0f;
    Ease ease = Ease::Linear;
    int cycles = 1;  // -1 forever
    LoopType loopType = LoopType::Restart;
    float delay = 0.0f;
    bool unscaledTime = false;
    void ApplyTo(Tween& t) const {
        t.SetEase(ease).SetLoops(cycles, loopType).SetDelay(delay).SetUpdate(unscaledTime);
    }
};

// Authored punch or shake: strength per axis, vibrations per second (frequency),
// how far a punch swings back past the start (falloff 0..1), how random a shake's
// directions are (asymmetry, degrees 0..180).
struct ShakeSettings {
    glm::vec3 strength{1.0f};
    float duration = 1.0f;
    int frequency = 10;
    float falloff = 1.0f;
    float asymmetry = 90.0f;
    int cycles = 1;
    float delay = 0.0f;
    bool unscaledTime = false;
};

namespace Tweens {

TweenPtr Fade(CanvasGroup* group, float to, float duration);
TweenPtr Fade(Graphic* graphic, float to, float duration);
TweenPtr ColorTo(Graphic* graphic, const glm::vec4& to, float duration);
TweenPtr Fill(Image* image, float to, float duration);
TweenPtr Move(Transform& t, const glm::vec3& worldTo, float duration);
TweenPtr MoveLocal(Transform& t, const glm::vec3& localTo, float duration);
TweenPtr MoveAnchored(RectTransform* rect, const glm::vec2& to, float duration);
TweenPtr Scale(Transform& t, const glm::vec3& to, float duration);
inline TweenPtr Scale(Transform& t, float uniform, float duration) { return Scale(t, glm::vec3(uniform), duration); }
// Euler angles in degrees, turned through (so 0 to 360 is one full turn).
TweenPtr Rotate(Transform& t, const glm::vec3& worldEulerTo, float duration);
TweenPtr RotateLocal(Transform& t, const glm::vec3& localEulerTo, float duration);
// Swings the local scale by punch and back, vibrato times, ending where it started.
TweenPtr PunchScale(Transform& t, const glm::vec3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
TweenPtr PunchScale(Transform& t, const ShakeSettings& s);
// Random local offsets shrinking to nothing (fadeOut) over the duration.
TweenPtr ShakePosition(Transform& t, float duration, const glm::vec3& strength, int vibrato = 10, float randomness = 90.0f,
                       bool fadeOut = true);
TweenPtr ShakePosition(Transform& t, const ShakeSettings& s);
TweenPtr ShakeRotation(Transform& t, float duration, const glm::vec3& strength, int vibrato = 10, float randomness = 90.0f,
                       bool fadeOut = true);
TweenPtr ShakeRotation(Transform& t, const ShakeSettings& s);
// Any float through a getter and setter; target (may be null) gives it a life.
TweenPtr Float(std::function<float()> get, std::function<void(float)> set, float to, float duration, const Object* target = nullptr);
SequencePtr NewSequence(const Object* target = nullptr);
// Kills what Kill(target) matches: the component, or &transform for transform tweens.
inline int Kill(const void* target, bool complete = false) { return TweenManager::Kill(target, complete); }

}  // namespace Tweens

}  // namespace Engine
