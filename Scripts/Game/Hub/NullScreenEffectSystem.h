// Stands in for the screen effects when no such component sits beside the hub,
// so scene loads, travel, respawn and sleep run without them: every task
// finishes at once.
#pragma once

#include "Scripts/Game/Hub/IScreenEffectSystem.h"

namespace Tolvarin::Game {

class NullScreenEffectSystem final : public IScreenEffectSystem {
public:
    Engine::Canvas* DragCanvas() const override { return nullptr; }
    Engine::Task ShowTravelEffect() override { return Engine::CompletedTask(); }
    void EndTravelEffect() override {}
    void PlayPlayerStatEffect(const Core::Players::Stats::PlayerStatEffectSetting&) override {}
    void ShowVignetteEffect(float) override {}
    Engine::Task BeginCreativeWorldLoadEffect() override { return Engine::CompletedTask(); }
    Engine::Task EndCreativeWorldLoadEffect() override { return Engine::CompletedTask(); }
    Engine::Task FadeIn() override { return Engine::CompletedTask(); }
    Engine::Task FadeOut() override { return Engine::CompletedTask(); }
};

}  // namespace Tolvarin::Game
