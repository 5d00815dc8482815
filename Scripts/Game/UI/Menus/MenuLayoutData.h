// Where the menu, pause and settings screens put their panels, as authored data
// (Assets/Data/UI/MenuLayout.json) on the same 1920 x 1080 reference as the style.
#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Scripts/Game/UI/UIStyleData.h"

namespace Tolvarin::Game::UI {

class MenuLayoutData : public Engine::DataAsset {
public:
    static constexpr const char* AssetPath = "UI/MenuLayout.json";

    float ButtonHeight = 84.0f;
    float ButtonSpacing = 18.0f;
    float RowHeight = 76.0f;
    float TitleFontSize = 150.0f;
    std::vector<UILayoutRect> Layouts;

    void Read(const Engine::AssetReader& r) override;

    // The shipped layout, or an empty one (logged) when it cannot be read.
    static const MenuLayoutData& Current();
    // Places the rectangle by name; false (logged once) when there is none.
    bool Place(Engine::RectTransform* rect, const std::string& name) const;
};

}  // namespace Tolvarin::Game::UI
