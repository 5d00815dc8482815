// A sprite: a rectangle of a UI texture, with the nine-slice border used by sliced images.
#pragma once

#include <memory>
#include <string>

#include "Engine/UI/UIGeometry.h"
#include "Engine/UI/UITexture.h"

namespace Engine {

struct Sprite {
    std::string name;
    TextureId texture = 0;
    Rect rect;                 // pixels of the texture, origin top-left
    glm::vec4 border{0.0f};    // left, bottom, right, top in pixels
    glm::vec2 textureSize{1.0f};

    glm::vec2 size() const { return rect.size(); }
    // UVs of the sprite's corners: min is bottom-left (v grows downwards in the texture).
    glm::vec2 uvMin() const { return {rect.x / textureSize.x, (rect.y + rect.height) / textureSize.y}; }
    glm::vec2 uvMax() const { return {(rect.x + rect.width) / textureSize.x, rect.y / textureSize.y}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

// A sprite over a rectangle of a registered texture (the whole texture when rect is empty).
SpritePtr MakeSprite(TextureId texture, Rect rect = {}, glm::vec4 border = glm::vec4(0.0f), std::string name = {});
// The whole of a PNG as one sprite; null (logged) when it cannot be read.
SpritePtr LoadSprite(const std::string& pngPath, glm::vec4 border = glm::vec4(0.0f));

}  // namespace Engine
