// Implemented by components that want to hear when a trigger volume on their
// object (or on the body they belong to) starts or stops touching another collider.
#pragma once

namespace Engine {

class Collider;

class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace Engine
