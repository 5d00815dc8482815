// A player object (a stand-in for the avatar) carrying InventorySystem, its file
// storage and the two inventories as child objects named as in the player template.
#pragma once

#include "Engine/Core/GameObject.h"
#include "Modules/Inventory/InventoryStorage.h"
#include "Modules/Inventory/InventorySystem.h"
#include "Modules/Inventory/MainInventory.h"
#include "Modules/Inventory/QuickBarInventory.h"
#include "Inventory/InventoryFixture.h"

namespace TestSupport {

// Owner: the player component (a FakePlayerComponent or one derived from it).
template <class Owner = FakePlayerComponent>
struct BasicPlayerInventoryRig {
    Engine::GameObject* player = nullptr;
    Owner* owner = nullptr;
    Tolvarin::Player::InventorySystem* system = nullptr;
    Tolvarin::DudeInventory::InventoryStorage* storage = nullptr;
    Tolvarin::DudeInventory::MainInventory* main = nullptr;
    Tolvarin::DudeInventory::QuickBarInventory* quickBar = nullptr;

    BasicPlayerInventoryRig(int mainSlots, int quickSlots, const Tolvarin::Core::Items::AllItemsData* items = nullptr) {
        using Tolvarin::Core::Inventory::GameInventoryType;
        player = Engine::GameObject::Create("Player");
        owner = player->AddComponent<Owner>();
        storage = player->AddComponent<Tolvarin::DudeInventory::InventoryStorage>();
        storage->_items = items;
        main = Engine::GameObject::Create("MainInventory", &player->transform())->AddComponent<Tolvarin::DudeInventory::MainInventory>();
        main->Content.resize(static_cast<std::size_t>(mainSlots));
        main->InventoryType = GameInventoryType::Main;
        quickBar = Engine::GameObject::Create("QuickBarInventory", &player->transform())
                       ->AddComponent<Tolvarin::DudeInventory::QuickBarInventory>();
        quickBar->Content.resize(static_cast<std::size_t>(quickSlots));
        quickBar->InventoryType = GameInventoryType::Equipment;
        system = player->AddComponent<Tolvarin::Player::InventorySystem>();
        system->Init(*owner, storage, main, quickBar);
    }
};

using PlayerInventoryRig = BasicPlayerInventoryRig<>;

}  // namespace TestSupport
