/*
 * Builds ready-made tweens for scene and UI values and starts them at once. Start animates a value
 * through a getter and setter, while StartFunction passes progress to a function that shapes its
 * own motion. Both register the tween with TweenManager before returning it, so callers can still
 * chain settings until the next update. The lambdas hold raw pointers and rely on the life object
 * given to SetTarget, which GoTo checks before it calls them.
 */
#include "Engine/Tween/Tweens.h"

#include <cmath>
#include <numbers>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::Tweens {

namespace {

// life decides when the tween dies, id is the key for Kill, and owner lets KillAllOf find it
// through the game object.
template <class T>
TweenPtr Start(std::function<T()> get, std::function<void(const T&)> set, T to, float duration, const Object* life,
               const void* id, const GameObject* owner) {
    auto t = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), to, duration);
    t->SetTarget(life, id, owner);
    TweenManager::Add(t);
    return t;
}

TweenPtr StartFunction(float duration, std::function<void()> startup, std::function<void(float, int)> apply, Transform& tr) {
    auto t = std::make_shared<FunctionTween>(duration, std::move(startup), std::move(apply));
    // Replaces the OutQuad default, so the function receives plain time progress and any fading is
    // its own.
    t->SetEase(Ease::Linear);
    t->SetTarget(tr.gameObject(), &tr, tr.gameObject());
    TweenManager::Add(t);
    return t;
}

// Small deterministic generator so shakes replay the same in tests.
struct Lcg {
    std::uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};
std::uint32_t g_shakeSeed = 12345u;

// Offsets of a shake: one random point per vibration, shrinking when fading out.
std::vector<glm::vec3> ShakePoints(float duration, const glm::vec3& strength, int vibrato, float randomness, bool fadeOut) {
    // vibrato counts points per second: 10 over 0.5 s gives 5 random points, or 7 with the zero
    // offsets at both ends. Very short shakes still get one.
    int count = std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    // Advancing the shared seed gives each shake its own path, while the same order of calls
    // repeats the same paths in every run.
    Lcg rng{g_shakeSeed += 7919u};
    std::vector<glm::vec3> points;
    points.reserve(static_cast<std::size_t>(count) + 2);
    points.emplace_back(0.0f);
    float angle = rng.Next() * 360.0f;
    for (int i = 0; i < count; ++i) {
        // With 5 points the factors are 1, 0.8, 0.6, 0.4 and 0.2.
        float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
        // Turns to roughly the opposite side each time: a randomness of 90 gives a turn between 90
        // and 270 degrees.
        angle += 180.0f + (rng.Next() * 2.0f - 1.0f) * randomness;
        float rad = glm::radians(angle);
        float elev = glm::radians((rng.Next() * 2.0f - 1.0f) * randomness);
        glm::vec3 dir(std::cos(rad) * std::cos(elev), std::sin(rad) * std::cos(elev), std::sin(elev));
        points.push_back(dir * strength * fade);
    }
    // Ending on a zero offset brings the target back to its start pose.
    points.emplace_back(0.0f);
    return points;
}

glm::vec3 AlongPoints(const std::vector<glm::vec3>& points, float t) {
    float f = t * static_cast<float>(points.size() - 1);
    // The cap keeps points[i + 1] in range: with 7 points and t = 1, f is 6, i is 5 and u is 1,
    // which gives the last point. Needs at least two points and a t that is not negative.
    auto i = static_cast<std::size_t>(std::min(f, static_cast<float>(points.size() - 2)));
    float u = f - static_cast<float>(i);
    return points[i] + (points[i + 1] - points[i]) * u;
}

// Startup runs once per tween, so every cycle replays the same path from the same start pose.
void ApplyShake(const ShakeSettings& s, Tween& t) { t.SetLoops(s.cycles).SetDelay(s.delay).SetUpdate(s.unscaledTime); }

}  // namespace

// The component is both life and key, so Kill(g) stops its fades; g must not be null.
TweenPtr Fade(CanvasGroup* g, float to, float duration) {
    return Start<float>([g] { return g->alpha(); }, [g](const float& a) { g->SetAlpha(a); }, to, duration, g, g, g->gameObject());
}

