/*
 * Builds sprites from registered textures or PNG files, with MakeSprite doing the work for both.
 */
#include "Engine/UI/Sprite.h"

namespace Engine {

SpritePtr MakeSprite(TextureId texture, Rect rect, glm::vec4 border, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->texture = texture;
    s->border = border;
    s->name = std::move(name);
    // An unknown texture keeps the default size of 1 by 1, so the UV divisions never divide by
    // zero.
    if (const TextureData* t = UITextures::Get(texture)) {
        s->textureSize = glm::vec2(static_cast<float>(t->width), static_cast<float>(t->height));
    }
    s->rect = (rect.width > 0.0f && rect.height > 0.0f) ? rect : Rect{0.0f, 0.0f, s->textureSize.x, s->textureSize.y};
    return s;
}

SpritePtr LoadSprite(const std::string& pngPath, glm::vec4 border) {
    TextureId id = UITextures::LoadPng(pngPath);
    if (id == 0) return nullptr;
    return MakeSprite(id, {}, border, pngPath);
}

}  // namespace Engine
