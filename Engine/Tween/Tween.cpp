/*
 * Moves tweens along their timelines frame by frame. TweenManager::Update gives a time step to
 * Advance, which uses up the delay and passes the rest to GoTo; GoTo picks the loop, eases the
 * progress and calls the virtual Apply. A sequence is itself a tween whose Apply calls GoTo on its
 * children, so a child's own pause and unscaled settings have no effect there. Callbacks may
 * change the manager's shared list, so the passes that run them walk a separate one.
 */
#include "Engine/Tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/RuntimeHook.h"

namespace Engine {

namespace {

constexpr double Epsilon = 1e-6;

struct Manager {
    std::vector<TweenPtr> tweens;
    RuntimeHook hook;
};

Manager& M() {
    static Manager m;
    return m;
}

}  // namespace

// ---------------------------------------------------------------- tween

Tween& Tween::SetTarget(const Object* life, const void* id, const GameObject* owner) {
    // The weak token lets TargetAlive notice a deleted target without touching it. With no life
    // object the tween counts as alive until it ends or is killed.
    _hasTarget = life != nullptr;
    if (life) _life = life->LifeToken();
    _targetId = id ? id : life;
    _owner = owner;
    return *this;
}

bool Tween::TargetAlive() const { return !_hasTarget || !_life.expired(); }

void Tween::Kill(bool complete) {
    if (_killed) return;
    if (complete && TargetAlive()) {
        if (_loops > 0) {
            GoTo(static_cast<double>(_duration) * _loops);
            if (!_killed) Finish();
            return;
        }
        // An endless tween has no end to jump to.
    }
    _killed = true;
    if (_onKill) _onKill();
}

void Tween::Finish() {
    // Both flags are set before the callbacks run, so a Kill from inside one returns at once.
    _completed = true;
    _killed = true;
    if (_onComplete) _onComplete();
    if (_onKill) _onKill();
}

void Tween::Advance(double dt) {
    if (_killed || _paused) return;
    if (!TargetAlive()) {
        _killed = true;  // died with its target: no callbacks touch it
        return;
    }
    if (_delayElapsed < _delay) {
        _delayElapsed += dt;
        if (_delayElapsed < _delay - Epsilon) return;
        // The step's surplus is carried over: with a delay of 0.5, 0.4 already waited and a step
        // of 0.2, the tween starts at 0.1.
        dt = _delayElapsed - _delay;
        _delayElapsed = _delay;
    }
    GoTo(_elapsed + dt);
}

void Tween::GoTo(double time) {
    if (_killed && !_inSequence) return;
    if (!TargetAlive()) {
        _killed = true;
        return;
    }
    if (!_started) {
        _started = true;
        Startup();
    }
    _elapsed = time;
    const double d = _duration;
    bool ended = _loops > 0 && time >= d * _loops - Epsilon;
    // A zero duration ends on its first step, even with endless loops, and so never reaches the
    // division by d below.
    if (ended || d <= 0.0) {
        int last = _loops > 0 ? _loops - 1 : 0;
        if (last != _lastLoop) {
            OnLoopRestart(last);
            _lastLoop = last;
        }
        // An even number of yoyo loops ends where it began: with 2 loops, last is 1 and the final
        // value is 0.
        bool backwards = _loopType == LoopType::Yoyo && (last % 2) == 1;
        Apply(backwards ? 0.0f : 1.0f, last);
        if (_onUpdate) _onUpdate();
        if (_inSequence) {
            // The parent sequence may call again at the end, so the flag keeps OnComplete to one
            // run per pass. The child is not killed, as a looping parent plays it again.
            if (!_completed) {
                _completed = true;
                if (_onComplete) _onComplete();
            }
        } else if (!_killed) {
            Finish();
        }
        return;
    }
    // With d = 2 and time = 5, loop is 2, local is 1 and t is 0.5. Epsilon may pick the next loop
    // just before its boundary, where local would be slightly negative without the max.
    int loop = static_cast<int>(std::floor(time / d + Epsilon));
    double local = std::max(0.0, time - d * loop);
    if (loop != _lastLoop) {
        OnLoopRestart(loop);
        _lastLoop = loop;
        _completed = false;
    }
    float t = static_cast<float>(local / d);
    if (_loopType == LoopType::Yoyo && (loop % 2) == 1) t = 1.0f - t;
    Apply(Evaluate(_ease, t), _loopType == LoopType::Incremental ? loop : 0);
    if (_onUpdate) _onUpdate();
}

// ---------------------------------------------------------------- sequence

void Sequence::Add(float at, const TweenPtr& t) {
    if (!t) return;
    // From here on the manager skips this tween and drops it from its list at the next update.
    t->_inSequence = true;
    Entry e;
    e.at = at;
    e.tween = t;
    _entries.push_back(std::move(e));
    SetDuration(std::max(duration(), at + t->fullDuration()));
}

Sequence& Sequence::Append(const TweenPtr& t) {
    // Kept for Join: after appending tweens of 1 s and 2 s, _lastStart is 1, so a joined one of
    // 0.5 s runs from 1 to 1.5 and the duration stays 3.
    _lastStart = duration();
    Add(_lastStart, t);
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& t) {
    Add(_lastStart, t);
    return *this;
}

Sequence& Sequence::Insert(float at, const TweenPtr& t) {
    Add(at, t);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    SetDuration(duration() + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> f) { return InsertCallback(duration(), std::move(f)); }

// Leaves the duration alone, so a tween appended after AppendCallback starts at the callback's own
// time.
Sequence& Sequence::InsertCallback(float at, std::function<void()> f) {
    Entry e;
    e.at = at;
    e.callback = std::move(f);
    _entries.push_back(std::move(e));
    return *this;
}

void Sequence::OnLoopRestart(int) {
    for (auto& e : _entries) {
        e.fired = false;
        if (e.tween) {
            e.tween->_completed = false;
            // A child that has not run yet is left out, because GoTo would make it take its start
            // value too early.
            if (e.started) e.tween->GoTo(0.0);
        }
    }
}

void Sequence::Apply(float t, int) {
    double time = static_cast<double>(t) * duration();
    // Entries run in the order they were added, not by time. The index stays valid if a callback
    // adds entries and the vector moves.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& e = _entries[i];
        if (time + Epsilon < e.at) continue;
        if (e.callback) {
            if (!e.fired) {
                e.fired = true;
                auto f = e.callback;  // may rebuild this sequence
                f();
            }
            continue;
        }
        Tween& child = *e.tween;
        double local = time - e.at - child.delay();
        if (local < -Epsilon) continue;
        if (child._completed && local >= child.fullDuration() - child.delay()) continue;
        e.started = true;
        // Stops at the end of the child's last loop, so a late frame still lands on its final
        // value; an endless child just follows the sequence.
        double end = child._loops < 0 ? local : std::min(local, static_cast<double>(child.duration()) * child._loops);
        child.GoTo(std::max(0.0, end));
    }
}

// ---------------------------------------------------------------- manager

void TweenManager::EnsureHooked() {
    if (M().hook.Ensure([](Runtime& r, std::vector<Subscription>& subs) {
            subs.push_back(r.onBeginFrame.Subscribe([] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); }));
        })) {
        // A new runtime: tweens of the last one have nothing left to move.
        std::vector<TweenPtr> keep;
        for (auto& t : M().tweens) {
            if (t->TargetAlive() && !t->_hasTarget) keep.push_back(t);
        }
        M().tweens = std::move(keep);
    }
}

