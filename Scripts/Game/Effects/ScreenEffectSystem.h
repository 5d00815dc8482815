// The hub's full-screen effects on a canvas of their own that outlives scene loads:
// the black fade, the travel and creative loading screens, a stat's coloured flash,
// the underwater vignette, and the top canvas that dragged item icons ride on.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Game/Hub/IScreenEffectSystem.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tolvarin::Game::Effects {

class CubeLoadEffect;

class ScreenEffectSystem : public Engine::Component, public IScreenEffectSystem {
public:
    static constexpr float VISIBLE_ALPHA = 1.0f;
    static constexpr float NOT_VISIBLE_ALPHA = 0.0f;

    // Editor-set; Awake builds whatever is missing in the game's style.
    Engine::Canvas* _dragCanvas = nullptr;
    Engine::Image* _fadeImage = nullptr;
    Engine::Image* _statEffectImage = nullptr;
    Engine::Image* _vignetteImage = nullptr;
    Engine::Image* _travelLoadImage = nullptr;
    Engine::Image* _creativeWorldLoadImage = nullptr;
    float _beginTravelDuration = 0.5f;
    float _endTravelDuration = 1.0f;
    float _fadeDuration = 1.5f;

    Engine::Canvas* DragCanvas() const override { return _dragCanvas; }
    Engine::Task ShowTravelEffect() override;
    void EndTravelEffect() override;
    void PlayPlayerStatEffect(const Core::Players::Stats::PlayerStatEffectSetting& setting) override;
    void ShowVignetteEffect(float alpha) override;
    Engine::Task BeginCreativeWorldLoadEffect() override;
    Engine::Task EndCreativeWorldLoadEffect() override;
    Engine::Task FadeIn() override;
    Engine::Task FadeOut() override;

    CubeLoadEffect* Cube() const { return _cube; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildMissingParts();
    Engine::Task EndTravel();
    Engine::Task StatFlash(Core::Players::Stats::PlayerStatEffectSetting setting);
    Engine::TaskHandle _statFlash;
    CubeLoadEffect* _cube = nullptr;
    Engine::Subscription _stateReport;
};

}  // namespace Tolvarin::Game::Effects
