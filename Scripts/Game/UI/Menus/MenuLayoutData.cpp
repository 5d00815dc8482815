/*
 * Supplies the positions of menu panels by name from one authored asset, with an empty layout as
 * the fallback. Callers get the shared data through Current and then let Place write a named entry
 * into a rectangle.
 */
#include "Scripts/Game/UI/Menus/MenuLayoutData.h"

#include <set>
#include <utility>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetReader.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/RectTransform.h"

namespace Tolvarin::Game::UI {

ENGINE_REGISTER_ASSET(MenuLayoutData);

void MenuLayoutData::Read(const Engine::AssetReader& r) {
    r.Optional("ButtonHeight", ButtonHeight);
    r.Optional("ButtonSpacing", ButtonSpacing);
    r.Optional("RowHeight", RowHeight);
    r.Optional("TitleFontSize", TitleFontSize);
    r.Field("Layouts", Layouts);
}

const MenuLayoutData& MenuLayoutData::Current() {
    // Lives for the whole run, so the returned reference stays valid; its Layouts are empty, so
    // Place finds nothing in it.
    static const MenuLayoutData fallback;
    auto* assets = Engine::AssetDatabase::Current();
    if (!assets) return fallback;
    std::string error;
    if (auto* layout = assets->TryLoad<MenuLayoutData>(AssetPath, error)) return *layout;
    // Only the message is limited to once; the load is tried again on each call.
    static bool logged = false;
    if (!std::exchange(logged, true)) Engine::Log::Error("Menu layout: " + error + "; the menus are laid out at the centre");
    return fallback;
}

bool MenuLayoutData::Place(Engine::RectTransform* rect, const std::string& name) const {
    // With duplicate names the first entry wins. Without a match the rectangle is left untouched.
    for (const UILayoutRect& l : Layouts) {
        if (l.Name != name) continue;
        rect->SetPivot(l.Pivot);
        rect->SetLayout(l.AnchorMin, l.AnchorMax, l.Size, l.Position);
        return true;
    }
    static std::set<std::string> missing;
    if (missing.insert(name).second) Engine::Log::Warning("Menu layout: no layout named " + name);
    return false;
}

}  // namespace Tolvarin::Game::UI
