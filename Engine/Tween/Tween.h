// Tweens: values animated over time by the frame loop. A tween belongs to a target
// (a component or scene object) and dies with it, without callbacks. Tweens run in
// game time (they stand still at time scale 0) unless SetUpdate(true) asks for
// unscaled time. Start values are taken when a tween starts (after its delay).
// Sequences run tweens one after another (Append), together (Join), with gaps and
// callbacks; a tween put in a sequence is driven by it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Tween/Ease.h"

namespace Engine {

class Object;
class GameObject;

enum class LoopType { Restart, Yoyo, Incremental };

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    Tween& SetEase(Ease ease) { _ease = ease; return *this; }
    Tween& SetDelay(float seconds) { _delay = seconds; return *this; }
    // loops: -1 forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart) { _loops = loops == 0 ? 1 : loops; _loopType = type; return *this; }
    Tween& SetUpdate(bool unscaledTime) { _unscaled = unscaledTime; return *this; }
    Tween& OnComplete(std::function<void()> f) { _onComplete = std::move(f); return *this; }
    Tween& OnUpdate(std::function<void()> f) { _onUpdate = std::move(f); return *this; }
    Tween& OnKill(std::function<void()> f) { _onKill = std::move(f); return *this; }
    // The tween dies when this object is deleted; id is what Kill(target) matches.
    Tween& SetTarget(const Object* life, const void* id = nullptr, const GameObject* owner = nullptr);

    bool IsActive() const { return !_killed; }
    bool IsComplete() const { return _completed; }
    bool IsPlaying() const { return !_killed && !_paused; }
    void Pause() { _paused = true; }
    void Play() { _paused = false; }
    // Stops the tween where it is; with complete, jumps to the end first (OnComplete runs).
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    float duration() const { return _duration; }
    float delay() const { return _delay; }
    int loops() const { return _loops; }
    // Duration with loops and delay (infinite loops count once).
    float fullDuration() const { return _delay + _duration * static_cast<float>(_loops < 0 ? 1 : _loops); }
    float elapsed() const { return static_cast<float>(_elapsed); }
    bool unscaled() const { return _unscaled; }
    const void* targetId() const { return _targetId; }
    const GameObject* owner() const { return _owner; }
    bool TargetAlive() const;

    // Advances by dt seconds (the manager, or the owning sequence, calls this).
    void Advance(double dt);
    // Sets the tween to a point of its own timeline (delay excluded), for sequences.
    void GoTo(double time);

protected:
    explicit Tween(float duration) : _duration(duration < 0.0f ? 0.0f : duration) {}
    virtual void Startup() {}
    // t: eased progress of the current loop; loop: its index.
    virtual void Apply(float t, int loop) = 0;
    virtual void OnLoopRestart(int /*loop*/) {}
    Ease ease() const { return _ease; }
    void SetDuration(float d) { _duration = d; }

private:
    friend class Sequence;
    friend class TweenManager;
    void Finish();

    float _duration;
    float _delay = 0.0f;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::OutQuad;
    bool _unscaled = false;
    bool _killed = false;
    bool _completed = false;
    bool _paused = false;
    bool _started = false;
    bool _inSequence = false;
    bool _hasTarget = false;
    double _delayElapsed = 0.0;
    double _elapsed = 0.0;
    int _lastLoop = 0;
    std::weak_ptr<char> _life;
    const void* _targetId = nullptr;
    const GameObject* _owner = nullptr;
    std::function<void()> _onComplete, _onUpdate, _onKill;
};

// A tween of a value through a getter and setter.
template <class T>
class ValueTween : public Tween {
public:
    ValueTween(std::function<T()> get, std::function<void(const T&)> set, T end, float duration)
        : Tween(duration), _get(std::move(get)), _set(std::move(set)), _end(end) {}
    ValueTween& From(T start) {
        _start = start;
        _hasStart = true;
        return *this;
    }

protected:
    void Startup() override {
        if (!_hasStart) _start = _get();
    }
    void Apply(float t, int loop) override {
        T span = _end - _start;
        T base = _start + span * static_cast<float>(_incremental ? loop : 0);
        _set(base + span * t);
    }
    void OnLoopRestart(int) override {}

public:
    void SetIncremental(bool v) { _incremental = v; }

private:
    std::function<T()> _get;
    std::function<void(const T&)> _set;
    T _start{};
    T _end;
    bool _hasStart = false;
    bool _incremental = false;
};

// A tween that calls a function with its eased progress (punches, shakes, fills).
class FunctionTween : public Tween {
public:
    FunctionTween(float duration, std::function<void()> startup, std::function<void(float, int)> apply)
        : Tween(duration), _startup(std::move(startup)), _apply(std::move(apply)) {}

protected:
    void Startup() override {
        if (_startup) _startup();
    }
    void Apply(float t, int loop) override { _apply(t, loop); }

private:
    std::function<void()> _startup;
    std::function<void(float, int)> _apply;
};

class Sequence : public Tween {
public:
    Sequence() : Tween(0.0f) { SetEase(Ease::Linear); }
    Sequence& Append(const TweenPtr& t);
    Sequence& Join(const TweenPtr& t);  // starts with the last appended
    Sequence& Insert(float at, const TweenPtr& t);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> f);
    Sequence& InsertCallback(float at, std::function<void()> f);

protected:
    void Apply(float t, int loop) override;
    void OnLoopRestart(int loop) override;

private:
    struct Entry {
        float at = 0.0f;
        TweenPtr tween;
        std::function<void()> callback;
        bool fired = false;
        bool started = false;
    };
    void Add(float at, const TweenPtr& t);
    std::vector<Entry> _entries;
    float _lastStart = 0.0f;
};

// The running tweens, advanced at the start of every frame.
class TweenManager {
public:
    static void Add(const TweenPtr& t);
    static void Update(double scaledDelta, double unscaledDelta);
    // Kills the tweens whose target is id; returns how many.
    static int Kill(const void* targetId, bool complete = false);
    // Kills the tweens of an object and of all its components.
    static int KillAllOf(const GameObject* owner, bool complete = false);
    static int KillAll();
    static bool IsTweening(const void* targetId);
    static int ActiveCount();
    static void EnsureHooked();
};

}  // namespace Engine
