// A component that runs its callbacks when a named game event arrives while it is enabled.
#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Core/GameEvents/CvnGameEvent.h"

namespace Corvane::Tools {

class CvnGameEventListener : public Engine::Component, public CvnEventListener<CvnGameEvent> {
public:
    std::string EventName;
    Engine::Event<> OnCvnGameEvent;

    void OnEnable() override { CvnEventStartListening<CvnGameEvent>(this); }
    void OnDisable() override { CvnEventStopListening<CvnGameEvent>(this); }
    void OnCvnEvent(CvnGameEvent gameEvent) override {
        if (gameEvent.EventName == EventName) OnCvnGameEvent.Invoke();
    }
};

}  // namespace Corvane::Tools
