// The avatar's flight (creative only) and swimming, with the underwater view, the
// entry splash and the fog volume, and what they report in the player's snapshot.
#include <memory>

#include "App/PlayerRig.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/Primitives.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Player/PlayerFlyController.h"
#include "Scripts/Player/PlayerFogEffect.h"
#include "Scripts/Player/PlayerMovementController.h"
#include "Scripts/Player/PlayerSwimController.h"
#include "Scripts/Player/PlayerUnderwaterEffect.h"
#include "Scripts/Player/PlayerUnderwaterEffectData.h"

namespace Tolvarin::App {

namespace {

// Under the HUD and the touch controls.
constexpr int UnderwaterSortOrder = -10;

// The wash is a stretched, half-clear blue image on a canvas of its own, and the effect component
// sits on the canvas object, so switching that object off hides the whole view. It is a root
// object, not a child of the player.
Player::PlayerUnderwaterEffect* AddUnderwaterView() {
    Engine::GameObject* go = Engine::GameObject::Create("UnderwaterEffect");
    auto* canvas = go->AddComponent<Engine::Canvas>();
    canvas->SetScaleMode(Engine::CanvasScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution({1280, 720});
    canvas->SetSortingOrder(UnderwaterSortOrder);
    Engine::RectTransform* wash = Engine::CreateUIObject("Wash", canvas->rectTransform());
    wash->Stretch();
    auto* image = wash->gameObject()->AddComponent<Engine::Image>();
    image->SetColor({0.05f, 0.28f, 0.45f, 0.42f});
    image->SetRaycastTarget(false);
    auto* effect = go->AddComponent<Player::PlayerUnderwaterEffect>();
    // The effect reads its flag from a loaded data asset; if the load yields nothing, the check
    // below starts the view hidden.
    if (auto* assets = Engine::AssetDatabase::Current())
        effect->_data = assets->Load<Player::PlayerUnderwaterEffectData>(Player::PlayerUnderwaterEffectData::AssetPath);
    // Hidden until the flag first turns on (the sky resets it at load).
    go->SetActive(effect->_data && effect->_data->IsUnderwater);
    return effect;
}

// The emitter hangs under the player, so a splash starts where the avatar is.
Engine::ParticleSystem* AddSplash(Engine::Transform& player) {
    Engine::GameObject* go = Engine::GameObject::Create("WaterSplash", &player);
    auto* splash = go->AddComponent<Engine::ParticleSystem>();
    auto drop = std::make_shared<Engine::Mesh>("SplashDrop");
    // A unit cube centred on its origin, so the particle size scales each drop evenly about its
    // middle.
    Engine::Primitives::Box(*drop, glm::vec3(-0.5f), glm::vec3(0.5f));
    splash->SetMeshes({drop});
    auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("UnlitTransparent"), "Splash");
    material->SetColor(Engine::Color(0.85f, 0.93f, 1.0f, 0.8f));
    splash->SetMaterial(material);
    auto& s = splash->settings();
    s.duration = 0.4f;
    // One burst fits under the limit of 40, but a second one that comes while all 28 drops are
    // alive has room for only 12 more.
    s.burstCount = 28;
    s.maxParticles = 40;
    s.startLifetime = {0.5f, 0.9f};
    s.startSpeed = {2.5f, 4.5f};
    s.startSize = {0.06f, 0.14f};
    s.shapeRadius = 0.5f;
    s.gravityModifier = 0.8f;
    return splash;
}

}  // namespace

// CreatePlayer calls this while the player is still inactive and before it sets the layers, so the
// splash and the fog volume take the player's layer with the other children.
void AddFlightAndSwimming(PlayerRig& rig, bool creative) {
    Engine::GameObject* player = rig.gameObject();
    // Without this component there is no flight at all; ReportMotion finds none and reports flying
    // as false.
    if (creative) player->AddComponent<Player::PlayerFlyController>();
    auto* swim = player->AddComponent<Player::PlayerSwimController>();
    swim->_underwaterEffect = AddUnderwaterView();
    swim->_waterSplashParticleSystem = AddSplash(player->transform());
    Engine::GameObject::Create("FogVolume", &player->transform())->AddComponent<Player::PlayerFogEffect>();
}

// Works out the source by comparing the movement controller's active action with the ones the fly
// and swim controllers own. Each controller may be absent, and its values then fall back to false.
void ReportMotion(const PlayerRig& rig, nlohmann::json& report) {
    auto* movement = rig.GetComponent<Player::PlayerMovementController>();
    auto* fly = rig.GetComponent<Player::PlayerFlyController>();
    auto* swim = rig.GetComponent<Player::PlayerSwimController>();
    const Player::MotionAction* active = movement ? movement->activeMotionAction() : nullptr;
    const char* source = "walk";
    // The test on active keeps a null action from matching a controller whose own action is null.
    // An action that belongs to neither controller is reported as walk, the starting value.
    if (active && fly && active == fly->FlyAction()) source = "fly";
    else if (active && swim && active == swim->SwimMotionAction()) source = "swim";
    report["motion"] = source;
    report["flying"] = fly ? fly->IsFlying() : false;
    report["inWater"] = swim ? swim->IsInWater() : false;
    report["underwater"] = swim ? swim->IsUnderwater() : false;
}

}  // namespace Tolvarin::App
