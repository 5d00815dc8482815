// The templates of the chest ("Chest": its body, a lid that opens while it is shown)
// and of the special chest ("SpecialChest": one chest per pack tier, lit once opened).
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Core/Things/ThingModelVisual.h"
#include "Scripts/Core/Things/ThingTemplates.h"
#include "Scripts/Core/Worlds/Visuals/VisualAssets.h"
#include "Scripts/Game/Things/Chests/ChestLid.h"
#include "Scripts/Game/Things/Chests/ChestThing.h"
#include "Scripts/Game/Things/Chests/SpecialChestThing.h"
#include "Scripts/Game/Things/Chests/SpecialChestVisual.h"

namespace Tolvarin::Game::Things {

namespace {

using Core::Things::ThingModelVisual;

// Each tier from 0 up to this count needs its own body and lid model in the folder.
constexpr int TierCount = 3;
const char* const Folder = "Models/Chests/";

// The lid's hinge: the back edge of the body's top.
Engine::Transform* AddLid(Engine::GameObject* parent, const std::string& modelName) {
    // The lid is an object of its own because ChestLid rotates its transform: this object's origin
    // is the axis of the swing, and the model hangs from it.
    auto* lid = Engine::GameObject::Create("Lid", &parent->transform());
    lid->transform().SetLocalPosition({0.0f, 0.55f, 0.12f});
    ThingModelVisual::AddModel(lid, ThingModelVisual::LoadModel(Folder + modelName + "Lid.json"));
    return &lid->transform();
}

// The animator is passed in, not created here, so that several lids can follow one.
ChestLid* AddLidAnimation(Engine::GameObject* root, Engine::Animator* animator, Engine::Transform* lid) {
    auto* swing = root->AddComponent<ChestLid>();
    swing->_animator = animator;
    swing->_lid = lid;
    return swing;
}

Engine::GameObject* BuildChest(Engine::Transform* parent) {
    auto* go = Core::Things::BuildThingObject("Chest", parent, std::string(Folder) + "ChestBody.json");
    // The lid goes under the model's object, so it follows whatever moves the model. Without a
    // "Model" child it hangs from the root.
    Engine::GameObject* model = go->transform().Find("Model") ? go->transform().Find("Model")->gameObject() : go;
    auto* animator = go->AddComponent<Engine::Animator>();
    AddLidAnimation(go, animator, AddLid(model, "Chest"));
    // This must be the animator the lid was given: ChestThing sets the flag on it and ChestLid
    // reads it there, with no other link between the two.
    go->AddComponent<ChestThing>()->_animator = animator;
    return go;
}

// All tiers are built up front under one root, and their lids share the root's animator, so
// opening the chest needs no search for the lid of the tier on show.
Engine::GameObject* BuildSpecialChest(Engine::Transform* parent) {
    auto* go = Engine::GameObject::Create("SpecialChest", parent);
    auto* animator = go->AddComponent<Engine::Animator>();
    auto* visual = go->AddComponent<SpecialChestVisual>();
    visual->_lightMat = Core::Worlds::Visuals::CreateGlowMaterial();
    for (int tier = 0; tier < TierCount; ++tier) {
        // Tier 1 gives "SpecialChest1", which loads SpecialChest1Body.json and, through AddLid,
        // SpecialChest1Lid.json.
        const std::string name = "SpecialChest" + std::to_string(tier);
        auto* chest = Engine::GameObject::Create(name, &go->transform());
        ThingModelVisual::AddModel(chest, ThingModelVisual::LoadModel(Folder + name + "Body.json"));
        AddLidAnimation(chest, animator, AddLid(chest, name));
        // Tier 0 shows until something else picks another tier.
        chest->SetActive(tier == 0);
        // Added in loop order, so the index in the list is the tier.
        visual->_chestTypes.push_back(chest);
    }
    go->AddComponent<SpecialChestThing>()->_animator = animator;
    return go;
}

// Constructing these objects at program start registers the builders under their names; no other
// code here refers to them.
const Engine::PrefabRegistration chest("Chest", BuildChest);
const Engine::PrefabRegistration specialChest("SpecialChest", BuildSpecialChest);

}  // namespace

}  // namespace Tolvarin::Game::Things
