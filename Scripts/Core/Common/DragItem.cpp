/*
 * Loads a drop zone's look from its asset and hands out its icon sprite. Read checks the status
 * against the enum's range before the cast, while the sprite load waits for the first IconSprite
 * call.
 */
#include "Scripts/Core/Common/DragItem.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetReader.h"
#include "Engine/Platform/Files.h"

namespace Tolvarin::Core::Common {

ENGINE_REGISTER_ASSET(DragItemStatusData);

void DragItemStatusData::Read(const Engine::AssetReader& r) {
    int status = 0;
    r.Field("Status", status);
    if (status < 0 || status > 3) r.Fail("Status", "must be 0 (move), 1 (drop), 2 (remove) or 3 (use)");
    Status = static_cast<DragItemStatus>(status);
    r.Optional("Icon", Icon);
    r.Optional("Color", Color);
}

Engine::SpritePtr DragItemStatusData::IconSprite() const {
    if (!_loaded && !Icon.empty()) _sprite = Engine::LoadSprite(Engine::Paths::AssetsPath() + "/" + Icon);
    // Set even when Icon is empty or the load gave nothing, so later calls don't try again.
    _loaded = true;
    return _sprite;
}

}  // namespace Tolvarin::Core::Common
