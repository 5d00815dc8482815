/*
 * Assembles the first-person player in code and reports its state. CreatePlayer makes an inactive
 * object, adds the body, stats, movement, interaction, eye camera, equipment and inventories,
 * links them by pointer, sets layers and cameras, and only then activates it. PlayerRig keeps the
 * pointers to the main parts. After activation StartStateReport registers a callback that reads
 * those parts, and sibling components, into JSON whenever a report is asked for. The order of the
 * steps matters, since later ones use pointers and children made by earlier ones.
 */
#include "App/PlayerRig.h"

#include <cmath>

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/PhysicsLayers.h"
#include "Engine/Platform/StateReport.h"
#include "Engine/Rendering/Camera.h"
#include "Modules/Inventory/InventoryStorage.h"
#include "Modules/Inventory/InventorySystem.h"
#include "Modules/Inventory/MainInventory.h"
#include "Modules/Inventory/QuickBarInventory.h"
#include "Modules/Inventory/InventoryItem.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Items/EquipableItemConfigData.h"
#include "Scripts/Core/GameLayers.h"
#include "Scripts/Core/Players/IPlayerStatsController.h"
#include "Scripts/Core/Players/PlayerInteractHit.h"
#include "Scripts/Core/Players/Stats/HealthStat.h"
#include "Scripts/Core/Players/Stats/StaminaStat.h"
#include "Scripts/Core/Worlds/Data/WorldSettingsData.h"
#include "Scripts/Core/Worlds/IHittableItem.h"
#include "Scripts/Core/Worlds/Visuals/ItemVisual.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Player/CreativePlayerStatsController.h"
#include "Scripts/Player/SurvivalPlayerStatsController.h"
#include "Scripts/Player/Dude.h"
#include "Scripts/Player/Equipment/CenterEquipmentPart.h"
#include "Scripts/Player/Equipment/HandSwayAnimation.h"
#include "Scripts/Player/Equipment/PlayerAnimationController.h"
#include "Scripts/Player/Equipment/PlayerEquipmentController.h"
#include "Scripts/Player/Equipment/RightHandEquipmentPart.h"
#include "Scripts/Player/PlayerBodyData.h"
#include "Scripts/Player/PlayerInteractController.h"
#include "Scripts/Player/PlayerMovementController.h"

