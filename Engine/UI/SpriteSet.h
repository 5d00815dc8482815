// The inline sprites of rich-text labels ("<sprite=N>"): a list of sprites cut from
// one texture. As a data asset: {"Texture": "<PNG below Assets>", "Sprites": [{"Name":
// "Key", "Rect": [x, y, w, h]}, ...]} with rectangles in pixels from the top-left.
#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Engine/UI/Sprite.h"

namespace Engine {

class SpriteSet : public DataAsset {
public:
    SpriteSet() = default;
    explicit SpriteSet(std::vector<SpritePtr> sprites) : _sprites(std::move(sprites)) {}

    const std::vector<SpritePtr>& sprites() const { return _sprites; }
    const Sprite* Get(int index) const {
        return index >= 0 && index < static_cast<int>(_sprites.size()) ? _sprites[static_cast<std::size_t>(index)].get() : nullptr;
    }
    void Add(SpritePtr sprite) { _sprites.push_back(std::move(sprite)); }

    void Read(const AssetReader& reader) override;

private:
    std::vector<SpritePtr> _sprites;
};

}  // namespace Engine
