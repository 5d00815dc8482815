// The one hand-over point from other threads to the main thread: any thread queues
// an action, and this component runs the queued actions in order once per frame.
// Its queue is shared by the whole process; one such component must be in play.
#pragma once

#include <functional>

#include "Engine/Core/Component.h"

namespace Vastel::Common::Threading {

class MainThreadExecutor : public Engine::Component {
public:
    // Any thread.
    static void ExecuteInUpdate(std::function<void()> action);
    static void InvokeInUpdate(std::function<void()> method);

    void Update() override;

private:
    static void RunQueued();
};

}  // namespace Vastel::Common::Threading