namespace Tolvarin::App {
namespace {

// Five rows of the quick bar's width; together they hold what the older nine-slot
// bar and 27-slot bag did, so loading such files loses nothing.
constexpr int MainInventorySlots = 30;
// One slot per quick-slot key.
constexpr int QuickBarSlots = 6;

// Returns null on failure, and callers must cope with that. A failed load is logged and costs only
// that kind of item; with no asset database at all it returns null without a log line.
template <class Config>
const Config* LoadConfig(const char* path) {
    auto* db = Engine::AssetDatabase::Current();
    if (!db) return nullptr;
    std::string error;
    const Config* config = db->TryLoad<Config>(path, error);
    if (!config) Engine::Log::Error("Player equipment: " + error + "; that kind shows nothing in the hand");
    return config;
}

// The hand (blocks, tools, food) and then the thing preview, which must be the last
// part to accept things; the hand anchor rides the eye so it follows the view.
void BuildEquipment(PlayerRig& rig, Engine::Transform& eye) {
    // The anchor hangs under the eye while the equipment parts hang under the body, so the hand
    // part reaches the view only through its _rightHandAnchor pointer.
    auto* anchor = Engine::GameObject::Create("RightHandAnchor", &eye);
    anchor->AddComponent<Player::HandSwayAnimation>();
    auto* equipment = Engine::GameObject::Create("Equipment", &rig.transform());
    rig.Equipment = equipment->AddComponent<Player::PlayerEquipmentController>();
    // The rig's Dude must be set before this function runs: it is copied here and written through
    // at the end.
    rig.Equipment->_player = rig.Dude;
    auto* handObject = Engine::GameObject::Create("RightHand", &equipment->transform());
    auto* hand = handObject->AddComponent<Player::RightHandEquipmentPart>();
    hand->_rightHandAnchor = &anchor->transform();
    // The casts give the three configs one common base type, which the braced list needs for the
    // loop. Null entries from failed loads are left out, so the hand part gets only configs that
    // exist.
    for (const Core::Equipment::BaseEquipableItemConfigData* config :
         {static_cast<const Core::Equipment::BaseEquipableItemConfigData*>(LoadConfig<Core::Equipment::BlockEquipableItemConfigData>("Player/BlockEquipableItemConfig.json")),
          static_cast<const Core::Equipment::BaseEquipableItemConfigData*>(LoadConfig<Core::Equipment::ToolEquipableItemConfigData>("Player/ToolEquipableItemConfigData.json")),
          static_cast<const Core::Equipment::BaseEquipableItemConfigData*>(LoadConfig<Core::Equipment::FoodEquipableItemConfigData>("Player/FoodEquipableItemConfigData.json"))})
        if (config) hand->_equippableItemConfigs.push_back(config);
    rig.Hand = hand;
    auto* centre = Engine::GameObject::Create("Center", &equipment->transform())->AddComponent<Player::CenterEquipmentPart>();
    // Stored even when the load failed, so the centre part's config can be null, unlike the
    // entries in the hand's list.
    centre->_config = LoadConfig<Core::Equipment::ThingEquipableItemConfigData>("Player/ThingEquipableItemConfig.json");
    rig.Preview = centre;
    rig.Dude->_equipment = rig.Equipment;
}

}  // namespace

const std::string& PlayerRig::PlayerId() const {
    // The id is returned by reference, so the fallback has to be a static that outlives the call.
    static const std::string fallback = "Player1";
    return Dude ? Dude->PlayerId() : fallback;
}

void PlayerRig::StartStateReport() {
    // The callback captures this and so must not outlive the rig; the registration is kept in a
    // member for that reason.
    _stateReport = Engine::StateReport::Add("player", [this] {
        const glm::vec3 p = transform().position();
        // The keys are set to null first, so a reader finds them in each report even when the
        // stats or the selection are missing.
        nlohmann::json report = {{"position", {p.x, p.y, p.z}}, {"health", nullptr}, {"stamina", nullptr}, {"selectedItem", nullptr}};
        // The view: yaw of the body about Y (0 facing +Z, 90 facing +X) and the eye's pitch, in degrees.
        const glm::vec3 f = transform().forward();
        // The arguments are x then z, not the usual y then x, which makes +Z the zero direction.
        // Results run from -180 to 180: a body facing -X gives -90, not 270.
        report["yaw"] = glm::degrees(std::atan2(f.x, f.z));
        auto* movement = GetComponent<Player::PlayerMovementController>();
        report["pitch"] = movement ? movement->cameraTargetPitch() : 0.0f;
        if (auto* stats = Dude ? Dude->Stats() : nullptr) {
            report["health"] = stats->Health().Value();
            report["stamina"] = stats->Stamina().Value();
        }
        // The aimed cell, so scripted sessions can tell a dug or placed block.
        report["aim"] = nullptr;
        if (Dude) {
            const Core::Players::PlayerInteractHit hit = Dude->Hit();
            if (hit.Success) report["aim"] = {{"cell", {hit.DigPosition.x, hit.DigPosition.y, hit.DigPosition.z}}};
        }
        ReportMotion(*this, report);
        // The occupant being dug and how long it takes with what is in hand.
        report["dig"] = nullptr;
        auto* interact = GetComponent<Player::PlayerInteractController>();
        // Stays null unless the interact controller has a dig item at this moment; the progress
        // comes from that controller's own hit, not from a new query.
        if (auto* target = interact ? interact->currentDigItem() : nullptr)
            report["dig"] = {{"itemId", target->ItemId()}, {"seconds", interact->digDuration()}, {"progress", interact->Hit.DigProgress}};
        Corvane::Stockroom::InventoryItem item;
        if (Inventory && Inventory->TryGetSelectedItem(item))
            report["selectedItem"] = {{"id", item.ItemId()}, {"quantity", item.Quantity}};
        report["inHand"] = nullptr;
        if (auto* shown = Hand ? Hand->EquippedVisual() : nullptr) {
            // The world position is turned into eye space, so turning or walking does not change
            // these numbers while the item keeps its place in the view. Without an eye it reports
            // zero.
            const glm::vec3 local = Eye ? Eye->transform().InverseTransformPoint(shown->transform().position()) : glm::vec3(0.0f);
            auto* sway = Hand->_rightHandAnchor ? Hand->_rightHandAnchor->gameObject()->GetComponent<Player::HandSwayAnimation>() : nullptr;
            // Where it sits in the view: x right and y up of the eye, z ahead.
            report["inHand"] = {{"id", shown->ItemId}, {"view", {local.x, local.y, local.z}}, {"swing", sway ? sway->SwingPhase() : 0.0f}};
        }
        report["preview"] = nullptr;
        if (auto* preview = Preview ? Preview->EquippedVisual() : nullptr) {
            nlohmann::json cells = nlohmann::json::array();
            // A hidden preview is still reported with its id but with an empty cell list, so old
            // positions are not taken for current ones.
            if (Preview->IsShown())
                for (const glm::ivec3& c : preview->GetOccupiedGridPositions()) cells.push_back({c.x, c.y, c.z});
            // CanPlaceInWorld is asked only while the preview is shown; a hidden one reports false
            // straight away.
            report["preview"] = {{"id", preview->ItemId}, {"shown", Preview->IsShown()}, {"cells", cells},
                                 {"canPlace", Preview->IsShown() && Preview->CanPlaceInWorld()}};
        }
        return report;
    });
}

// The survival flag picks the stats controller, while flight depends on the game mode in
// worldSettings, so a caller must keep the two in step. worldSettings may be null, and then there
// is no flight.
PlayerRig* CreatePlayer(const Core::Worlds::Data::WorldSettingsData* worldSettings, float farPlane, bool survival) {
    using Core::Inventory::GameInventoryType;
    // Inactive while wiring, so every Awake sees its siblings set up.
    Engine::GameObject* player = Engine::GameObject::Create("Player", nullptr, false);
    auto* controller = player->AddComponent<Engine::CharacterController>();
    Player::PlayerBodyData fallbackBody;
    // Starts at the local default and moves to the loaded asset if there is one. Comparing the
    // pointer afterwards catches both a missing database and a failed load. The default lives only
    // as long as this call, so the pointer must not be stored.
    const Player::PlayerBodyData* body = &fallbackBody;
    if (auto* assets = Engine::AssetDatabase::Current()) {
        if (auto* loaded = assets->Load<Player::PlayerBodyData>(Player::PlayerBodyData::AssetPath)) body = loaded;
    }
    if (body == &fallbackBody)
        Engine::Log::Error(std::string("Player: could not read ") + Player::PlayerBodyData::AssetPath + "; using the default body");
    body->ApplyTo(*controller);

    Player::PlayerStatsController* stats = nullptr;
    if (survival) stats = player->AddComponent<Player::SurvivalPlayerStatsController>();
    else stats = player->AddComponent<Player::CreativePlayerStatsController>();
    stats->SetWorldSettings(worldSettings);
    auto* movement = player->AddComponent<Player::PlayerMovementController>();
    // The avatar's own capsule must not count as ground.
    movement->_groundLayers = Core::GameLayers::Mask(Core::GameLayers::Ground);
    auto* interact = player->AddComponent<Player::PlayerInteractController>();
    // Ground in the mask too: a wall between shields what stands behind it.
    interact->_attackLayerMask = Core::GameLayers::Mask(Core::GameLayers::Attackable) | Core::GameLayers::Mask(Core::GameLayers::Ground);
    player->AddComponent<Engine::Animator>();
    auto* animation = player->AddComponent<Player::PlayerAnimationController>();
    // Movement and Dude share this one animation controller.
    movement->_animationController = animation;
    auto* dude = player->AddComponent<Player::Dude>();
    dude->_animationController = animation;

    Engine::GameObject* eye = Engine::GameObject::Create("PlayerCameraRoot", &player->transform());
    // The height comes from the same body data that shaped the character controller, so eye and
    // capsule stay matched.
    eye->transform().SetLocalPosition({0.0f, body->EyeHeight, 0.0f});
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetFarClipPlane(farPlane);
    dude->_playerCameraRoot = &eye->transform();
    movement->_playerFollowCamera = &eye->transform();

    auto* rig = player->AddComponent<PlayerRig>();
    rig->Dude = dude;
    rig->Eye = camera;
    // Needs the rig's Dude, set just above, and the eye's transform to hang the hand anchor on.
    BuildEquipment(*rig, eye->transform());

    auto* storage = player->AddComponent<DudeInventory::InventoryStorage>();
    // Without a hub the storage keeps whatever item list it started with.
    if (auto* hub = Game::GameHub::One()) storage->_items = hub->AllItems;
    auto* main = Engine::GameObject::Create("MainInventory", &player->transform())->AddComponent<DudeInventory::MainInventory>();
    // Both inventories get their slots and type before Init receives them.
    main->Content.resize(MainInventorySlots);
    main->InventoryType = GameInventoryType::Main;
    auto* quickBar =
        Engine::GameObject::Create("QuickBarInventory", &player->transform())->AddComponent<DudeInventory::QuickBarInventory>();
    quickBar->Content.resize(QuickBarSlots);
    quickBar->InventoryType = GameInventoryType::Equipment;
    rig->Inventory = player->AddComponent<Player::InventorySystem>();
    // Loaded before the avatar wakes, so it sees the saved selection.
    rig->Inventory->Init(*dude, storage, main, quickBar);
    dude->_inventory = rig->Inventory;

    AddFlightAndSwimming(*rig, worldSettings && worldSettings->GameMode() == Core::Worlds::Data::GameMode::Creative);
    // Runs after the children exist and before the hand gets its own layer; the other way round,
    // this recursive call would put the hand back on the player layer and the held-item camera
    // would miss it.
    player->SetLayerRecursively(Core::GameLayers::Player);
    // The held item has a view of its own, drawn after the world's over a cleared depth,
    // so it never sinks into the wall the player stands against.
    rig->Hand->gameObject()->SetLayer(Core::GameLayers::HeldItem);
    // Clears just the held-item bit and keeps the rest of the mask; otherwise the eye camera would
    // draw the item a second time.
    camera->SetCullingMask(camera->cullingMask() & ~static_cast<std::uint32_t>(Core::GameLayers::Mask(Core::GameLayers::HeldItem)));
    auto* handView = Engine::GameObject::Create("HeldItemView", &eye->transform())->AddComponent<Engine::Camera>();
    // Only depth is cleared, so the world image already drawn stays behind the item.
    handView->SetClearFlags(Engine::CameraClearFlags::Depth);
    handView->SetDepth(camera->depth() + 1.0f);
    handView->SetCullingMask(static_cast<std::uint32_t>(Core::GameLayers::Mask(Core::GameLayers::HeldItem)));
    // Copied once, so code that changes the eye's field of view later must change this camera too
    // if the two are to match.
    handView->SetFieldOfView(camera->fieldOfView());
    // The range is short because this camera draws only the held item: things from 0.02 to 4 units
    // ahead.
    handView->SetNearClipPlane(0.02f);
    handView->SetFarClipPlane(4.0f);
    // Activation comes after all wiring. A component added below this line would wake at once,
    // before its fields could be set.
    player->SetActive(true);
    rig->StartStateReport();
    return rig;
}

}  // namespace Tolvarin::App
