// What the player can use with the interact input: placed things and island
// characters. The aim march finds it through the occupant it hits.
#pragma once

#include <string>

namespace Tolvarin::Core {

class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual bool CanInteract() = 0;
    virtual void TriggerInteract() = 0;
    // The localized prompt the interaction prompt shows.
    virtual std::string GetInteractText() = 0;
};

}  // namespace Tolvarin::Core
