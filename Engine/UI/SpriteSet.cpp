/*
 * Fills a sprite set from its data asset: the texture is resolved and loaded first, then a sprite
 * is cut from it for each list entry. A bad texture path or an unreadable file throws before any
 * sprite is added.
 */
#include "Engine/UI/SpriteSet.h"

#include "Engine/Assets/AssetReader.h"
#include "Engine/Platform/Files.h"

namespace Engine {

void SpriteSet::Read(const AssetReader& reader) {
    std::string texturePath;
    reader.Field("Texture", texturePath);
    std::string file;
    if (!Paths::TryAssetFile(texturePath, file))
        throw AssetError(reader.file() + ": texture " + texturePath + " is outside the Assets folder");
    TextureId texture = UITextures::LoadPng(file);
    if (texture == 0) throw AssetError(reader.file() + ": texture " + texturePath + " not readable");
    const auto& list = reader.json().at("Sprites");
    for (const auto& entry : list) {
        std::string name = entry.value("Name", std::string());
        Rect rect;
        if (entry.contains("Rect") && entry["Rect"].is_array() && entry["Rect"].size() == 4) {
            rect = {entry["Rect"][0].get<float>(), entry["Rect"][1].get<float>(), entry["Rect"][2].get<float>(), entry["Rect"][3].get<float>()};
        }
        // An entry without a four-number Rect is still added, covering the whole texture, so later
        // entries keep their index.
        _sprites.push_back(MakeSprite(texture, rect, glm::vec4(0.0f), name));
    }
}

}  // namespace Engine
