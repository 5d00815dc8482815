// Base of the one persistent instance of a component type (the service hub). The
// first instance wins: it survives scene loads and runs Init once; any later one
// destroys its own scene object as soon as it is created.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"

namespace Vastel::Common::Utils {

template <class T>
class Singleton : public Engine::Component {
public:
    // The live instance, or null before the first one woke and after it is destroyed.
    static T* One() { return s_one; }

protected:
    virtual void Init() {}

    // Derived types build themselves in Init, not here.
    void Awake() final {
        if (s_one && static_cast<Singleton*>(s_one) != this) {
            Engine::Destroy(gameObject());
            return;
        }
        s_one = static_cast<T*>(this);
        Engine::DontDestroyOnLoad(gameObject());
        Init();
    }

    // An override must call this one.
    void OnDestroy() override {
        if (static_cast<Singleton*>(s_one) == this) s_one = nullptr;
    }

    // For authoring tools that run the instance outside play.
    static void SetOne(T* one) { s_one = one; }

private:
    static inline T* s_one = nullptr;
};

}  // namespace Vastel::Common::Utils
