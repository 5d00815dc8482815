// A named game event on the type-keyed manager ("inventoryOpens", "inventoryCloses").
#pragma once

#include <string>

#include "Scripts/Core/GameEvents/CvnEventManager.h"

namespace Corvane::Tools {

struct CvnGameEvent {
    std::string EventName;

    // Reuses one shared instance for every trigger.
    static void Trigger(const std::string& newName);
    static CvnGameEvent e;
};

inline CvnGameEvent CvnGameEvent::e;

inline void CvnGameEvent::Trigger(const std::string& newName) {
    e.EventName = newName;
    CvnEventManager::TriggerEvent(e);
}

}  // namespace Corvane::Tools
