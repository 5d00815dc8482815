/*
 * Drives full-screen overlays by switching their objects on and off and fading their alpha. Awake
 * fills in the parts the editor left unset and hides the images; the later calls work on those
 * same images. Travel and creative loading share one fade: the first half runs FadeIn and then
 * shows a loading screen, the second half hides it and runs FadeOut, so the halves belong in
 * pairs. The stat flash and the vignette have images of their own, though FadeOut also clears the
 * vignette.
 */
#include "Scripts/Game/Effects/ScreenEffectSystem.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Localization/LocalizedText.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/StateReport.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Core/Players/Stats/PlayerStatEffectSetting.h"
#include "Scripts/Core/Utils/DefaultEffect.h"
#include "Scripts/Game/Effects/CubeLoadEffect.h"
#include "Scripts/Game/UI/UIStyleData.h"

namespace Tolvarin::Game::Effects {

using Core::Utils::DefaultEffect;
using UI::UIStyleData;

namespace {

// Draws above every screen (the drag canvas sits just below these).
constexpr int EffectsSortingOrder = 1000;
constexpr int DragSortingOrder = 900;

// The sprite is optional: the loading screens and the fade pass none and are plain colour, while
// the vignette and the stat flash share one.
Engine::Image* FullScreen(const UIStyleData& style, const char* name, Engine::RectTransform* parent, glm::vec4 colour,
                          const UI::UISpriteStyle* sprite = nullptr) {
    Engine::Image* image = style.MakeImage(name, parent, sprite, colour);
    image->SetType(Engine::ImageType::Simple);
    image->rectTransform()->Stretch();
    // A shown fade or loading screen keeps clicks off the screens below.
    image->SetRaycastTarget(true);
    return image;
}

}  // namespace

void ScreenEffectSystem::Awake() {
    BuildMissingParts();
    // Hidden from the first frame, so an effect started before Start is not undone.
    for (Engine::Image* image : {_fadeImage, _statEffectImage, _vignetteImage, _travelLoadImage, _creativeWorldLoadImage})
        if (image) image->gameObject()->SetActive(false);
}

// Parts already set are kept, so a partly filled editor setup gets just the gaps. The canvases
// made here are parented to this object so that they share its lifetime.
void ScreenEffectSystem::BuildMissingParts() {
    const UIStyleData& style = UIStyleData::Current();
    if (!_dragCanvas) {
        _dragCanvas = style.MakeCanvas("DragCanvas", DragSortingOrder);
        _dragCanvas->transform().SetParent(&transform(), false);
    }
    Engine::Canvas* effects = style.MakeCanvas("ScreenEffects", EffectsSortingOrder);
    effects->transform().SetParent(&transform(), false);
    Engine::RectTransform* root = effects->rectTransform();
    if (!_vignetteImage) {
        _vignetteImage = FullScreen(style, "Vignette", root, {0.02f, 0.08f, 0.16f, 0.0f}, &style.Vignette);
        // The vignette lies over normal play, so clicks must pass through it; the same goes for
        // the stat flash.
        _vignetteImage->SetRaycastTarget(false);
    }
    if (!_statEffectImage) {
        _statEffectImage = FullScreen(style, "StatFlash", root, {1.0f, 0.0f, 0.0f, 0.0f}, &style.Vignette);
        _statEffectImage->SetRaycastTarget(false);
    }
    if (!_travelLoadImage) {
        _travelLoadImage = FullScreen(style, "TravelLoad", root, {0.04f, 0.09f, 0.16f, 1.0f});
        Engine::Text* label = style.MakeLabel("TravelLabel", _travelLoadImage->rectTransform(), style.TitleFontSize, true);
        label->rectTransform()->Stretch();
        label->SetAlignment(Engine::TextAnchor::MiddleCenter);
        label->gameObject()->AddComponent<Engine::LocalizedText>()->SetString(Engine::LocalizedString("Screens", "screens.sailing"));
    }
    if (!_creativeWorldLoadImage) {
        _creativeWorldLoadImage = FullScreen(style, "CreativeLoad", root, {0.06f, 0.07f, 0.09f, 1.0f});
        Engine::RectTransform* screen = _creativeWorldLoadImage->rectTransform();
        Engine::Image* cube = style.MakeImage("LoadCube", screen, nullptr);
        cube->SetSprite(Engine::LoadSprite(Engine::Paths::AssetsPath() + "/Icons/Blocks/Grass.png"));
        cube->rectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {160.0f, 160.0f}, {0.0f, 60.0f});
        Engine::Text* phrase = style.MakeLabel("LoadPhrase", screen, style.BodyFontSize);
        phrase->rectTransform()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {1200.0f, 60.0f}, {0.0f, -80.0f});
        phrase->SetAlignment(Engine::TextAnchor::MiddleCenter);
        phrase->SetColor(style.TextDimColor);
        _cube = cube->gameObject()->AddComponent<CubeLoadEffect>();
        _cube->_label = phrase;
        // Phrases and fallbacks pair up by index: loading.phrase.1 falls back to "Planting the
        // trees...", so a phrase added here needs its partner at the same place in the list below.
        _cube->_localizedPhrases = {{"Screens", "loading.phrase.0"}, {"Screens", "loading.phrase.1"}, {"Screens", "loading.phrase.2"}};
        _cube->_fallbackPhrases = {"Shaping the hills...", "Planting the trees...", "Filling the lakes..."};
    }
    if (!_fadeImage) _fadeImage = FullScreen(style, "Fade", root, {0.0f, 0.0f, 0.0f, 0.0f});
    // The callback captures this, so OnDestroy has to drop it. A missing or hidden image reports
    // alpha 0 or false.
    _stateReport = Engine::StateReport::Add("screenEffects", [this] {
        auto shown = [](Engine::Image* image) { return image && image->gameObject()->activeSelf(); };
        return nlohmann::json{{"fade", shown(_fadeImage) ? _fadeImage->alpha() : 0.0f},
                              {"vignette", shown(_vignetteImage) ? _vignetteImage->alpha() : 0.0f},
                              {"travelScreen", shown(_travelLoadImage)},
                              {"creativeLoading", shown(_creativeWorldLoadImage)},
                              {"statFlash", shown(_statEffectImage)}};
    });
}

