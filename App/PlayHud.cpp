/*
 * Builds the play screen's HUD on one canvas: a filled pie for digging and a bar for attacking
 * around the screen centre, with the aim dot over them and the key legend added under the same
 * root. The two progress components are handed their image and the player here. A small component
 * on the canvas object reads the player's hit every frame and resizes the dot. CreatePlayHud
 * returns plain pointers to the pieces, which belong to the scene objects rather than to the
 * struct.
 */
#include "App/PlayHud.h"

#include <glm/glm.hpp>

#include "App/PlayKeyHints.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Core/Players/PlayerInteractHit.h"
#include "Scripts/Player/AttackProgressIndicatorUI.h"
#include "Scripts/Player/DigProgressIndicatorUI.h"

namespace Tolvarin::App {

namespace {

// Grows the dot while the aim rests on a block or thing.
class AimDotScale : public Engine::Component {
public:
    Engine::RectTransform* _aimDot = nullptr;
    Core::Players::IDudePlayer* _player = nullptr;
    glm::vec3 _aimHitScale{1.5f};

protected:
    void Update() override {
        // Both pointers are filled in after AddComponent, so an update without them must do
        // nothing.
        if (!_aimDot || !_player) return;
        const Core::Players::PlayerInteractHit hit = _player->Hit();
        // A hit counts only with an item behind it; in every other case the scale goes back to 1,
        // so the dot shrinks as soon as the aim moves off.
        _aimDot->transform().SetLocalScale(hit.Success && hit.HitItem ? _aimHitScale : glm::vec3(1.0f));
    }
};

Engine::Image* CentredImage(const char* name, Engine::RectTransform* parent, glm::vec2 size, glm::vec2 offset,
                            glm::vec4 colour) {
    Engine::RectTransform* rect = Engine::CreateUIObject(name, parent);
    rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, size, offset);
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    image->SetColor(colour);
    // The HUD lies over the whole view, so its images must not catch pointer input.
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

PlayHud CreatePlayHud(Core::Players::IDudePlayer* player) {
    PlayHud hud;
    hud.Canvas = Engine::GameObject::Create("PlayHud")->AddComponent<Engine::Canvas>();
    hud.Canvas->SetScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
    hud.Canvas->SetReferenceResolution({1280, 720});
    Engine::RectTransform* root = hud.Canvas->rectTransform();

    // The dig fill is a pie behind the dot that empties as the block gives way.
    Engine::Image* dig = CentredImage("DigProgress", root, {36, 36}, {0, 0}, {1.0f, 1.0f, 1.0f, 0.35f});
    dig->SetType(Engine::ImageType::Filled);
    dig->SetFillMethod(Engine::FillMethod::Radial360);
    dig->SetFillAmount(0.0f);
    hud.DigProgress = dig->gameObject()->AddComponent<Player::DigProgressIndicatorUI>();
    hud.DigProgress->_visual = dig;
    hud.DigProgress->Init(player);

    // Centred 26 units below the dot and 5 high, the bar spans 23.5 to 28.5 units down and so
    // clears the pie, whose radius is 18.
    Engine::Image* attack = CentredImage("AttackProgress", root, {60, 5}, {0, -26}, {0.9f, 0.2f, 0.15f, 0.9f});
    attack->SetType(Engine::ImageType::Filled);
    attack->SetFillMethod(Engine::FillMethod::Horizontal);
    attack->SetFillAmount(0.0f);
    hud.AttackProgress = attack->gameObject()->AddComponent<Player::AttackProgressIndicatorUI>();
    hud.AttackProgress->_visual = attack;
    hud.AttackProgress->Init(player);

    Engine::Image* dot = CentredImage("AimDot", root, {8, 8}, {0, 0}, {1.0f, 1.0f, 1.0f, 0.9f});
    hud.AimDot = dot->rectTransform();
    CreatePlayKeyHints(root);
    auto* scale = hud.Canvas->gameObject()->AddComponent<AimDotScale>();
    scale->_aimDot = hud.AimDot;
    scale->_player = player;
    return hud;
}

}  // namespace Tolvarin::App
