/*
 * Carries the underwater flag into the shared data asset and switches this component's object
 * along with it.
 */
#include "Scripts/Player/PlayerUnderwaterEffect.h"

#include "Engine/Core/GameObject.h"
#include "Scripts/Player/PlayerUnderwaterEffectData.h"

namespace Tolvarin::Player {

bool PlayerUnderwaterEffect::IsUnderwater() const { return _data && _data->IsUnderwater; }

void PlayerUnderwaterEffect::View(bool isUnderwater) {
    // Returning when nothing changes lets the swim code call this every frame.
    if (!_data || _data->IsUnderwater == isUnderwater) return;
    _data->IsUnderwater = isUnderwater;
    gameObject()->SetActive(isUnderwater);
}

}  // namespace Tolvarin::Player