void ScreenEffectSystem::OnDestroy() { _stateReport.Reset(); }

Engine::Task ScreenEffectSystem::FadeIn() {
    if (!_fadeImage) co_return;
    _fadeImage->gameObject()->SetActive(true);
    co_await DefaultEffect::FadeGraphic(_fadeImage, _fadeDuration, VISIBLE_ALPHA);
}

// The image is switched off last because even at alpha 0 it would still catch clicks. The
// vignette's alpha is cleared too, so a tint wanted after the fade has to be set again with
// ShowVignetteEffect.
Engine::Task ScreenEffectSystem::FadeOut() {
    if (!_fadeImage) co_return;
    co_await DefaultEffect::FadeGraphic(_fadeImage, _fadeDuration, NOT_VISIBLE_ALPHA);
    if (_vignetteImage) _vignetteImage->SetAlpha(NOT_VISIBLE_ALPHA);
    _fadeImage->gameObject()->SetActive(false);
}

// With the default durations this takes 1.5 s of fade plus 0.5 s of hold, about 2 s in all. The
// screen then stays up until EndTravelEffect.
Engine::Task ScreenEffectSystem::ShowTravelEffect() {
    co_await FadeIn();
    if (_travelLoadImage) _travelLoadImage->gameObject()->SetActive(true);
    co_await Engine::WaitForSeconds{_beginTravelDuration};
}

// Returns at once and lets the task run on; with the defaults the screen goes after 1 s and the
// fade ends about 1.5 s later.
void ScreenEffectSystem::EndTravelEffect() { StartTask(EndTravel()); }

Engine::Task ScreenEffectSystem::EndTravel() {
    co_await Engine::WaitForSeconds{_endTravelDuration};
    if (_travelLoadImage) _travelLoadImage->gameObject()->SetActive(false);
    co_await FadeOut();
}

Engine::Task ScreenEffectSystem::BeginCreativeWorldLoadEffect() {
    co_await FadeIn();
    if (_creativeWorldLoadImage) _creativeWorldLoadImage->gameObject()->SetActive(true);
}

Engine::Task ScreenEffectSystem::EndCreativeWorldLoadEffect() {
    if (_creativeWorldLoadImage) _creativeWorldLoadImage->gameObject()->SetActive(false);
    co_await FadeOut();
}

void ScreenEffectSystem::PlayPlayerStatEffect(const Core::Players::Stats::PlayerStatEffectSetting& setting) {
    // An older flash left running would reach its last line and hide the image in the middle of
    // the new one.
    StopTask(_statFlash);
    _statFlash = StartTask(StatFlash(setting));
}

// The setting is taken by value because the task outlives the call that started it, and a
// reference could dangle across the wait. The colour's own alpha is ignored: a flash starts fully
// opaque.
Engine::Task ScreenEffectSystem::StatFlash(Core::Players::Stats::PlayerStatEffectSetting setting) {
    if (!_statEffectImage) co_return;
    _statEffectImage->gameObject()->SetActive(true);
    glm::vec4 colour = setting.EffectColor.ToVec4();
    colour.w = VISIBLE_ALPHA;
    _statEffectImage->SetColor(colour);
    co_await DefaultEffect::FadeGraphic(_statEffectImage, setting.EffectDuration, NOT_VISIBLE_ALPHA);
    _statEffectImage->gameObject()->SetActive(false);
}

void ScreenEffectSystem::ShowVignetteEffect(float alpha) {
    if (!_vignetteImage) return;
    _vignetteImage->gameObject()->SetActive(true);
    _vignetteImage->SetAlpha(alpha);
    // Exactly 0 hides the object; a small value such as 0.01 leaves it active.
    if (alpha == 0.0f) _vignetteImage->gameObject()->SetActive(false);
}

}  // namespace Tolvarin::Game::Effects