TweenPtr Fade(Graphic* g, float to, float duration) {
    return Start<float>([g] { return g->alpha(); }, [g](const float& a) { g->SetAlpha(a); }, to, duration, g, g, g->gameObject());
}

TweenPtr ColorTo(Graphic* g, const glm::vec4& to, float duration) {
    return Start<glm::vec4>([g] { return g->color(); }, [g](const glm::vec4& c) { g->SetColor(c); }, to, duration, g, g, g->gameObject());
}

TweenPtr Fill(Image* img, float to, float duration) {
    return Start<float>([img] { return img->fillAmount(); }, [img](const float& f) { img->SetFillAmount(f); }, to, duration, img,
                        img, img->gameObject());
}

// The Transform's address is the key, shared with the scale, rotation, punch and shake tweens
// below, so one Kill on it stops them together. The game object supplies the life token.
TweenPtr Move(Transform& t, const glm::vec3& to, float duration) {
    Transform* p = &t;
    return Start<glm::vec3>([p] { return p->position(); }, [p](const glm::vec3& v) { p->SetPosition(v); }, to, duration,
                            t.gameObject(), p, t.gameObject());
}

TweenPtr MoveLocal(Transform& t, const glm::vec3& to, float duration) {
    Transform* p = &t;
    return Start<glm::vec3>([p] { return p->localPosition(); }, [p](const glm::vec3& v) { p->SetLocalPosition(v); }, to,
                            duration, t.gameObject(), p, t.gameObject());
}

TweenPtr MoveAnchored(RectTransform* rt, const glm::vec2& to, float duration) {
    // Keyed by the Transform like Move, though it is the component's own deletion that ends it.
    return Start<glm::vec2>([rt] { return rt->anchoredPosition(); }, [rt](const glm::vec2& v) { rt->SetAnchoredPosition(v); },
                            to, duration, rt, &rt->transform(), rt->gameObject());
}

TweenPtr Scale(Transform& t, const glm::vec3& to, float duration) {
    Transform* p = &t;
    return Start<glm::vec3>([p] { return p->localScale(); }, [p](const glm::vec3& v) { p->SetLocalScale(v); }, to, duration,
                            t.gameObject(), p, t.gameObject());
}

TweenPtr Rotate(Transform& t, const glm::vec3& to, float duration) {
    Transform* p = &t;
    // Angles are blended as plain numbers without wrapping: from 350 to 10 the turn is -340
    // degrees. RotateLocal wraps them first.
    return Start<glm::vec3>([p] { return p->eulerAngles(); }, [p](const glm::vec3& v) { p->SetEulerAngles(v); }, to, duration,
                            t.gameObject(), p, t.gameObject());
}

TweenPtr RotateLocal(Transform& t, const glm::vec3& to, float duration) {
    Transform* p = &t;
    // From the current angles taken the short way to the target's range (-180..180 around it).
    auto from = std::make_shared<glm::vec3>(0.0f);
    // SetEase replaces the linear ease set by StartFunction. It returns a reference, so
    // shared_from_this is needed to get a TweenPtr back.
    return StartFunction(
        duration,
        [p, from, to] {
            glm::vec3 e = p->localEulerAngles();
            // Shifts each angle by whole turns: from 350 to 10 the gap of 340 is over 180, so e
            // becomes -10 and the turn is 20 degrees.
            for (int i = 0; i < 3; ++i) {
                while (e[i] - to[i] > 180.0f) e[i] -= 360.0f;
                while (e[i] - to[i] < -180.0f) e[i] += 360.0f;
                // Identity stays at exactly zero so a quarter turn is a quarter turn.
                if (std::abs(e[i]) < 1e-4f || std::abs(std::abs(e[i]) - 360.0f) < 1e-4f) e[i] = 0.0f;
            }
            *from = e;
        },
        [p, from, to](float u, int) { p->SetLocalEulerAngles(*from + (to - *from) * u); }, t)
        ->SetEase(Ease::OutQuad)
        .shared_from_this();
}

