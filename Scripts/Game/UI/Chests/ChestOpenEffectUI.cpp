/*
 * Switches between two chest pictures, each growing from nothing. Init shows the closed chest with
 * the buzz effect on; Open turns the buzz off and swaps in the open chest. Both go through PopIn,
 * and disabling the component ends either animation.
 */
#include "Scripts/Game/UI/Chests/ChestOpenEffectUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Scripts/Core/Packs/ShopPackData.h"
#include "Scripts/Game/UI/Effects/ShakeBuzzEffectUI.h"
#include "Scripts/Game/UI/UIStyleData.h"

namespace Tolvarin::Game::UI {

void ChestOpenEffectUI::Init(const Core::Shop::ShopPackData* pack) {
    if (pack) {
        if (_chestIcon) _chestIcon->SetSprite(UIStyleData::Sprite({pack->ChestIcon, glm::vec4(0.0f)}));
        if (_openChestIcon) _openChestIcon->SetSprite(UIStyleData::Sprite({pack->OpenChestIcon, glm::vec4(0.0f)}));
    }
    if (_buzzEffect) _buzzEffect->SetEnabled(true);
    if (_openChestIcon) {
        _openChestIcon->gameObject()->SetActive(false);
        _openChestIcon->transform().SetLocalScale(glm::vec3(0.0f));
    }
    if (_chestIcon) {
        _chestIcon->gameObject()->SetActive(true);
        // The tween only names its end scale of 1, so the picture must start at zero to grow.
        _chestIcon->transform().SetLocalScale(glm::vec3(0.0f));
        PopIn(_chestIcon);
    }
}

void ChestOpenEffectUI::Open() {
    if (_buzzEffect) _buzzEffect->SetEnabled(false);
    if (_chestIcon) _chestIcon->gameObject()->SetActive(false);
    if (_openChestIcon) {
        _openChestIcon->gameObject()->SetActive(true);
        _openChestIcon->transform().SetLocalScale(glm::vec3(0.0f));
        PopIn(_openChestIcon);
    }
}

void ChestOpenEffectUI::PopIn(Engine::Image* image) {
    // Ends a pop-in still running on this transform, so two tweens never drive one scale.
    Engine::TweenManager::Kill(&image->transform());
    auto tween = Engine::Tweens::Scale(image->transform(), 1.0f, _popInSettings.duration);
    _popInSettings.ApplyTo(*tween);
}

// Tweens act on the pictures' transforms, so they are stopped when the component goes inactive.
void ChestOpenEffectUI::OnDisable() {
    if (_chestIcon) Engine::TweenManager::Kill(&_chestIcon->transform());
    if (_openChestIcon) Engine::TweenManager::Kill(&_openChestIcon->transform());
}

}  // namespace Tolvarin::Game::UI
