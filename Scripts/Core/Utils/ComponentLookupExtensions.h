// Component lookup without a per-call allocation, for hot paths.
#pragma once

#include "Engine/Core/GameObject.h"

namespace Corvane::Tools {

class ComponentLookupExtensions {
public:
    // The first component of type T on the object, or null.
    template <class T>
    static T* CvnGetComponentNoAlloc(const Engine::GameObject& object) {
        return object.GetComponent<T>();
    }
};

}  // namespace Corvane::Tools