TweenPtr PunchScale(Transform& t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    Transform* p = &t;
    // Shared by the two lambdas: the first stores the scale when the tween starts, after any
    // delay, and the second builds on it at each step.
    auto start = std::make_shared<glm::vec3>(1.0f);
    float cycles = static_cast<float>(std::max(1, vibrato));
    return StartFunction(
        duration, [p, start] { *start = p->localScale(); },
        [p, start, punch, cycles, elasticity](float u, int) {
            // vibrato counts half swings over the whole punch: with 4, u = 0.125 is the first
            // peak, at 0.875 of the punch.
            float s = std::sin(u * cycles * std::numbers::pi_v<float>);
            // Only swings against the punch are damped: elasticity 0 removes them and 1 keeps them
            // whole.
            if (s < 0.0f) s *= std::clamp(elasticity, 0.0f, 1.0f);
            // The factor 1 - u reaches 0 at the end, so the scale returns to its start value.
            p->SetLocalScale(*start + punch * s * (1.0f - u));
        },
        t);
}

TweenPtr PunchScale(Transform& t, const ShakeSettings& s) {
    // Here frequency is a total of half swings and falloff serves as elasticity; the shakes below
    // take frequency per second and falloff as a fade switch.
    auto tw = PunchScale(t, s.strength, s.duration, s.frequency, s.falloff);
    ApplyShake(s, *tw);
    return tw;
}

TweenPtr ShakePosition(Transform& t, float duration, const glm::vec3& strength, int vibrato, float randomness, bool fadeOut) {
    Transform* p = &t;
    auto start = std::make_shared<glm::vec3>(0.0f);
    // The path is drawn at creation, while the start position is read only when the tween starts.
    auto points = std::make_shared<std::vector<glm::vec3>>(ShakePoints(duration, strength, vibrato, randomness, fadeOut));
    return StartFunction(
        duration, [p, start] { *start = p->localPosition(); },
        [p, start, points](float u, int) { p->SetLocalPosition(*start + AlongPoints(*points, u)); }, t);
}

TweenPtr ShakePosition(Transform& t, const ShakeSettings& s) {
    auto tw = ShakePosition(t, s.duration, s.strength, s.frequency, s.asymmetry, s.falloff > 0.0f);
    ApplyShake(s, *tw);
    return tw;
}

TweenPtr ShakeRotation(Transform& t, float duration, const glm::vec3& strength, int vibrato, float randomness, bool fadeOut) {
    Transform* p = &t;
    // glm takes w first, so this is the identity rotation until startup stores the real one.
    auto start = std::make_shared<glm::quat>(1.0f, 0.0f, 0.0f, 0.0f);
    auto points = std::make_shared<std::vector<glm::vec3>>(ShakePoints(duration, strength, vibrato, randomness, fadeOut));
    // The offset is multiplied on the right of the start rotation, so it turns about the target's
    // own axes.
    return StartFunction(
        duration, [p, start] { *start = p->localRotation(); },
        [p, start, points](float u, int) { p->SetLocalRotation(*start * EulerToQuat(AlongPoints(*points, u))); }, t);
}

TweenPtr ShakeRotation(Transform& t, const ShakeSettings& s) {
    auto tw = ShakeRotation(t, s.duration, s.strength, s.frequency, s.asymmetry, s.falloff > 0.0f);
    ApplyShake(s, *tw);
    return tw;
}

// A null target is allowed: the tween is then tied to no object's life and stays in the list when
// a new runtime is hooked.
TweenPtr Float(std::function<float()> get, std::function<void(float)> set, float to, float duration, const Object* target) {
    auto setter = [set = std::move(set)](const float& v) { set(v); };
    return Start<float>(std::move(get), setter, to, duration, target, target, nullptr);
}

SequencePtr NewSequence(const Object* target) {
    auto s = std::make_shared<Sequence>();
    if (target) s->SetTarget(target, target, dynamic_cast<const GameObject*>(target));
    // Registered while still empty, and a sequence of zero length finishes on its first step, so
    // it must be filled before the next update.
    TweenManager::Add(s);
    return s;
}

}  // namespace Engine::Tweens
