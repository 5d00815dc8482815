/*
 * Holds what item kinds share: loading a definition, playing its use sound and turning its drop
 * table into pickers in the world. RollDrops only decides what falls and where; DropItemsAt hands
 * each result to a spawner installed through SetPickerSpawner. That spawner is shared by the whole
 * program, and until one is set no pickers appear.
 */
#include "Scripts/Core/Items/ItemData.h"

#include "Engine/Assets/AssetReader.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Log.h"
#include "Engine/Math/Random.h"
#include "Scripts/Core/Audio/AudioTracksData.h"
#include "Scripts/Core/Audio/IAudioSystem.h"
#include "Scripts/Core/Shop/ShopItemSetupData.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Core/Utils/CoordHelper.h"

namespace Tolvarin::Core {

void DropItemQuantity::Read(const Engine::AssetReader& r) {
    r.Field("ItemData", ItemData);
    r.Optional("QuantityRange", QuantityRange);
    r.Optional("DropChance", DropChance);
}

}  // namespace Tolvarin::Core

namespace Tolvarin::Core::Items {
namespace {

// A local static is created on first use, so the spawner can be set even during static
// initialisation in another source file.
ItemData::PickerSpawner& Spawner() {
    static ItemData::PickerSpawner spawner;
    return spawner;
}

}  // namespace

void ItemData::PlayUseSound() const {
    auto* hub = Game::GameHub::One();
    // Items can be used without a running hub; the sound is then skipped.
    if (!hub || !hub->IsInitialized()) return;
    const Engine::AudioClip* clip = Setup && !Setup->UsedSound.empty() ? Engine::AudioClip::Load(Setup->UsedSound) : nullptr;
    hub->Audio().PlayOneShot(&Audio::AudioTracksData::UseItem, clip);
}

void ItemData::Read(const Engine::AssetReader& r) {
    r.Field("Id", Id);
    r.Field("Name", Name);
    r.Optional("DescriptionLocalized", DescriptionLocalized);
    r.Optional("Icon", Icon);
    r.Optional("VisualTemplate", VisualTemplate);
    r.Optional("Setup", Setup);
    // Only this field's asset errors are caught; those of the other fields reach the caller. Name
    // has to be read earlier because the message uses it.
    try {
        r.Optional("ShopItemSetup", ShopItemSetup);
    } catch (const Engine::AssetError& e) {
        // A bad offer takes only this item off sale; the catalogue still loads.
        ShopItemSetup = nullptr;
        Engine::Log::Error(std::string("Shop: ") + Name + " is not for sale: " + e.what());
    }
    r.Optional("EquippedScale", EquippedScale);
    r.Optional("DigDamage", DigDamage);
    r.Optional("AttackDamage", AttackDamage);
    r.Optional("TotalHealth", TotalHealth);
    r.Optional("IsUndestructable", IsUndestructable);
    r.Optional("DropItems", DropItems);
}

int ItemData::GetDigDamageToItem(int /*itemId*/) const { return DigDamage; }

glm::vec3 ItemData::GetBlockRotationByOrientation(Utils::GridOrientationType orientationXZ) const {
    return ::Tolvarin::Utils::CoordHelper::ConvertOrientationToRotation(static_cast<int>(orientationXZ));
}

// Rolls each table entry independently, so the result may hold several drops or none. The caller
// supplies the generator, which lets it control the sequence.
std::vector<ItemDrop> ItemData::RollDrops(glm::vec3 initialPosition, Engine::RandomGenerator& random) const {
    std::vector<ItemDrop> drops;
    // An item without a drop table drops one of itself.
    if (DropItems.empty()) {
        drops.push_back({this, 1, initialPosition});
        return drops;
    }
    for (std::size_t i = 0; i < DropItems.size(); ++i) {
        const DropItemQuantity& entry = DropItems[i];
        // With a DropChance of 0.25, a roll of 0.2 drops the entry and a roll of 0.6 skips it.
        if (random.Value() > entry.DropChance) continue;
        const auto& range = entry.QuantityRange;
        // A single-value range draws no random number, so it does not advance the generator.
        int quantity = range.IsSingleValue() ? range.Min : random.RangeInclusive(range.Min, range.Max);
        // Each drop is raised by its index in the table, not by the number dropped so far: if
        // entries 0 and 2 succeed, they appear 0 and 2 units up.
        drops.push_back({entry.ItemData, quantity, initialPosition + glm::vec3(0.0f, static_cast<float>(i), 0.0f)});
    }
    return drops;
}

void ItemData::DropItemsAt(glm::vec3 initialPosition, float pickupRadius) const {
    auto drops = RollDrops(initialPosition, Engine::Random::Global());
    // Checked after the roll, so the global generator advances even when nothing can be spawned.
    if (!Spawner()) return;
    for (const ItemDrop& drop : drops) Spawner()(drop, pickupRadius);
}

void ItemData::SetPickerSpawner(PickerSpawner spawner) { Spawner() = std::move(spawner); }

// Spawns a drop that is already decided, with no roll; without a spawner it does nothing.
void ItemData::SpawnPicker(const ItemDrop& drop, float pickupRadius) {
    if (Spawner()) Spawner()(drop, pickupRadius);
}

}  // namespace Tolvarin::Core::Items