void TweenManager::Add(const TweenPtr& t) {
    // Must come before the push: on a new runtime it filters the list and would drop a new tween
    // that has a target.
    EnsureHooked();
    M().tweens.push_back(t);
}

void TweenManager::Update(double scaledDelta, double unscaledDelta) {
    // Tweens added by a callback wait for the next update; those killed by one are skipped through
    // their flag.
    auto snapshot = M().tweens;
    for (auto& t : snapshot) {
        if (t->_killed || t->_inSequence) continue;
        t->Advance(t->_unscaled ? unscaledDelta : scaledDelta);
    }
    std::erase_if(M().tweens, [](const TweenPtr& t) { return t->_killed || t->_inSequence; });
}

int TweenManager::Kill(const void* targetId, bool complete) {
    int n = 0;
    auto snapshot = M().tweens;
    for (auto& t : snapshot) {
        if (!t->_killed && !t->_inSequence && t->_targetId == targetId) {
            t->Kill(complete);
            ++n;
        }
    }
    std::erase_if(M().tweens, [](const TweenPtr& t) { return t->_killed; });
    return n;
}

int TweenManager::KillAllOf(const GameObject* owner, bool complete) {
    // Tweens without an owner hold null, so a null argument would match them all.
    if (!owner) return 0;
    int n = 0;
    auto snapshot = M().tweens;
    for (auto& t : snapshot) {
        if (t->_killed || t->_inSequence) continue;
        bool mine = t->_owner == owner || t->_targetId == owner;
        if (mine) {
            t->Kill(complete);
            ++n;
        }
    }
    std::erase_if(M().tweens, [](const TweenPtr& t) { return t->_killed; });
    return n;
}

int TweenManager::KillAll() {
    // The list is emptied first, so tweens that an OnKill callback adds survive.
    auto snapshot = std::move(M().tweens);
    M().tweens.clear();
    int n = 0;
    for (auto& t : snapshot) {
        if (!t->_killed) {
            t->Kill(false);
            ++n;
        }
    }
    return n;
}

bool TweenManager::IsTweening(const void* targetId) {
    return std::any_of(M().tweens.begin(), M().tweens.end(),
                       [targetId](const TweenPtr& t) { return !t->_killed && t->_targetId == targetId; });
}

int TweenManager::ActiveCount() {
    return static_cast<int>(std::count_if(M().tweens.begin(), M().tweens.end(), [](const TweenPtr& t) { return !t->_killed; }));
}

}  // namespace Engine
