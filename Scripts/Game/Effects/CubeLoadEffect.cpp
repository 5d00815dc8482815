/*
 * Spins the cube with an endless tween and runs a typing task over a phrase list that is rebuilt
 * whenever the component is enabled. OnEnable settles the texts first and starts Typing last,
 * since the task indexes the list without checking for an empty one. OnDisable puts the label and
 * rotation back and kills the tweens.
 */
#include "Scripts/Game/Effects/CubeLoadEffect.h"

#include "Engine/Core/Transform.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/Text.h"

namespace Tolvarin::Game::Effects {

void CubeLoadEffect::OnEnable() {
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // A quarter turn that snaps back reads as a cube turning on and on.
    auto turn = Engine::Tweens::RotateLocal(transform(), {0.0f, 0.0f, -90.0f}, _duration);
    turn->SetEase(_ease).SetLoops(-1, Engine::LoopType::Restart);
    _phrases.clear();
    for (std::size_t i = 0; i < _localizedPhrases.size(); ++i) {
        std::string text = _localizedPhrases[i].GetLocalizedString();
        // A lookup that returns nothing or just the entry key counts as untranslated; the fallback
        // with the same index replaces it, and without one the looked-up text stays.
        if ((text.empty() || text == _localizedPhrases[i].entry) && i < _fallbackPhrases.size()) text = _fallbackPhrases[i];
        _phrases.push_back(std::move(text));
    }
    if (_phrases.empty()) _phrases = _fallbackPhrases;
    if (_label) _label->SetText("");
    if (!_phrases.empty()) StartTask(Typing());
}

Engine::Task CubeLoadEffect::Typing() {
    co_await Engine::NextFrame{};
    std::size_t phrase = 0;
    std::string shown;
    for (;;) {
        // Decoding to code points first keeps a multi-byte letter from being cut between two
        // steps.
        const std::vector<std::uint32_t> letters = Engine::DecodeUtf8(_phrases[phrase]);
        for (std::uint32_t letter : letters) {
            Engine::AppendUtf8(shown, letter);
            if (_label) _label->SetText(shown);
            co_await Engine::WaitForSeconds{_typingSpeed};
        }
        co_await Engine::WaitForSeconds{_fullTextShowDuration};
        shown.clear();
        if (_label) _label->SetText(shown);
        phrase = (phrase + 1) % _phrases.size();
        co_await Engine::WaitForSeconds{_typingSpeed};
    }
}

void CubeLoadEffect::OnDisable() {
    if (_label) _label->SetText("");
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Engine::TweenManager::KillAllOf(gameObject());
    Engine::TweenManager::Kill(&transform());
}

}  // namespace Tolvarin::Game::Effects
