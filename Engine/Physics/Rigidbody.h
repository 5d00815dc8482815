// Marks an object as a moving body. Trigger contacts are only reported for pairs
// where one side is a body or a character controller, so resting scenery never
// touches resting scenery.
// NOTE: there is no dynamic simulation: a dynamic body moves only as its owner moves it.
#pragma once

#include "Engine/Core/Component.h"

namespace Engine {

class Rigidbody : public Component {
public:
    bool isKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic) { _isKinematic = kinematic; }

private:
    bool _isKinematic = false;
};

}  // namespace Engine
