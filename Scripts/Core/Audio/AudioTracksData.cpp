/*
 * Ties each track field to its name in one list, ForEachTrack, which All, Find and Read all walk.
 * The same name serves as the asset key, the item's Name and the lookup key.
 */
#include "Scripts/Core/Audio/AudioTracksData.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetReader.h"

namespace Tolvarin::Core::Audio {

ENGINE_REGISTER_ASSET(AudioTracksData);

namespace {

// A new track field needs a line here as well, or it is neither loaded, listed nor found. Changing
// a string changes the key expected in the asset.
template <class Fn>
void ForEachTrack(AudioTracksData& t, Fn&& fn) {
    fn("Music", t.Music);
    fn("Ambience", t.Ambience);
    fn("Jump", t.Jump);
    fn("Movement", t.Movement);
    fn("TakeDamage", t.TakeDamage);
    fn("Respawn", t.Respawn);
    fn("UseItem", t.UseItem);
    fn("Hit", t.Hit);
    fn("DestroyBlock", t.DestroyBlock);
    fn("HitBarrel", t.HitBarrel);
    fn("DestroyBarrel", t.DestroyBarrel);
    fn("WaterSplash", t.WaterSplash);
    fn("ItemPickup", t.ItemPickup);
    fn("EnemyHit", t.EnemyHit);
    fn("Thunder", t.Thunder);
    fn("ButtonClick", t.ButtonClick);
    fn("ButtonSelect", t.ButtonSelect);
    fn("ClickError", t.ClickError);
    fn("RewardEarned", t.RewardEarned);
}

}  // namespace

// The pointers lead into this object, so they are valid only while it lives.
std::vector<AudioTrackItem*> AudioTracksData::All() {
    std::vector<AudioTrackItem*> all;
    ForEachTrack(*this, [&](const char*, AudioTrackItem& item) { all.push_back(&item); });
    return all;
}

AudioTrackItem* AudioTracksData::Find(std::string_view name) {
    AudioTrackItem* found = nullptr;
    ForEachTrack(*this, [&](const char* n, AudioTrackItem& item) {
        if (name == n) found = &item;
    });
    return found;
}

void AudioTracksData::Read(const Engine::AssetReader& reader) {
    ForEachTrack(*this, [&](const char* name, AudioTrackItem& item) {
        reader.Optional(name, item);
        // Set even when the asset has no entry for the track.
        item.Name = name;
    });
}

}  // namespace Tolvarin::Core::Audio
