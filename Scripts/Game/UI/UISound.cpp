/*
 * Turns a sound kind into a one-shot on the hub's audio service and keeps a tally per kind. The
 * tally is one static array shared by all callers, indexed by the enum's value.
 */
#include "Scripts/Game/UI/UISound.h"

#include <array>

#include "Scripts/Core/Audio/AudioTracksData.h"
#include "Scripts/Core/Audio/IAudioSystem.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Tolvarin::Game::UI {

namespace {
// The enum value is used as an unchecked index, so the size must cover every kind: RewardEarned is
// 3, the last of four slots.
std::array<int, 4>& Counts() {
    static std::array<int, 4> counts{};
    return counts;
}
}  // namespace

const char* UISound::TrackName(UISoundKind kind) {
    switch (kind) {
        case UISoundKind::ButtonClick: return "ButtonClick";
        case UISoundKind::ButtonSelect: return "ButtonSelect";
        case UISoundKind::ClickError: return "ClickError";
        case UISoundKind::RewardEarned: return "RewardEarned";
    }
    return "";
}

void UISound::Play(UISoundKind kind) {
    // Counted before the hub is looked up, so a request without a hub still shows in the tally.
    ++Counts()[static_cast<std::size_t>(kind)];
    auto* hub = GameHub::One();
    if (!hub) return;
    using Core::Audio::AudioTracksData;
    switch (kind) {
        case UISoundKind::ButtonClick: hub->Audio().PlayOneShot(&AudioTracksData::ButtonClick); break;
        case UISoundKind::ButtonSelect: hub->Audio().PlayOneShot(&AudioTracksData::ButtonSelect); break;
        case UISoundKind::ClickError: hub->Audio().PlayOneShot(&AudioTracksData::ClickError); break;
        case UISoundKind::RewardEarned: hub->Audio().PlayOneShot(&AudioTracksData::RewardEarned); break;
    }
}

int UISound::PlayedCount(UISoundKind kind) { return Counts()[static_cast<std::size_t>(kind)]; }

void UISound::ResetCounts() { Counts() = {}; }

}  // namespace Tolvarin::Game::UI
